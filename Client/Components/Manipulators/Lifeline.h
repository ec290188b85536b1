#pragma once

#include <memory>

namespace Kv {

/// Lets code that calls out to listeners find out whether the object that it works for has survived them. A listener
/// may end an input, and with it the input's handles, while one of them is still reporting its own move. A copy of the
/// owner has a lifeline of its own.
class Lifeline {
public:
    /// Expires with the owner.
    using Watch = std::weak_ptr<const void>;

    Lifeline() = default;
    Lifeline(const Lifeline&) {}
    Lifeline& operator=(const Lifeline&) { return *this; }

    Watch watch() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

} // namespace Kv

#pragma once

#include <memory>

namespace Ks {

/// A member that lets others find out whether its owner still exists. A copy of the owner has a life of its own.
class Lifetime {
public:
    /// Expires with the owner.
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    Watch watch() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

} // namespace Ks

#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <string_view>

namespace Ks {

/// An interned name. Equal names share one object for the life of the process, so they compare by address.
class KS_API UniqueString {
public:
    /// The one object for `name`; null when there is none yet and `create` is false. Safe on any thread.
    static const UniqueString* find(std::string_view name, bool create);

    UniqueString(const UniqueString&) = delete;
    UniqueString& operator=(const UniqueString&) = delete;

    const std::string& name() const { return m_name; }

private:
    explicit UniqueString(std::string_view name) : m_name(name) {}
    static const UniqueString* make(std::string_view name) { return new UniqueString(name); }

    std::string m_name;
};

} // namespace Ks

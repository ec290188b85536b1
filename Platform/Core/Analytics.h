#pragma once

#include <map>
#include <string>

namespace Ks::Analytics {

/// What one run of a command tells about its use.
class Report {
public:
    /// A key that is present keeps its first value.
    void insert(std::wstring key, std::wstring value) { m_values.try_emplace(std::move(key), std::move(value)); }

    const std::map<std::wstring, std::wstring>& values() const { return m_values; }

private:
    std::map<std::wstring, std::wstring> m_values;
};

} // namespace Ks::Analytics

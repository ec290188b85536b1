#pragma once

#include "Platform/Core/Export.h"

#include <string>

namespace Ks {

/// The localized texts of the application and its add-ins, one table to a module.
class KS_API StringTable {
public:
    /// The table's text for `key`, or else `defaultText`. With `mustExist` a missing key is a bug alert as well.
    static std::wstring getLocalizedString(const std::string& table, const std::string& key,
                                           const std::string& defaultText, bool mustExist);

    static void setLocalizedString(const std::string& table, const std::string& key, std::wstring text);
    static void clear(const std::string& table);
};

} // namespace Ks

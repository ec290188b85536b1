#pragma once

#include <string>

namespace Kv::ClientComponents {

/// The name of the string table that holds the add-in's texts.
std::string ClientComponentsStringTableName();

/// The table's text for `key`, or else `defaultText`. Nothing is cached.
std::wstring getLocalizedStringWithDefault(const std::string& table, const char* key, const char* defaultText);

/// The same from the add-in's own table.
std::wstring localizedText(const char* key, const char* defaultText);

} // namespace Kv::ClientComponents

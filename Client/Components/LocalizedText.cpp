/*
 * Looks up display texts by key, with the short form passing the add-in's own table name on to the
 * general lookup.
 */
#include "Client/Components/LocalizedText.h"

#include "Platform/Core/StringTable.h"

namespace Kv::ClientComponents {

std::string ClientComponentsStringTableName()
{
    return "KvClientComponents";
}

std::wstring getLocalizedStringWithDefault(const std::string& table, const char* key, const char* defaultText)
{
    // A key may be missing from the table, which is why each caller supplies a default.
    return Ks::StringTable::getLocalizedString(table, key, defaultText, /*mustExist=*/false);
}

std::wstring localizedText(const char* key, const char* defaultText)
{
    return getLocalizedStringWithDefault(ClientComponentsStringTableName(), key, defaultText);
}

} // namespace Kv::ClientComponents

#include "Platform/Core/StringTable.h"

#include "Platform/Core/BugAlert.h"
#include "Platform/Core/Strings.h"

#include <map>

namespace Ks {
namespace {

std::map<std::string, std::wstring>& textsOf(const std::string& table)
{
    static std::map<std::string, std::map<std::string, std::wstring>> tables;
    return tables[table];
}

} // namespace

std::wstring StringTable::getLocalizedString(const std::string& table, const std::string& key,
                                             const std::string& defaultText, bool mustExist)
{
    const auto& texts = textsOf(table);
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    if (mustExist) {
        bugAlertInternal(ToIString("The string table " + table + " has no text for " + key + "."),
                         "Ks::StringTable::getLocalizedString", __FILE__, __LINE__);
    }
    return ToIString(defaultText);
}

void StringTable::setLocalizedString(const std::string& table, const std::string& key, std::wstring text)
{
    textsOf(table)[key] = std::move(text);
}

void StringTable::clear(const std::string& table)
{
    textsOf(table).clear();
}

} // namespace Ks

/*
 * Interns names in a table under one mutex, which covers lookup and insertion together so that two
 * threads cannot both create a name.
 */
#include "Platform/Core/UniqueString.h"

#include "Platform/Core/RegistrationJournal.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Ks {

const UniqueString* UniqueString::find(std::string_view name, bool create)
{
    static std::mutex mutex;
    static std::unordered_map<std::string_view, std::unique_ptr<const UniqueString>> table;

    const std::scoped_lock lock(mutex);
    if (const auto found = table.find(name); found != table.end())
        return found->second.get();
    if (!create)
        return nullptr;

    const UniqueString* interned = make(name);
    // The key views the object's own string, because the caller's text may be gone later.
    table.emplace(interned->name(), interned);
    journalRegistration("id", interned, interned->name(), /*added=*/true);
    return interned;
}

} // namespace Ks

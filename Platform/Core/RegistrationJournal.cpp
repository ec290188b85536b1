#include "Platform/Core/RegistrationJournal.h"

#include <algorithm>
#include <mutex>

namespace Ks {
namespace {

struct Journal {
    std::mutex mutex;
    std::vector<RegistrationEvent> events;
};

Journal& journal()
{
    static Journal instance;
    return instance;
}

} // namespace

std::vector<RegistrationEvent> registrationJournal()
{
    const std::scoped_lock lock(journal().mutex);
    return journal().events;
}

void journalRegistration(std::string kind, const void* object, std::string name, bool added)
{
    const std::scoped_lock lock(journal().mutex);
    std::vector<RegistrationEvent>& events = journal().events;
    if (!added && name.empty()) {
        const auto entry = std::ranges::find_if(events.rbegin(), events.rend(), [&](const RegistrationEvent& event) {
            return event.added && event.object == object && event.kind == kind;
        });
        if (entry != events.rend())
            name = entry->name;
    }
    events.push_back({std::move(kind), object, std::move(name), added});
}

} // namespace Ks

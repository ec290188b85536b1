#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <vector>

namespace Ks {

/// What the platform's registries took in and gave up, in order, for those who check the order of registrations: each
/// entry with its kind, its object and the name that it is known by, if it has one. Interned names enter once and stay.
struct RegistrationEvent {
    std::string kind;
    const void* object;
    std::string name;
    bool added;
    bool operator==(const RegistrationEvent&) const = default;
};

KS_API std::vector<RegistrationEvent> registrationJournal();

/// For the platform's registries. A withdrawal without a name takes that of the object's entry.
KS_API void journalRegistration(std::string kind, const void* object, std::string name, bool added);

} // namespace Ks

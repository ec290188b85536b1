#pragma once

#include "Platform/Core/BugAlert.h"
#include "Platform/Kernel/SafeEntityPtr.h"

#include <source_location>

namespace Kv::Components {

/// Reports it as a bug of `function` when a preview is handed something that is no living body.
inline void checkGivenBody(const Ks::GMKInterface::SafeEntityPtr& handle, const char* function,
                           const std::source_location& caller = std::source_location::current())
{
    if (!handle.ptrAsBody()) {
        Ks::bugAlertInternal(L"Attempting to set a Invalid Entity. This may be a case of Bad Input. "
                             L"Please check the status of the Brep Body.",
                             function, caller.file_name(), static_cast<int>(caller.line()));
    }
}

/// The body that a preview holds. Null when it has died, which is reported as a bug of `function`.
inline BODY* fetchBody(const Ks::GMKInterface::SafeEntityPtr& handle, const char* function,
                       const std::source_location& caller = std::source_location::current())
{
    BODY* body = handle.ptrAsBody();
    if (!body) {
        Ks::bugAlertInternal(L"Attempting to fetch a DEAD ENTITY from BodyPreview. This may be a case of Bad Input. "
                             L"Please check the status of the Brep Body.",
                             function, caller.file_name(), static_cast<int>(caller.line()));
    }
    return body;
}

} // namespace Kv::Components

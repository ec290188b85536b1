/*
 * Sends a bug alert to the log created last among those alive, or to standard error when there is
 * none. Logs join a shared list on construction and leave it on destruction, so when the youngest
 * dies the one before it collects again.
 */
#include "Platform/Core/BugAlert.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/Strings.h"

#include <iostream>
#include <utility>

namespace Ks {

void bugAlertInternal(const std::wstring& message, const char* function, const char* file, int line)
{
    if (const auto& logs = liveInstances<BugAlertLog>(); !logs.empty())
        logs.back()->m_alerts.push_back({message, function, file, line});
    else
        std::cerr << file << ':' << line << ": bug alert in " << function << ": " << ToHString(message) << '\n';
}

BugAlertLog::BugAlertLog()
{
    liveInstances<BugAlertLog>().push_back(this);
}

BugAlertLog::~BugAlertLog()
{
    std::erase(liveInstances<BugAlertLog>(), this);
}

std::vector<BugAlert> BugAlertLog::take()
{
    return std::exchange(m_alerts, {});
}

} // namespace Ks

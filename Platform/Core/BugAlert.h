#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <vector>

namespace Ks {

/// Reports an internal failure and returns: the caller carries on. The report goes to standard error unless a
/// BugAlertLog collects it.
KS_API void bugAlertInternal(const std::wstring& message, const char* function, const char* file, int line);

struct BugAlert {
    std::wstring message;
    std::string function;
    std::string file;
    int line;
};

/// Collects the bug alerts raised while it is the youngest log alive.
class KS_API BugAlertLog {
public:
    BugAlertLog();
    BugAlertLog(const BugAlertLog&) = delete;
    BugAlertLog& operator=(const BugAlertLog&) = delete;
    ~BugAlertLog();

    /// The alerts since the last call.
    std::vector<BugAlert> take();

private:
    friend void bugAlertInternal(const std::wstring&, const char*, const char*, int);

    std::vector<BugAlert> m_alerts;
};

} // namespace Ks

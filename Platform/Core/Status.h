#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <vector>

namespace Ks {

/// One thing that an operation has to say about its outcome.
struct KS_API StatusCode {
    enum class Severity { Information, Warning, Error };

    static StatusCode makeWarning(std::wstring message, std::string id = {});

    Severity severity;
    std::wstring message;
    std::string id;
};

/// The outcome of an operation. It is a success until an error is added.
class KS_API Status {
public:
    void add(StatusCode code);
    void addInformation(std::wstring message);
    void addWarning(std::wstring message);
    void addError(std::wstring message);

    bool succeeded() const;
    const std::vector<StatusCode>& codes() const { return m_codes; }

    /// The warning with this id, or null.
    const StatusCode* matchingWarning(const std::string& id) const;

    /// All messages, one to a line.
    std::wstring message() const;

    /// Whether the user has been shown this status already.
    bool reported() const { return m_reported; }
    void reported(bool isReported) { m_reported = isReported; }

private:
    std::vector<StatusCode> m_codes;
    bool m_reported = false;
};

} // namespace Ks

#pragma once

#include "Platform/Core/Export.h"

#include <optional>
#include <string>
#include <vector>

namespace Ks {

class TextCommand;

/// Describes a text command as a function for scripts. It is published from `install` until it dies.
class KS_API PythonTextCommandInfo {
public:
    /// What was given as null is absent, which is not the same as empty.
    struct Signature {
        std::string argumentFormat;
        std::string parameterFormat;
        std::optional<std::string> optionalParameterFormat;
        std::optional<std::vector<std::string>> flags;
        std::vector<std::string> keywords;
        std::optional<std::string> resultFormat;

        bool operator==(const Signature&) const = default;
    };

    /// The lists end with a null entry. Like the application, the description keeps the texts and lists as it is given
    /// them and reads them whenever it is asked, so they must live as long as it does.
    PythonTextCommandInfo(const char* argumentFormat, const char* parameterFormat, const char* optionalParameterFormat,
                          const char* const* flags, const char* const* keywords, const char* resultFormat);
    PythonTextCommandInfo(const PythonTextCommandInfo&) = delete;
    PythonTextCommandInfo& operator=(const PythonTextCommandInfo&) = delete;
    ~PythonTextCommandInfo();

    /// The installed descriptions, in order of installation.
    static const std::vector<const PythonTextCommandInfo*>& all();

    void install(const TextCommand* command);
    const TextCommand* command() const { return m_command; }
    Signature signature() const;

private:
    const char* m_argumentFormat;
    const char* m_parameterFormat;
    const char* m_optionalParameterFormat;
    const char* const* m_flags;
    const char* const* m_keywords;
    const char* m_resultFormat;
    const TextCommand* m_command = nullptr;
};

} // namespace Ks

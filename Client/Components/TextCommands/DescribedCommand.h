#pragma once

#include "Platform/Core/PythonTextCommandInfo.h"
#include "Platform/Core/TextCommand.h"

#include <vector>

namespace Kv {

/// How scripts call a text command. What is null is left out of the description.
struct PythonSignature {
    const char* argumentFormat;
    std::vector<const char*> keywords;
    const char* parameterFormat = nullptr; ///< null for the command's own
    const char* optionalParameterFormat = nullptr;
    const char* const* flags = nullptr; ///< ends with a null entry
    const char* resultFormat = nullptr;
};

/// A text command of the area "Commands", listed as plainly as any: neither hidden nor for developers, and of the
/// platform's first command type.
class CommandsAreaCommand : public Ks::TextCommand {
protected:
    CommandsAreaCommand(std::wstring name, std::wstring help, std::string parameterFormat)
        : TextCommand(L"Commands", std::move(name), std::move(help), std::move(parameterFormat), /*hidden=*/false,
                      /*forDevelopers=*/false, kPlainCommandType)
    {}

private:
    static constexpr auto kPlainCommandType = Ks::MCPCmdType{0};
};

/// A text command joined to its Python description. Both are registered for as long as this object lives. Whatever
/// the description is built from lives as long as it does, since the application may read it whenever it is asked.
template <class Command>
class DescribedCommand {
public:
    explicit DescribedCommand(const PythonSignature& python)
        : m_keywords(nullTerminated(python.keywords)),
          m_description(python.argumentFormat,
                        python.parameterFormat ? python.parameterFormat : m_command.parameterFormat().c_str(),
                        python.optionalParameterFormat, python.flags, m_keywords.data(), python.resultFormat)
    {
        m_command.install(&m_description);
        m_description.install(&m_command);
    }

private:
    static std::vector<const char*> nullTerminated(std::vector<const char*> list)
    {
        list.push_back(nullptr);
        return list;
    }

    Command m_command;
    const std::vector<const char*> m_keywords;
    Ks::PythonTextCommandInfo m_description;
};

} // namespace Kv

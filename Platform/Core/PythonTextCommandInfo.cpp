#include "Platform/Core/PythonTextCommandInfo.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/TextCommand.h"

namespace Ks {
namespace {

std::optional<std::string> copyOf(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<std::vector<std::string>> copyOf(const char* const* list)
{
    if (!list)
        return std::nullopt;
    std::vector<std::string> texts;
    for (; *list; ++list)
        texts.emplace_back(*list);
    return texts;
}

} // namespace

PythonTextCommandInfo::PythonTextCommandInfo(const char* argumentFormat, const char* parameterFormat,
                                             const char* optionalParameterFormat, const char* const* flags,
                                             const char* const* keywords, const char* resultFormat)
    : m_argumentFormat(argumentFormat),
      m_parameterFormat(parameterFormat),
      m_optionalParameterFormat(optionalParameterFormat),
      m_flags(flags),
      m_keywords(keywords),
      m_resultFormat(resultFormat)
{
    // The list must be older than this object in order to outlive it.
    liveInstances<const PythonTextCommandInfo>();
}

PythonTextCommandInfo::~PythonTextCommandInfo()
{
    if (std::erase(liveInstances<const PythonTextCommandInfo>(), this) > 0)
        journalRegistration("Python description", this, /*name=*/"", /*added=*/false);
}

PythonTextCommandInfo::Signature PythonTextCommandInfo::signature() const
{
    return {m_argumentFormat,
            m_parameterFormat,
            copyOf(m_optionalParameterFormat),
            copyOf(m_flags),
            copyOf(m_keywords).value_or(std::vector<std::string>()),
            copyOf(m_resultFormat)};
}

const std::vector<const PythonTextCommandInfo*>& PythonTextCommandInfo::all()
{
    return liveInstances<const PythonTextCommandInfo>();
}

void PythonTextCommandInfo::install(const TextCommand* command)
{
    if (!m_command) {
        liveInstances<const PythonTextCommandInfo>().push_back(this);
        journalRegistration("Python description", this, command ? ToHString(command->fullName()) : std::string(),
                            /*added=*/true);
    }
    m_command = command;
}

} // namespace Ks

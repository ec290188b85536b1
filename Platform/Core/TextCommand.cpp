#include "Platform/Core/TextCommand.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"
#include "Platform/Core/Strings.h"

#include <algorithm>

namespace Ks {

TextCommandSubjectArea::TextCommandSubjectArea(std::wstring name, std::wstring description, bool forTranscripts)
    : m_name(std::move(name)), m_description(std::move(description)), m_forTranscripts(forTranscripts)
{
    liveInstances<const TextCommandSubjectArea>().push_back(this);
    journalRegistration("subject area", this, ToHString(m_name), /*added=*/true);
}

TextCommandSubjectArea::~TextCommandSubjectArea()
{
    std::erase(liveInstances<const TextCommandSubjectArea>(), this);
    journalRegistration("subject area", this, ToHString(m_name), /*added=*/false);
}

const std::vector<const TextCommandSubjectArea*>& TextCommandSubjectArea::all()
{
    return liveInstances<const TextCommandSubjectArea>();
}

TextCommand::TextCommand(std::wstring area, std::wstring name, std::wstring helpText, std::string parameterFormat,
                         bool hidden, bool forDevelopers, MCPCmdType remoteType)
    : m_area(std::move(area)),
      m_name(std::move(name)),
      m_helpText(std::move(helpText)),
      m_parameterFormat(std::move(parameterFormat)),
      m_listing{hidden, forDevelopers, remoteType}
{
    liveInstances<const TextCommand>().push_back(this);
    journalRegistration("text command", this, ToHString(fullName()), /*added=*/true);
}

TextCommand::~TextCommand()
{
    std::erase(liveInstances<const TextCommand>(), this);
    journalRegistration("text command", this, ToHString(fullName()), /*added=*/false);
}

const std::vector<const TextCommand*>& TextCommand::all()
{
    return liveInstances<const TextCommand>();
}

const TextCommand* TextCommand::find(std::wstring_view fullName)
{
    const auto found = std::ranges::find(all(), fullName, &TextCommand::fullName);
    return found != all().end() ? *found : nullptr;
}

} // namespace Ks

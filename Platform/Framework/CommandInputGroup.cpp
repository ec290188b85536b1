#include "Platform/Framework/CommandInputGroup.h"

#include "Platform/Framework/TranscriptUtil.h"

namespace Kv {

using TranscriptUtil::lineFor;

KS_DEFINE_INTERFACE(Kv::CommandInputGroup, CommandInputBase)

CommandInputGroup* CommandInputGroup::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new CommandInputGroup(set, id, info));
}

void CommandInputGroup::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = m_lastChangedByArrow ? lineFor(L"SetGroup", *this, {L"GroupArrow", std::to_wstring(m_collapsed)})
                                 : lineFor(L"SetGroup", *this, {L"GroupCheckBox", std::to_wstring(m_selected)});
}

void CommandInputGroup::change(bool& state, bool newState, bool byArrow)
{
    state = newState;
    m_lastChangedByArrow = byArrow;
    changed();
}

} // namespace Kv

#include "Platform/Framework/ChoiceCommandInputs.h"

#include "Platform/Framework/TranscriptUtil.h"

namespace Kv {

using TranscriptUtil::lineFor;

KS_DEFINE_INTERFACE(Kv::BoolValueCommandInput, CommandInputBase)

BoolValueCommandInput* BoolValueCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new BoolValueCommandInput(set, id, info));
}

void BoolValueCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetBool", *this, {std::to_wstring(value())});
}

KS_DEFINE_INTERFACE(Kv::FlipCommandInput, CommandInputBase)

FlipCommandInput* FlipCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new FlipCommandInput(set, id, info));
}

void FlipCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetBool", *this, {std::to_wstring(value())});
}

KS_DEFINE_INTERFACE(Kv::ButtonCommandInput, CommandInputBase)

ButtonCommandInput* ButtonCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new ButtonCommandInput(set, id, info));
}

void ButtonCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetButtonValue", *this, {std::to_wstring(value())});
}

KS_DEFINE_INTERFACE(Kv::TabBarCommandInput, CommandInputBase)

TabBarCommandInput* TabBarCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new TabBarCommandInput(set, id, info));
}

void TabBarCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetTabIndex", *this, {std::to_wstring(value())});
}

KS_DEFINE_INTERFACE(Kv::MultiSelectCommandInput, CommandInputBase)

MultiSelectCommandInput* MultiSelectCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new MultiSelectCommandInput(set, id, info));
}

void MultiSelectCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"ChildItemSelect", *this, {m_lastChanged, std::to_wstring(isItemSelected(m_lastChanged))});
}

void MultiSelectCommandInput::selectItem(const std::wstring& item, bool selected)
{
    if (!m_selected.contains(item))
        return;
    m_selected[item] = selected;
    m_lastChanged = item;
    changed();
}

} // namespace Kv

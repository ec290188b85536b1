#include "Platform/Framework/CommandInputBase.h"

#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/TranscriptMgr.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandInputBase, Ks::Object)

CommandInputBase::CommandInputBase(CommandInputSet* set, unsigned char id, Info* info)
    : m_set(set), m_id(id), m_info(info), m_ownedInfo(info && info->needsDeletion() ? info : nullptr)
{}

CommandInputBase::CommandInputBase(const CommandInputBase& other)
    : Object(other),
      ScNotifier(other),
      m_set(other.m_set),
      m_id(other.m_id),
      m_info(other.m_info),
      m_ownedInfo(other.m_ownedInfo),
      m_readOnly(other.m_readOnly),
      m_suspended(other.m_suspended),
      m_busy(other.m_busy),
      m_visible(other.m_visible),
      m_valid(other.m_valid),
      m_editedByUI(other.m_editedByUI),
      m_shownInCommandDialog(other.m_shownInCommandDialog),
      m_managesHUDAndManipulator(other.m_managesHUDAndManipulator),
      m_rememberLastSetting(other.m_rememberLastSetting)
{}

CommandInputBase::~CommandInputBase()
{
    CommandInputEventSource::get()->removeSubject(this);
}

void CommandInputBase::postCreation()
{
    if (m_set)
        m_set->m_inputs.emplace_back(this);
    runDeferredActions();
}

AssetSession* CommandInputBase::assetSession() const
{
    return m_set && m_set->command() ? m_set->command()->assetSession() : nullptr;
}

void CommandInputBase::begin()
{
    if (std::exchange(m_begun, true))
        return;
    // What the input makes as it begins may end the command, and with it this input.
    const Ks::Lifetime::Watch life = watch();
    onBegin();
    if (!life.expired())
        onValidate();
}

void CommandInputBase::enable()
{
    const Ks::Lifetime::Watch life = watch();
    begin();
    if (!life.expired() && !std::exchange(m_enabled, true))
        onEnabled();
}

void CommandInputBase::disable()
{
    if (std::exchange(m_enabled, false))
        onDisabled();
}

void CommandInputBase::end()
{
    // Whoever hears of the disabling may destroy the set, and with it this input.
    const Ks::Lifetime::Watch life = watch();
    disable();
    if (!life.expired() && std::exchange(m_begun, false))
        onEnd();
}

void CommandInputBase::visible(bool isVisible)
{
    m_visible = isVisible;
    onVisibilityChanged();
}

void CommandInputBase::valid(bool isValid, bool announce)
{
    if (std::exchange(m_valid, isValid) != isValid && announce) {
        CommandInputValueChangeEvent announced(this, EChangeKind::Changed);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    }
}

void CommandInputBase::changed()
{
    m_changedInDrag = true;
    Ks::TranscriptMgr* transcript = Ks::TranscriptMgr::get();
    const Ks::Lifetime::Watch life = watch();
    {
        const auto consequences = transcript->pause();
        onValidate();
        if (life.expired())
            return;
        CommandInputValueChangeEvent announced(this, EChangeKind::Changed);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
        if (life.expired())
            return;
        onChanged();
        if (life.expired())
            return;
    }
    transcript->record(entryToRecord());
}

void CommandInputBase::beginChange()
{
    m_changedInDrag = false;
    CommandInputValueChangeEvent announced(this, EChangeKind::Begin);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

void CommandInputBase::endChange()
{
    // Only the drag's own last entry can stand for its end. An earlier one may read the same and mean another toggle.
    // Whoever is asked for the entry may end the command, and with it this input, which then announces nothing.
    const Ks::Lifetime::Watch life = watch();
    const std::wstring entry = entryToRecord();
    if (!life.expired() && m_changedInDrag)
        Ks::TranscriptMgr::get()->recordUnlessRepeated(entry);
    else
        Ks::TranscriptMgr::get()->record(entry);
    if (life.expired())
        return;
    CommandInputValueChangeEvent announced(this, EChangeKind::End);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

std::wstring CommandInputBase::entryToRecord()
{
    std::wstring entry;
    if (m_begun && Ks::TranscriptMgr::get()->recording())
        createTranscriptEntry(entry);
    return entry;
}

} // namespace Kv

#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"

#include "Platform/Framework/TranscriptUtil.h"

namespace Kv::Components {

KS_DEFINE_INTERFACE(Kv::Components::LoftProfilePOPCommandInput, CommandInputBase)
KS_DEFINE_INTERFACE(Kv::Components::LoftProfileAdornAllEvent, CommandInputEvent)
KS_DEFINE_INTERFACE(Kv::Components::LoftAdornSelectedEvent, CommandInputEvent)
KS_DEFINE_INTERFACE(Kv::Components::LoftManipulatorChangeEndEvent, CommandInputEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftProfilePOPCommandInput)

LoftProfilePOPCommandInput* LoftProfilePOPCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                             std::size_t profileIndex, bool isPointProfile,
                                                             bool needsPointHandles)
{
    return Kv::created(new LoftProfilePOPCommandInput(set, id, info, profileIndex, isPointProfile, needsPointHandles));
}

LoftProfilePOPCommandInput::LoftProfilePOPCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                       std::size_t profileIndex, bool isPointProfile,
                                                       bool needsPointHandles)
    : LoftCommandInputBase(set, id, info),
      m_profileIndex(profileIndex),
      m_isPointProfile(isPointProfile),
      m_needsPointHandles(needsPointHandles)
{
    CompanionClassFactoryForLoftProfilePOPCommandInput::get()->deferCompanionsOf(this);
}

std::vector<ZaGePoint3d> LoftProfilePOPCommandInput::getLoftProfilePointsData() const
{
    return handle() ? handle()->getLoftProfileManipulatorData() : std::vector<ZaGePoint3d>();
}

std::size_t LoftProfilePOPCommandInput::getDraggedPointIndex() const
{
    return handle() ? handle()->getDraggedPointIndex() : kNoLoftIndex;
}

bool LoftProfilePOPCommandInput::isAllChildsEnabled() const
{
    return handle() && handle()->isAllChildInputsEnabled();
}

void LoftProfilePOPCommandInput::processDoubleClickEventForTranscript()
{
    if (handle())
        handle()->processDoubleClickEvent();
}

void LoftProfilePOPCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (const auto* adorn = Ks::interfaceCast<LoftProfileManipulatorAdornEvent>(event)) {
        if (adorn->getContext() == LoftProfileManipulatorAdornEventContext::DoubleClickToggled)
            onDoubleClickToggled();
        else
            fire(LoftAdornSelectedEvent(this));
    } else if (auto* request = Ks::interfaceCast<LoftProfileCustomTranscriptEntryEvent>(event)) {
        writeCustomEntry(*request);
    } else if (Ks::isA<LoftProfileManipulatorChangeEndEvent>(event)) {
        fire(LoftManipulatorChangeEndEvent(this));
    } else {
        LoftCommandInputBase::onManipulatorEventSink(event);
    }
}

void LoftProfilePOPCommandInput::onDoubleClickToggled()
{
    // While the transcript has the mode on, the points go on asking: the line that switches it off may be due.
    if (!m_modeOnInTranscript)
        handle()->setTranscriptPermissionForChildInputs();
    fire(LoftProfileAdornAllEvent(this));
}

void LoftProfilePOPCommandInput::writeCustomEntry(LoftProfileCustomTranscriptEntryEvent& request)
{
    LoftProfilePOPManipulator& profile = *handle();
    const bool modeOn = profile.isDoubleClickActive();
    const bool wasOn = std::exchange(m_modeOnInTranscript, modeOn);
    profile.setTranscriptPermissionForChildInputs();

    std::wstring entry = modeOn && wasOn ? L"" : TranscriptUtil::lineFor(L"LoftProfileDoubleClick", *this, {});

    // With the mode off, a drag goes on to record its point itself. Any other change has this one entry only.
    if (modeOn || !profile.isDragInProgress()) {
        const std::wstring move = profile.getTranscriptEntryForDraggedManipulator();
        entry += entry.empty() || move.empty() ? move : L'\n' + move;
    }
    if (!entry.empty())
        request.writeCustomTranscriptEntry(std::move(entry));
}

} // namespace Kv::Components

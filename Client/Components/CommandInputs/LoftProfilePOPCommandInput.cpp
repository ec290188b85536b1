#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"

#include <boost/format.hpp>

namespace Kv::Components {
namespace {

/// The line that replays a double click on the profile of the input with this key.
std::wstring doubleClickLine(const std::wstring& key)
{
    return str(boost::wformat(L"Commands.LoftProfileDoubleClick %1%") % key);
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::LoftProfilePOPCommandInput, CommandInputBase)
KV_DEFINE_INTERFACE(Kv::Components::LoftProfileAdornAllEvent, CommandInputEvent)
KV_DEFINE_INTERFACE(Kv::Components::LoftAdornSelectedEvent, CommandInputEvent)
KV_DEFINE_INTERFACE(Kv::Components::LoftManipulatorChangeEndEvent, CommandInputEvent)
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
    startValue();
    CompanionClassFactoryForLoftProfilePOPCommandInput::get()->deferCompanionsOf(this, lifeline());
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

bool LoftProfilePOPCommandInput::isFinishingAMove() const
{
    return handle() && handle()->isFinishingAMove();
}

void LoftProfilePOPCommandInput::onDisabled()
{
    // Whoever disables the profile may do so as it hears of a point's move, which then finishes; hearing of it, the
    // host may end the command, and with it this input.
    const LoftStarting disabling = starting();
    if (LoftProfilePOPManipulator* own = handle())
        own->settleMoveInHand();
    if (disabling.isGone())
        return;
    LoftCommandInputBase::onDisabled();
    if (!disabling.isGone() && handle())
        handle()->noteEnabledPoints();
}

void LoftProfilePOPCommandInput::processDoubleClickEventForTranscript()
{
    if (handle())
        handle()->processDoubleClickEvent();
}

bool LoftProfilePOPCommandInput::placeHandleBegunUnplaced()
{
    const LoftProfilePOPManipulator* own = handle();
    if (!enabled() || !own || own->hasPlacement())
        return false;
    LoftCommandInputBase::onEnabled();
    return true;
}

void LoftProfilePOPCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (const auto* adorn = Kv::interfaceCast<LoftProfileManipulatorAdornEvent>(event)) {
        if (adorn->getContext() == LoftProfileManipulatorAdornEventContext::DoubleClickToggled) {
            onDoubleClickToggled();
        } else {
            LoftAdornSelectedEvent announced(this);
            CommandInputEventSource::get()->fireCommandInputEvent(&announced);
        }
    } else if (auto* request = Kv::interfaceCast<LoftProfileCustomTranscriptEntryEvent>(event)) {
        writeCustomEntry(*request);
    } else if (Kv::isA<LoftProfileManipulatorChangeEndEvent>(event)) {
        LoftManipulatorChangeEndEvent announced(this);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    } else {
        LoftCommandInputBase::onManipulatorEventSink(event);
    }
}

void LoftProfilePOPCommandInput::onDoubleClickToggled()
{
    // Whoever hears of the toggle may end the command, and with it this input and its handle.
    const LoftStarting heard = starting();
    LoftProfileAdornAllEvent announced(this);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    // While the transcript has the mode on, the points go on asking: the line that switches it off may be due.
    if (!heard.isGone() && !m_modeOnInTranscript && handle())
        handle()->setTranscriptPermissionForChildInputs();
}

void LoftProfilePOPCommandInput::writeCustomEntry(LoftProfileCustomTranscriptEntryEvent& request)
{
    LoftProfilePOPManipulator& profile = *handle();
    const bool modeOn = profile.isDoubleClickActive();
    const bool wasOn = std::exchange(m_modeOnInTranscript, modeOn);
    profile.setTranscriptPermissionForChildInputs();

    std::wstring entry = modeOn && wasOn ? L"" : doubleClickLine(key());

    // With the mode off, a drag goes on to record its point itself. Any other change has this one entry only.
    if (modeOn || !profile.isDragInProgress()) {
        const std::wstring move = profile.getTranscriptEntryForDraggedManipulator();
        entry += entry.empty() || move.empty() ? move : L'\n' + move;
    }
    if (!entry.empty())
        request.writeCustomTranscriptEntry(std::move(entry));
}

} // namespace Kv::Components

#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"

#include "Client/Components/CommandInputs/RecordedLine.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Platform/Kernel/Topology.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::PatternOnPathDistanceCommandInput, PointOnPathCommandInput)
KV_DEFINE_INTERFACE(Kv::Components::PointOnPathInputReverseCurveEvent, CommandInputEvent)

PatternOnPathDistanceCommandInput* PatternOnPathDistanceCommandInput::make(CommandInputSet* set, unsigned char id,
                                                                           Info* info,
                                                                           PointOnPathManipulatorPlacementData* record,
                                                                           bool allowDraggingBeyondEnd,
                                                                           ImageType imageType)
{
    return Kv::created(new PatternOnPathDistanceCommandInput(set, id, info, record, allowDraggingBeyondEnd, imageType));
}

void PatternOnPathDistanceCommandInput::reverseCurveInput()
{
    if (auto* handle = Kv::findManipulator<PatternOnPathDistanceManipulator>(*this))
        handle->reverseCurveInput(/*announce=*/true);
}

void PatternOnPathDistanceCommandInput::createManipulators(ManipulatorList& list)
{
    if (auto* handle = addHandle<PatternOnPathDistanceManipulator>(list))
        handle->setPointOnCurveTol(Ks::GMKInterface::getResabs());
}

void PatternOnPathDistanceCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    const auto* change = Kv::interfaceCast<ManipulatorChangeEvent>(event);
    if (change && change->changeKind() == EChangeKind::Begin)
        m_unrecordedReversal.reset();
    if (Kv::isA<PointOnPathManipulatorReverseCurveEvent>(event) && !onPathReversedByMove())
        return;
    PointOnPathCommandInput::onManipulatorEventSink(event);
}

bool PatternOnPathDistanceCommandInput::onPathReversedByMove()
{
    const bool byLength = isShowingPathLengthValue();
    const double position = (byLength ? getPathLengthUptoCurrentPosition() : getPathParameterValue()).value();

    // The handle measured where it went before it turned the path, so the value that it read there replays exactly.
    using Before = PatternOnPathDistanceManipulator::PositionBeforeReversal;
    const auto* handle = Kv::findManipulator<PatternOnPathDistanceManipulator>(*this);
    const std::optional<Before> before = handle ? handle->positionBeforeReversal() : std::nullopt;
    const double formerPosition =
        before ? (byLength ? before->length : before->param) : (byLength ? getTotalPathLength() : 1.0) - position;
    m_unrecordedReversal = UnrecordedReversal{position, formerPosition};

    // A value that was left beyond the flip value would turn the path again whenever the handle is sent there.
    clearTypedText();
    value(position, /*silent=*/true);

    // A listener of the reversal may end the input, which then hears no more of the handle's move.
    const InputPresence presence(handle ? handle->lifeline() : Lifeline::Watch());
    PointOnPathInputReverseCurveEvent announced(this);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    return !handle || !presence.isGone();
}

void PatternOnPathDistanceCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    // The new value says nothing of the direction. Replaying the position as it was measured before turns the path.
    const std::optional<UnrecordedReversal> reversal = std::exchange(m_unrecordedReversal, std::nullopt);
    PointOnPathCommandInput::onCreateTranscriptEntry(entry);
    if (reversal && !entry.empty() && hasDefaultTranscriptEntryPermission() && value() == reversal->position)
        entry =
            L"Commands.SetDouble " + RecordedLine::word(key()) + L' ' + RecordedLine::number(reversal->formerPosition);
}

} // namespace Kv::Components

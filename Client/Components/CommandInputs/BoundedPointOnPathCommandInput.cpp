/*
 * Gives a bounded path point what sets it apart from its base input: its own kind of handle, and a
 * transcript entry that listeners of an event may write.
 */
#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"

#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::BoundedPointOnPathCommandInput, PointOnPathCommandInput)
KV_DEFINE_INTERFACE(Kv::Components::BoundedPOPCustomTranscriptEntryEvent, CommandInputEvent)

BoundedPointOnPathCommandInput* BoundedPointOnPathCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                                     PointOnPathManipulatorPlacementData* record,
                                                                     ImageType imageType, std::size_t inputIndex)
{
    return Kv::created(new BoundedPointOnPathCommandInput(set, id, info, record, imageType, inputIndex));
}

// The bounds are no arguments here: they start at 0 and 1, the whole normalised path, so an owner
// that wants a narrower range sets them once it has the input.
BoundedPointOnPathCommandInput::BoundedPointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                               PointOnPathManipulatorPlacementData* record,
                                                               ImageType imageType, std::size_t inputIndex)
    : PointOnPathCommandInput(set, id, info, record, /*allowDraggingBeyondEnd=*/false, imageType),
      m_inputIndex(inputIndex)
{}

void BoundedPointOnPathCommandInput::createManipulators(ManipulatorList& list)
{
    addHandle<BoundedPointOnPathManipulator>(list);
}

void BoundedPointOnPathCommandInput::onCreateCustomTranscriptEntry(std::wstring& entry)
{
    // The event refers to the caller's string, so what a listener sets lands in `entry` directly;
    // if none sets it, `entry` stays as it came. A listener must not keep the event, which ends
    // with this call.
    BoundedPOPCustomTranscriptEntryEvent announced(this, entry);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

} // namespace Kv::Components

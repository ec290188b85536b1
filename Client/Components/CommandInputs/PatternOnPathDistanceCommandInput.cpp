#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"

#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Platform/Kernel/Topology.h"

namespace Kv::Components {

KS_DEFINE_INTERFACE(Kv::Components::PatternOnPathDistanceCommandInput, PointOnPathCommandInput)
KS_DEFINE_INTERFACE(Kv::Components::PointOnPathInputReverseCurveEvent, CommandInputEvent)

PatternOnPathDistanceCommandInput* PatternOnPathDistanceCommandInput::make(CommandInputSet* set, unsigned char id,
                                                                           Info* info,
                                                                           PointOnPathManipulatorPlacementData* record,
                                                                           bool allowDraggingBeyondEnd,
                                                                           ImageType imageType)
{
    return created(new PatternOnPathDistanceCommandInput(set, id, info, record, allowDraggingBeyondEnd, imageType));
}

void PatternOnPathDistanceCommandInput::reverseCurveInput()
{
    if (auto* handle = findManipulator<PatternOnPathDistanceManipulator>())
        handle->reverseCurveInput(/*announce=*/true);
}

void PatternOnPathDistanceCommandInput::createManipulators(ManipulatorList& list)
{
    if (auto* handle = addHandle<PatternOnPathDistanceManipulator>(list))
        handle->setPointOnCurveTol(Ks::GMKInterface::getResabs());
}

void PatternOnPathDistanceCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (Ks::isA<PointOnPathManipulatorReverseCurveEvent>(event))
        fire(PointOnPathInputReverseCurveEvent(this));
    else
        PointOnPathCommandInput::onManipulatorEventSink(event);
}

} // namespace Kv::Components

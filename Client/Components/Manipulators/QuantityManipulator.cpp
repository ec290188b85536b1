#include "Client/Components/Manipulators/QuantityManipulator.h"

#include "Client/Components/CommandInputs/QuantityCommandInput.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::QuantityManipulator, BoundedPointOnPathManipulator)
KV_DEFINE_COMPANION_REGISTRY(QuantityManipulator)

QuantityManipulator* QuantityManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new QuantityManipulator(command));
}

QuantityManipulator* QuantityManipulator::make(Manipulator* parent)
{
    return Kv::created(new QuantityManipulator(parent));
}

QuantityManipulator* QuantityManipulator::make(PointOnPathManipulatorPlacementData* record)
{
    return makePlaced<QuantityManipulator>(record);
}

QuantityManipulator::QuantityManipulator(InteractiveCommandBase* command) : BoundedPointOnPathManipulator(command)
{
    CompanionClassFactoryForQuantityManipulator::get()->deferCompanionsOf(this, lifeline());
}

QuantityManipulator::QuantityManipulator(Manipulator* parent) : BoundedPointOnPathManipulator(parent)
{
    CompanionClassFactoryForQuantityManipulator::get()->deferCompanionsOf(this, lifeline());
}

void QuantityManipulator::updateInputValue()
{
    const auto* input = Kv::interfaceCast<QuantityCommandInput>(commandInput());
    if (input && input->needAutoResetManipulatorBehaviour())
        setCurrentPositionToParam((input->maximumParameterValue() + input->minimumParameterValue()) * 0.5);
}

} // namespace Kv::Components

#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"

#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"

namespace Kv::Components {

KS_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathManipulator, MultiInputManipulator)
KS_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathManipulatorChangeEndEvent, ManipulatorEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftPointOnPathManipulator)

LoftPointOnPathManipulator* LoftPointOnPathManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new LoftPointOnPathManipulator(command));
}

LoftPointOnPathManipulator::LoftPointOnPathManipulator(InteractiveCommandBase* command) : MultiInputManipulator(command)
{
    CompanionClassFactoryForLoftPointOnPathManipulator::get()->deferCompanionsOf(this);
}

void LoftPointOnPathManipulator::requeryPlacementData()
{
    LoftPOPManipulatorPlacementData record;
    if (firePlacementQuery(this, record))
        onFetchedPlacementData(&record);
}

void LoftPointOnPathManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    MultiInputManipulator::onFetchedPlacementData(record);
    if (const auto* loft = Ks::interfaceCast<LoftPOPManipulatorPlacementData>(record))
        takeProfiles(*loft);
}

void LoftPointOnPathManipulator::createCommandInputs(CommandInputSet*)
{
    CommandInputSet& own = *commandInputSet();
    for (std::size_t profile = 0; profile < profileCount(); ++profile)
        makeProfileInput(own, static_cast<unsigned char>(own.size() + 1), profile);
}

void LoftPointOnPathManipulator::onCommandInputEvent(CommandInputEvent* event)
{
    if (Ks::isA<LoftManipulatorChangeEndEvent>(event))
        fire(LoftPointOnPathManipulatorChangeEndEvent(this));
    else
        onProfileInputEvent(event);
}

} // namespace Kv::Components

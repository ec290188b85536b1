/*
 * Connects a loft's point mapping to the platform's handle: a placement query brings in the
 * profiles, an input is made for each, and the inputs' events go to the mapping or are announced
 * as the handle's own. The profiles have to be fetched before the inputs are made, since their
 * count decides how many there are.
 */
#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"

#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathManipulator, MultiInputManipulator)
KV_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathManipulatorChangeEndEvent, ManipulatorEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftPointOnPathManipulator)

LoftPointOnPathManipulator* LoftPointOnPathManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new LoftPointOnPathManipulator(command));
}

LoftPointOnPathManipulator::LoftPointOnPathManipulator(InteractiveCommandBase* command) : MultiInputManipulator(command)
{
    CompanionClassFactoryForLoftPointOnPathManipulator::get()->deferCompanionsOf(this, m_lifeline.watch());
}

void LoftPointOnPathManipulator::requeryPlacementData()
{
    // The command that answers may end itself, and with it this handle.
    const Lifeline::Watch life = m_lifeline.watch();
    LoftPOPManipulatorPlacementData record;
    ManipulatorPlacementQueryEvent query(this, &record);
    ManipulatorEventSource::get()->fireManipulatorEvent(&query);
    // The lifeline is tested first, as the fetch below uses the handle's members; the query and
    // its record are locals and outlive it.
    if (!life.expired() && query.getPlacementData()->answered)
        onFetchedPlacementData(query.getPlacementData());
}

void LoftPointOnPathManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    MultiInputManipulator::onFetchedPlacementData(record);
    const auto* loft = Kv::interfaceCast<LoftPOPManipulatorPlacementData>(record);
    if (!loft)
        return;
    LoftPOPManipulatorPlacementData taken = *loft;
    // The continued points are used once, and only for an equal count, say 6 for 6. Otherwise they
    // wait for a later record.
    if (m_continued && !taken.profileCurveChains.empty() && m_continued->size() == taken.allMappedPoints.size())
        taken.allMappedPoints = *std::exchange(m_continued, std::nullopt);
    takeProfiles(taken);
}

void LoftPointOnPathManipulator::createCommandInputs(CommandInputSet*)
{
    // The inputs go into the handle's own set, not the one passed in.
    CommandInputSet& own = *commandInputSet();
    for (std::size_t profile = 0; profile < profileCount(); ++profile) {
        // Null may mean that the handle is gone, so the loop must not read `profileCount()` again.
        if (!makeProfileInput(own, static_cast<unsigned char>(own.size() + 1), profile))
            return;
    }
}

const LoftProfilePOPCommandInput* LoftPointOnPathManipulator::askingProfileInput(const CommandInputBase* input) const
{
    return dynamic_cast<const LoftProfilePOPCommandInput*>(input);
}

void LoftPointOnPathManipulator::onCommandInputEvent(CommandInputEvent* event)
{
    if (Kv::isA<LoftManipulatorChangeEndEvent>(event)) {
        LoftPointOnPathManipulatorChangeEndEvent announced(this);
        // Listeners may end the handle, so nothing follows the announcement.
        ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
    } else
        onProfileInputEvent(event);
}

} // namespace Kv::Components

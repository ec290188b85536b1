#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"

#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/PlacementJSON.h"
#include "Platform/Framework/InteractiveCommandBase.h"

#include <string_view>

namespace Kv {
namespace {

constexpr const char* kExtentTypeKey = "extrudeExtentsType";
constexpr const char* kRadiusKey = "profileAboutRadius";
constexpr const char* kNearestKey = "isNearestDistance";

constexpr std::wstring_view kExtrudeCommands[] = {
    L"Extrude",
    L"SurfaceExtrude",
    L"OrviaExtrudeEditCommand",
    L"OrviaSurfaceExtrudeEditCommand",
    L"WorkPlaneOffsetFromPlaneCommand",
    L"OrviaDcEditWorkPlaneByPlaneOffsetCommand",
    L"ConstructionPlaneOffsetFromPlaneCommand",
    L"OrviaDcEditConstructionPlaneByPlaneOffsetCommand",
};

} // namespace

KV_DEFINE_INTERFACE(Kv::ExtrudeDistanceManipulatorPlacementData, LinearManipulatorPlacementData)
KV_DEFINE_INTERFACE(Kv::ExtrudeDistancemanipulator, DistanceManipulator)
KV_DEFINE_COMPANION_REGISTRY(ExtrudeDistancemanipulator)

void ExtrudeDistanceManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    LinearManipulatorPlacementData::onToJSON(node);
    PlacementJSON::write(node, kExtentTypeKey, extrudeExtentsType);
    PlacementJSON::write(node, kRadiusKey, profileAboutRadius);
    PlacementJSON::write(node, kNearestKey, isNearestDistance);
}

bool ExtrudeDistanceManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    PlacementJSON::read(node, kExtentTypeKey, extrudeExtentsType);
    PlacementJSON::read(node, kRadiusKey, profileAboutRadius);
    PlacementJSON::read(node, kNearestKey, isNearestDistance);
    return LinearManipulatorPlacementData::onFromJSON(node);
}

ExtrudeDistancemanipulator* ExtrudeDistancemanipulator::make(InteractiveCommandBase* command, int arrow, int drag)
{
    return Kv::created(new ExtrudeDistancemanipulator(command, arrow, drag));
}

ExtrudeDistancemanipulator::ExtrudeDistancemanipulator(InteractiveCommandBase* command, int arrow, int drag)
    : DistanceManipulator(command, arrow, drag)
{
    CompanionClassFactoryForExtrudeDistancemanipulator::get()->deferCompanionsOf(this, lifeline());
}

void ExtrudeDistancemanipulator::inferedSelection(Ks::StrongRef<Ks::Selection> selection)
{
    // The object held before may have been held last here, and whoever watches it may end the input, and with it this
    // handle; so it goes last, and the caller looks at the lifeline afterwards.
    const Ks::StrongRef<Ks::Selection> letGo = std::exchange(m_inferredSelection, selection);
    notifyThrough(m_selectionNotification, selection, lifeline());
}

void ExtrudeDistancemanipulator::clearInferedSelection()
{
    m_positionChangeNeeded = false;
    inferedSelection(nullptr);
}

void ExtrudeDistancemanipulator::resetInferedSelection(Ks::StrongRef<Ks::Selection> selection)
{
    // A subscriber of the new object may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    inferedSelection(std::move(selection));
    if (life.expired())
        return;
    if (RealValueCommandInput* input = commandInput())
        input->clearParameterValueExpression();
}

void ExtrudeDistancemanipulator::setInferedSelectionFromTranscript(const Ks::StrongRef<Ks::Selection>& selection)
{
    if (!selection || !selection->equals(m_inferredSelection.get()))
        inferedSelection(selection);
}

bool ExtrudeDistancemanipulator::isRunFromExtrude() const
{
    const CommandDefinition* definition = command() ? command()->commandDefinition() : nullptr;
    const Info* info = definition ? definition->info() : nullptr;
    return info && std::ranges::find(kExtrudeCommands, info->key()) != std::end(kExtrudeCommands);
}

void ExtrudeDistancemanipulator::updateManipulatorPosition(double newDistance)
{
    notifyThrough(m_positionNotification, newDistance, lifeline());
}

void ExtrudeDistancemanipulator::requeryPlacementData()
{
    // A subscriber that answers, or the command, may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    ExtrudeDistanceManipulatorPlacementData record;
    ManipulatorPlacementQueryEvent query(this, &record);
    // A copy of the pointer keeps the subscribers while they run, though one of them may make the handle drop them.
    const std::shared_ptr<const PlacementQuerySubscribers> subscribers = placementQuerySubscribers();
    callEachSubscriber(subscribers->subscribers(), query, &life);
    if (life.expired())
        return;
    if (!record.answered) {
        ManipulatorEventSource::get()->fireManipulatorEvent(&query);
        if (life.expired())
            return;
    }
    if (query.getPlacementData()->answered)
        onFetchedPlacementData(query.getPlacementData());
}

} // namespace Kv

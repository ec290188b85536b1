#include "Client/Components/Manipulators/RevolveAngleManipulator.h"

#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/PlacementJSON.h"

namespace Kv {
namespace {

constexpr const char* kExtentTypeKey = "revolveExtentType";
constexpr const char* kNearestKey = "isNearestDistance";
constexpr const char* kProfileCenterKey = "revolveProfileCenter";
constexpr const char* kPivotKey = "UseFirstInersectionAsPivot"; // as stored records spell it

} // namespace

KV_DEFINE_INTERFACE(Kv::RevolveAngleManipulatorPlacementData, AngleManipulatorPlacementData)
KV_DEFINE_INTERFACE(Kv::RevolveAngleManipulator, AngleManipulator)
KV_DEFINE_COMPANION_REGISTRY(RevolveAngleManipulator)

void RevolveAngleManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    AngleManipulatorPlacementData::onToJSON(node);
    PlacementJSON::write(node, kExtentTypeKey, revolveExtentType);
    PlacementJSON::write(node, kNearestKey, isNearestDistance);
    PlacementJSON::write(node, kProfileCenterKey, revolveProfileCenter);
    PlacementJSON::write(node, kPivotKey, useFirstIntersectionAsPivot);
}

bool RevolveAngleManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    PlacementJSON::read(node, kExtentTypeKey, revolveExtentType);
    PlacementJSON::read(node, kNearestKey, isNearestDistance);
    if (node.exists(kProfileCenterKey))
        PlacementJSON::read(node, kProfileCenterKey, revolveProfileCenter);
    PlacementJSON::read(node, kPivotKey, useFirstIntersectionAsPivot);
    return AngleManipulatorPlacementData::onFromJSON(node);
}

RevolveAngleManipulator* RevolveAngleManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new RevolveAngleManipulator(command));
}

RevolveAngleManipulator::RevolveAngleManipulator(InteractiveCommandBase* command) : AngleManipulator(command)
{
    CompanionClassFactoryForRevolveAngleManipulator::get()->deferCompanionsOf(this, lifeline());
}

void RevolveAngleManipulator::requeryPlacementData()
{
    // The command that answers may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    RevolveAngleManipulatorPlacementData record;
    ManipulatorPlacementQueryEvent query(this, &record);
    ManipulatorEventSource::get()->fireManipulatorEvent(&query);
    if (!life.expired() && query.getPlacementData()->answered)
        onFetchedPlacementData(query.getPlacementData());
}

} // namespace Kv

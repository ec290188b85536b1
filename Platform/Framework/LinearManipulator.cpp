/*
 * Saves and loads the line of a linear handle, and puts the handle on the line that an answered
 * record describes.
 */
#include "Platform/Framework/LinearManipulator.h"

#include "Platform/Geometry/PointText.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::LinearManipulatorPlacementData, ManipulatorPlacementData)
KS_DEFINE_INTERFACE(Kv::LinearManipulator, Manipulator)

void LinearManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    Ks::Types::Point3dToJSON(origin, node, "origin");
    Ks::Types::Vector3dToJSON(direction, node, "direction");
}

bool LinearManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    // An absent key counts as success. If the origin fails to load, the direction is not read.
    return (!node.exists("origin") || Ks::Types::JSONToPoint3d(node, origin, "origin")) &&
           (!node.exists("direction") || Ks::Types::JSONToVector3d(node, direction, "direction"));
}

void LinearManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    Manipulator::onFetchedPlacementData(record);
    if (const auto* line = Ks::interfaceCast<LinearManipulatorPlacementData>(record); line && line->answered) {
        m_origin = line->origin;
        // distanceAt relies on unit length: with a direction of (0, 0, 2), a point 3 above the
        // origin would read 6.
        m_direction = line->direction.normal();
    }
}

} // namespace Kv

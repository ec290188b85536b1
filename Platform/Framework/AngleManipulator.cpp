#include "Platform/Framework/AngleManipulator.h"

#include "Platform/Geometry/PointText.h"

#include <numbers>

namespace Kv {

KS_DEFINE_INTERFACE(Kv::AngleManipulatorPlacementData, ManipulatorPlacementData)
KS_DEFINE_INTERFACE(Kv::AngleManipulator, Manipulator)

void AngleManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    Ks::Types::Point3dToJSON(center, node, "center");
    Ks::Types::Vector3dToJSON(axis, node, "axis");
    Ks::Types::Vector3dToJSON(zeroDirection, node, "zeroDirection");
}

bool AngleManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    return (!node.exists("center") || Ks::Types::JSONToPoint3d(node, center, "center")) &&
           (!node.exists("axis") || Ks::Types::JSONToVector3d(node, axis, "axis")) &&
           (!node.exists("zeroDirection") || Ks::Types::JSONToVector3d(node, zeroDirection, "zeroDirection"));
}

double AngleManipulator::angleAt(const ZaGePoint3d& point) const
{
    const ZaGeVector3d ray = point - m_center;
    const double turn = std::atan2(ray.dotProduct(m_quarterDirection), ray.dotProduct(m_zeroDirection));
    return turn < 0.0 ? turn + 2.0 * std::numbers::pi : turn;
}

void AngleManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    Manipulator::onFetchedPlacementData(record);
    if (const auto* pivot = Ks::interfaceCast<AngleManipulatorPlacementData>(record); pivot && pivot->answered) {
        m_center = pivot->center;
        m_quarterDirection = pivot->axis.crossProduct(pivot->zeroDirection).normal();
        m_zeroDirection = m_quarterDirection.crossProduct(pivot->axis).normal();
    }
}

void AngleManipulator::follow(const AngleValueCommandInput& input)
{
    if (!changing())
        angle(input.parameterValue());
}

} // namespace Kv

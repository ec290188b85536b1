#include "Client/Components/Manipulators/PointOnPathManipulatorPlacementData.h"

#include "Client/Components/Manipulators/PlacementJSON.h"

namespace Kv::Components {
namespace {

constexpr char kStartPointKey[] = "startPoint";
constexpr char kBillboardKey[] = "wantsBillboard";
constexpr char kCurveIndexKey[] = "startPointCurveIndex";
constexpr char kParameterKey[] = "initialParameterValue";
constexpr char kPathLengthKey[] = "pathLength";

void readValue(const Ks::JSONNode& node, const char* key, Ks::Parameters::ParameterValue<double>& member)
{
    double value = member.value();
    PlacementJSON::read(node, key, value);
    member.setValue(value);
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulatorPlacementData, ManipulatorPlacementData)

void PointOnPathManipulatorPlacementData::setInitialPosition(const ZaGePoint3d& point, int curveIndex)
{
    startPoint = point;
    startPointCurveIndex = curveIndex;
    pathLength.setValue(kNotGiven);
}

void PointOnPathManipulatorPlacementData::setIntialPositionParameterValue(const ParameterValue& param)
{
    initialParameterValue = param;
    startPointCurveIndex = kNoIndex;
    pathLength.setValue(kNotGiven);
}

void PointOnPathManipulatorPlacementData::setPositionToPathLength(const ParameterValue& length)
{
    pathLength = length;
    startPointCurveIndex = kNoIndex;
    initialParameterValue.setValue(kNotGiven);
}

void PointOnPathManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    PlacementJSON::write(node, kStartPointKey, startPoint);
    PlacementJSON::write(node, kBillboardKey, wantsBillboard);
    PlacementJSON::write(node, kCurveIndexKey, startPointCurveIndex);
    PlacementJSON::write(node, kParameterKey, initialParameterValue.value());
    PlacementJSON::write(node, kPathLengthKey, pathLength.value());
}

bool PointOnPathManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    PlacementJSON::read(node, kStartPointKey, startPoint);
    PlacementJSON::read(node, kBillboardKey, wantsBillboard);
    PlacementJSON::read(node, kCurveIndexKey, startPointCurveIndex);
    readValue(node, kParameterKey, initialParameterValue);
    readValue(node, kPathLengthKey, pathLength);
    return true;
}

} // namespace Kv::Components

#pragma once

#include "Client/Components/Manipulators/SessionAdorners.h"
#include "Platform/Framework/Info.h"
#include "Platform/Framework/ManipulatorPlacementData.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <cstddef>
#include <vector>

namespace Kv::Components {

/// The weight of every curve that the loft draws.
constexpr float kLoftLineWeight = 1.2f;

/// Picks one profile's points out of a flat list, in which point k of profile p stands at k * profileCount + p.
std::vector<ZaGePoint3d> pointsOfLoftProfile(const std::vector<ZaGePoint3d>& mappedPoints, std::size_t profileIndex,
                                             std::size_t profileCount);

/// Draws a red line from each point of a list to the next.
void adornPolylineThroughPoints(const std::vector<ZaGePoint3d>& points, SessionAdorners& previews);
void adornPolylinesThroughPointSets(const std::vector<std::vector<ZaGePoint3d>>& pointSets, SessionAdorners& previews);

/// Says that a loft's answer fills the record in: the answered flag, and the flag before it, are both set.
void markLoftRecordAnswered(ManipulatorPlacementData& record);

/// New descriptions, which the input that takes one deletes.
Info* makeLoftProfilePOPInputInfo(std::size_t profileIndex);
Info* makeLoftBoundedPOPInputInfo(std::size_t pointIndex, std::size_t profileIndex);

} // namespace Kv::Components

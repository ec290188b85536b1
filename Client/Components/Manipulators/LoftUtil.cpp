/*
 * Stateless helpers for a loft: they regroup mapped points by profile, draw red lines through
 * points, flag placement records as answered and build keyed descriptions for inputs. Previews go
 * into the caller's SessionAdorners, so the caller decides how long they stay. A new description
 * belongs to no one until the caller hands it to an input.
 */
#include "Client/Components/Manipulators/LoftUtil.h"

#include "Client/Components/LocalizedText.h"
#include "Platform/Core/Strings.h"
#include "Platform/Framework/CurvePreview.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"

namespace Kv::Components {
namespace {

using ClientComponents::localizedText;

constexpr Ks::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

/// A description that the input which it is given to deletes. `key` is narrow text.
Info* makeOwnedInfo(const std::string& key, std::wstring name)
{
    auto* info = new Info(Ks::ToIString(key), std::move(name), /*image=*/nullptr);
    info->markAsNeedingDeletion(true);
    return info;
}

} // namespace

std::vector<ZaGePoint3d> pointsOfLoftProfile(const std::vector<ZaGePoint3d>& mappedPoints, std::size_t profileIndex,
                                             std::size_t profileCount)
{
    std::vector<ZaGePoint3d> points;
    // With 3 profiles and 6 points, profile 1 takes indices 1 and 4. A count of zero yields an
    // empty list; without that test the step of zero would never end the loop.
    for (std::size_t i = profileIndex; profileCount > 0 && i < mappedPoints.size(); i += profileCount)
        points.push_back(mappedPoints[i]);
    return points;
}

void adornPolylineThroughPoints(const std::vector<ZaGePoint3d>& points, SessionAdorners& previews)
{
    // Starting at 1 means an empty or single-point list draws nothing, and the last point is not
    // joined back to the first.
    for (std::size_t i = 1; i < points.size(); ++i) {
        previews.add(CurvePreview::make(std::make_shared<ZaGeLineSeg3d>(points[i - 1], points[i]),
                                        /*ownsCurve=*/true, /*name=*/{}, kRed, /*onTop=*/false, kLoftLineWeight));
    }
}

void adornPolylinesThroughPointSets(const std::vector<std::vector<ZaGePoint3d>>& pointSets, SessionAdorners& previews)
{
    for (const auto& points : pointSets)
        adornPolylineThroughPoints(points, previews);
}

void markLoftRecordAnswered(ManipulatorPlacementData& record)
{
    record.filledIn = true;
    record.answered = true;
}

Info* makeLoftProfilePOPInputInfo(std::size_t profileIndex)
{
    return makeOwnedInfo("LOFT_PROFILE_POP_INPUT_" + std::to_string(profileIndex),
                         localizedText("LoftProfilePOPCommandInput", "LoftProfilePOPInput"));
}

Info* makeLoftBoundedPOPInputInfo(std::size_t pointIndex, std::size_t profileIndex)
{
    // The profile comes first in the key, though second in the parameters: point 2 of profile 1
    // ends in 1_2. The underscore keeps 1_12 and 11_2 apart.
    return makeOwnedInfo("LOFT_BOUNDED_POP_INPUT_" + std::to_string(profileIndex) + '_' + std::to_string(pointIndex),
                         localizedText("BoundedPointOnPathCommandInput", "LoftBoundedPOPInput"));
}

} // namespace Kv::Components

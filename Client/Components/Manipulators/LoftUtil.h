#pragma once

#include "Client/Components/Export.h"
#include "Platform/Framework/Adorner.h"
#include "Platform/Framework/Info.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <cstddef>
#include <vector>

namespace Kv::Components {

/// Previews that stay in the session's scene until they are removed or this list dies. A copy starts empty.
class KV_API SessionAdorners {
public:
    SessionAdorners() = default;
    SessionAdorners(const SessionAdorners&) {}
    SessionAdorners& operator=(const SessionAdorners&) = delete;
    ~SessionAdorners();

    /// Does nothing without a session.
    void add(const Ks::StrongRef<Adorner>& preview);

    friend void removeSessionAdorners(SessionAdorners& previews);

private:
    std::vector<Ks::StrongRef<Adorner>> m_previews;
};

/// Takes the previews out of the scene, and empties the list.
void removeSessionAdorners(SessionAdorners& previews);

/// The weight of every curve that the loft draws.
constexpr float kLoftLineWeight = 1.2f;

/// Picks one profile's points out of a flat list, in which point k of profile p stands at k * profileCount + p.
std::vector<ZaGePoint3d> pointsOfLoftProfile(const std::vector<ZaGePoint3d>& mappedPoints, std::size_t profileIndex,
                                             std::size_t profileCount);

/// Draws a red line from each point of a list to the next.
void adornPolylineThroughPoints(const std::vector<ZaGePoint3d>& points, SessionAdorners& previews);
void adornPolylinesThroughPointSets(const std::vector<std::vector<ZaGePoint3d>>& pointSets, SessionAdorners& previews);

/// New descriptions, which the input that takes one deletes.
Info* makeLoftProfilePOPInputInfo(std::size_t profileIndex);
Info* makeLoftBoundedPOPInputInfo(std::size_t pointIndex, std::size_t profileIndex);

} // namespace Kv::Components

#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/ManipulatorPlacementData.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <cstddef>
#include <vector>

namespace Kv::Components {

/// Stands where a loft has no profile or no point to name.
constexpr std::size_t kNoLoftIndex = static_cast<std::size_t>(-1);

/// The profiles of a loft and the points mapped on them, as the command supplies them.
struct KV_API LoftPOPManipulatorPlacementData : ManipulatorPlacementData {
    KV_DECLARE_INTERFACE

public:
    /// Only the points are stored.
    void onToJSON(Ks::JSONNode& node) const override;
    bool onFromJSON(const Ks::JSONNode& node) override;

    /// One to a profile. A profile that is a point needs one too, such as a segment of no length.
    std::vector<CurveChain> profileCurveChains;

    /// Point k of profile p of n stands at k * n + p. A profile that is a point repeats it for every k.
    std::vector<ZaGePoint3d> allMappedPoints;
};

/// One profile and its points, as the host of the mapping supplies them to the profile's handle.
struct KV_API LoftProfilePOPManipPlacementData : ManipulatorPlacementData {
    KV_DECLARE_INTERFACE

public:
    /// The curves are not stored.
    void onToJSON(Ks::JSONNode& node) const override;
    bool onFromJSON(const Ks::JSONNode& node) override;

    CurveChain profileCurveChain;
    std::vector<ZaGePoint3d> pointsOnProfile;
    std::size_t profileDataIndex = kNoLoftIndex;
    bool isPointProfile = false;
    bool bCreatePOPManipulators = false;
};

} // namespace Kv::Components

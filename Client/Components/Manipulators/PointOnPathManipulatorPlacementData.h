#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/ParameterValue.h"
#include "Platform/Framework/ManipulatorPlacementData.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <vector>

namespace Kv::Components {

/// The path of a point-on-path handle, and where on it the handle starts: at a point, at a normalised parameter or at
/// an arc length, whichever was set last.
struct KV_API PointOnPathManipulatorPlacementData : ManipulatorPlacementData {
    KV_DECLARE_INTERFACE

public:
    using ParameterValue = Ks::Parameters::ParameterValue<double>;

    static constexpr int kNoIndex = -1;
    static constexpr double kNotGiven = -1.0;

    /// The handle shares the curves with the caller; a pattern-distance handle may reverse them.
    void setCurveChain(const CurveChain& chain) { curveChain = chain; }
    void clearCurveChain() { curveChain.clear(); }

    /// The handle looks up the curve of the point itself: any `curveIndex` from 0 on will do.
    void setInitialPosition(const ZaGePoint3d& point, int curveIndex = 0);
    void setIntialPositionParameterValue(const ParameterValue& param);
    void setPositionToPathLength(const ParameterValue& length);

    bool getWantBillboard() const { return wantsBillboard; }
    void setWantBillboard(bool wanted) { wantsBillboard = wanted; }
    bool getShowDimension() const { return showDimension; }
    void setShowDimension(bool show) { showDimension = show; }
    bool getMoveHUD() const { return moveHUD; }
    void setMoveHUD(bool move) { moveHUD = move; }

    /// Only the start and the billboard flag are stored.
    void onToJSON(Ks::JSONNode& node) const override;
    bool onFromJSON(const Ks::JSONNode& node) override;

    CurveChain curveChain;
    ZaGePoint3d startPoint;
    int startPointCurveIndex = kNoIndex;
    ParameterValue initialParameterValue{kNotGiven};
    ParameterValue pathLength{kNotGiven};

    // These only travel from the command to the handle's companions.
    bool wantsBillboard = true;
    bool showDimension = false;
    bool moveHUD = false;
    std::vector<ZaGePoint3d> points;
};

} // namespace Kv::Components

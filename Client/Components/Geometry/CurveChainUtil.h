#pragma once

#include "Client/Components/Export.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <memory>
#include <vector>

namespace Kv::Components {

/// Measures and walks a chain of curves by arc length.
///
/// A "param" is normalised: 0.0 at the start of the chain and 1.0 at its end. Where curves meet, the first one holds
/// the point. Null entries are passed over, and outputs are written only on true. Nothing checks that the curves join
/// up.
class KV_API CurveChainUtil {
public:
    using PointLists = std::vector<std::vector<ZaGePoint3d>>;

    /// The arc length of a point that no curve holds.
    static constexpr double kNotOnChain = -1.0;

    CurveChainUtil() = delete;

    static double getTotalPathLength(const CurveChain& chain);

    /// Arc length from the start of the chain to `point`, or `kNotOnChain` when no curve comes within 0.001 of it.
    /// An empty chain answers 0.0.
    static double getPathLengthUptoPosition(const CurveChain& chain, const ZaGePoint3d& point);

    /// False when the chain has no length or does not hold the point.
    static bool getParamFromPosition(const CurveChain& chain, const ZaGePoint3d& point, double& param);

    /// False beyond the end. A negative `param` follows the first curve backwards.
    static bool getPositionFromParamValue(const CurveChain& chain, double param, ZaGePoint3d& point);

    /// The position in `chain`, null entries counted, of the curve that holds `param`. False beyond the end.
    static bool getCurveIndexFromParamValue(const CurveChain& chain, double param, int& index);

    /// False unless the first and the last entry are curves with ends.
    static bool getCurveChainStartAndEndPoint(const CurveChain& chain, ZaGePoint3d& start, ZaGePoint3d& end);

    /// Whether the last curve ends where the first begins, or neither has an end at all.
    static bool isClosedChain(const CurveChain& chain);

    /// The first curve of any of the chains that holds `point` within the global tolerance, and that curve's own
    /// parameter there.
    static bool getCurveParamFromPosition(const std::vector<CurveChain>& chains, const ZaGePoint3d& point,
                                          double& curveParam, std::shared_ptr<ZaGeCurve3d>& curve);

    /// Gives each curve those points of its own list that project between its ends; none when it has no list.
    static void filterPointsOnCurveChain(const CurveChain& chain, const PointLists& points, PointLists& filtered);
};

} // namespace Kv::Components

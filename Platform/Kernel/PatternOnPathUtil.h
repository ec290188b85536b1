#pragma once

#include "Platform/Geometry/ZaGeCurve3d.h"

namespace Ks::GMKInterface::PatternOnPathUtil {

/// The index of the curve that comes nearest to `point` (at a joint, the first), or -1 when there is none. With
/// `onPathOnly`, only a curve within `tol` of the point counts. `length` receives the arc length from the start of the
/// chain to the nearest point, and is left alone on -1. Null entries are passed over.
KS_API int findNearestCurveSpan(const CurveChain& chain, const ZaGePoint3d& point, const ZaGeTol& tol, double& length,
                                bool onPathOnly);

} // namespace Ks::GMKInterface::PatternOnPathUtil

/*
 * Projects the point onto each curve in turn and keeps the nearest, while summing the lengths of
 * the curves passed.
 */
#include "Platform/Kernel/PatternOnPathUtil.h"

#include <limits>

namespace Ks::GMKInterface::PatternOnPathUtil {

int findNearestCurveSpan(const CurveChain& chain, const ZaGePoint3d& point, const ZaGeTol& tol, double& length,
                         bool onPathOnly)
{
    int nearest = -1;
    double leastDistance = std::numeric_limits<double>::infinity();
    double lengthBefore = 0.0;
    for (int index = 0; index < std::ssize(chain); ++index) {
        const ZaGeCurve3d* curve = chain[index].get();
        if (!curve)
            continue;

        const double param = curve->closestParamTo(point);
        const double distance = curve->evalPoint(param).distanceTo(point);
        // A later curve has to win by more than the tolerance, so rounding at a joint cannot
        // displace the earlier one.
        const bool nearer = distance < leastDistance - ZaGeContext::gTol.equalPoint();
        if (nearer && (!onPathOnly || distance <= tol.equalPoint())) {
            nearest = index;
            leastDistance = distance;
            length = lengthBefore + curve->length(curve->interval().lowerBound(), param);
        }
        // Curves that lose count too: a hit 3 into the second curve, after a first of length 10,
        // gives 13.
        lengthBefore += curve->length();
    }
    return nearest;
}

} // namespace Ks::GMKInterface::PatternOnPathUtil

/*
 * Answers questions about a single curve by evaluating it at a parameter. Points are first
 * projected to a parameter with paramOf, so the tangent at a point and the range test work from
 * the projection.
 */
#include "Client/Components/Geometry/CurveUtil.h"

#include "Client/Components/Geometry/CurveMeasure.h"

#include <vector>

namespace Kv::Components {

using CurveMeasure::intervalOf;

bool CurveUtil::getCurveStartAndEndPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& start,
                                         ZaGePoint3d& end)
{
    return curve && curve->hasStartPoint(start) && curve->hasEndPoint(end);
}

bool CurveUtil::isClosed(const std::shared_ptr<ZaGeCurve3d>& curve)
{
    return curve && curve->isClosed(ZaGeContext::gTol);
}

bool CurveUtil::getCurveMidPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& midPoint)
{
    // A null curve gets a default interval, which is never consulted because the null test comes
    // first. For bounds 2 and 6 the curve is evaluated at parameter 4.
    const ZaGeInterval interval = curve ? intervalOf(*curve) : ZaGeInterval();
    if (!curve || !interval.isBounded())
        return false;
    double lower = 0.0;
    double upper = 0.0;
    interval.getBounds(lower, upper);
    midPoint = curve->evalPoint((lower + upper) * 0.5);
    return true;
}

ZaGeVector3d CurveUtil::getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, double param)
{
    constexpr int kFirstDerivativeOnly = 1;
    std::vector<ZaGeVector3d> derivatives;
    if (curve)
        curve->evalPoint(param, kFirstDerivativeOnly, derivatives);
    // Covers a null curve too, since the list then stays empty.
    if (derivatives.size() != kFirstDerivativeOnly)
        return ZaGeVector3d();
    const ZaGeVector3d& derivative = derivatives.front();
    // A derivative of zero length has no direction to normalise, so it is returned as it is.
    return derivative.isZeroLength(ZaGeContext::gTol) ? derivative : derivative.normal(ZaGeContext::gTol);
}

ZaGeVector3d CurveUtil::getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point)
{
    return curve ? getCurveTangent(curve, curve->paramOf(point, ZaGeContext::gTol)) : ZaGeVector3d();
}

bool CurveUtil::isPointOnParametricRangeOfCurve(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point)
{
    return curve && intervalOf(*curve).contains(curve->paramOf(point, ZaGeContext::gTol));
}

} // namespace Kv::Components

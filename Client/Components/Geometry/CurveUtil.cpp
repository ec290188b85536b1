#include "Client/Components/Geometry/CurveUtil.h"

namespace Kv::Components {

bool CurveUtil::getCurveStartAndEndPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& start,
                                         ZaGePoint3d& end)
{
    return curve && curve->hasStartPoint(start) && curve->hasEndPoint(end);
}

bool CurveUtil::isClosed(const std::shared_ptr<ZaGeCurve3d>& curve)
{
    return curve && curve->isClosed();
}

bool CurveUtil::getCurveMidPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& midPoint)
{
    if (!curve || !curve->interval().isBounded())
        return false;
    midPoint = curve->evalPoint((curve->interval().lowerBound() + curve->interval().upperBound()) * 0.5);
    return true;
}

ZaGeVector3d CurveUtil::getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, double param)
{
    return curve ? curve->evalDerivative(param).normal() : ZaGeVector3d();
}

ZaGeVector3d CurveUtil::getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point)
{
    return curve ? getCurveTangent(curve, curve->paramOf(point)) : ZaGeVector3d();
}

bool CurveUtil::isPointOnParametricRangeOfCurve(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point)
{
    return curve && curve->interval().contains(curve->paramOf(point));
}

} // namespace Kv::Components

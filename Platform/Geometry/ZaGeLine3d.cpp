/*
 * Holds a line or segment as an origin plus a step per unit of parameter, so evaluation, length
 * and projection are linear arithmetic on those two.
 */
#include "Platform/Geometry/ZaGeLine3d.h"

ZaGeLinearEnt3d::ZaGeLinearEnt3d(const ZaGePoint3d& origin, const ZaGeVector3d& step, const ZaGeInterval& interval)
    : ZaGeCurve3d(interval), m_origin(origin), m_step(step)
{}

bool ZaGeLinearEnt3d::isParallelTo(const ZaGeLinearEnt3d& other, const ZaGeTol& tol) const
{
    return direction().isParallelTo(other.direction(), tol);
}

bool ZaGeLinearEnt3d::isOn(const ZaGePlane& plane, const ZaGeTol& tol) const
{
    return plane.isOn(m_origin, tol) && direction().isPerpendicularTo(plane.normal(), tol);
}

double ZaGeLinearEnt3d::length(double fromParam, double toParam) const
{
    return std::abs(toParam - fromParam) * m_step.length();
}

double ZaGeLinearEnt3d::paramAtDistance(double datumParam, double distance) const
{
    // Dividing by a vanishing step would give an infinity or a NaN, so the datum is returned.
    return m_step.isZeroLength() ? datumParam : datumParam + distance / m_step.length();
}

ZaGeLinearEnt3d& ZaGeLinearEnt3d::transformBy(const ZaGeMatrix3d& matrix)
{
    m_origin.transformBy(matrix);
    m_step.transformBy(matrix);
    return *this;
}

double ZaGeLinearEnt3d::project(const ZaGePoint3d& point) const
{
    return m_step.isZeroLength() ? 0.0 : (point - m_origin).dotProduct(m_step) / m_step.dotProduct(m_step);
}

void ZaGeLinearEnt3d::mirrorParams(double boundSum)
{
    // The origin moves while the step still has its old direction: origin 0, step 2 and sum 1 give
    // origin 2 and step -2.
    m_origin = evalPoint(boundSum);
    m_step = -m_step;
}

std::vector<ZaGePoint3d> ZaGeLinearEnt3d::spanningPoints() const
{
    // Infinite bounds have no finite points, so parameters 0 and 1 stand in for them.
    const ZaGeInterval span = interval().isBounded() ? interval() : ZaGeInterval(0.0, 1.0);
    return {evalPoint(span.lowerBound()), evalPoint(span.upperBound())};
}

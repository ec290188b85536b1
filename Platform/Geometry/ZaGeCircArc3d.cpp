/*
 * Describes a circle by its centre, its radius and two axes in its plane, so that the point at an
 * angle is the centre plus the radius times (x cos + y sin). No normal is stored; it is the cross
 * product of the axes. Radial turns an angle into a direction and angleOf does the reverse, for
 * points off the circle as well.
 */
#include "Platform/Geometry/ZaGeCircArc3d.h"

#include <numbers>

namespace {
constexpr double kFullTurn = 2.0 * std::numbers::pi;
}

ZaGeCircArc3d::ZaGeCircArc3d(const ZaGePoint3d& center, const ZaGeVector3d& normal, const ZaGeVector3d& refVec,
                             double radius, double startAngle, double endAngle)
    : ZaGeCurve3d({startAngle, endAngle}),
      m_center(center),
      m_xAxis(refVec.normal()),
      m_yAxis(normal.crossProduct(m_xAxis).normal()),
      m_radius(radius)
{}

ZaGeCircArc3d::ZaGeCircArc3d(const ZaGePoint3d& center, const ZaGeVector3d& normal, const ZaGePoint3d& start,
                             const ZaGePoint3d& end)
    : ZaGeCircArc3d(center, normal, start - center, start.distanceTo(center), 0.0, kFullTurn)
{
    if (start != end) {
        const double angle = angleOf(end);
        // The angle comes from atan2, so a quarter turn clockwise arrives as -90 degrees and
        // becomes 270. An angle of zero, from an end farther out in the start's direction, becomes
        // a full turn.
        setInterval({0.0, angle > 0.0 ? angle : angle + kFullTurn});
    }
}

ZaGePoint3d ZaGeCircArc3d::evalPoint(double param) const
{
    return m_center + radial(param) * m_radius;
}

ZaGeVector3d ZaGeCircArc3d::evalDerivative(double param) const
{
    return (m_yAxis * std::cos(param) - m_xAxis * std::sin(param)) * m_radius;
}

double ZaGeCircArc3d::length(double fromParam, double toParam) const
{
    return std::abs(toParam - fromParam) * m_radius;
}

double ZaGeCircArc3d::paramAtDistance(double datumParam, double distance) const
{
    // With no radius, no distance can be travelled, so the datum is kept and the division avoided.
    return m_radius > 0.0 ? datumParam + distance / m_radius : datumParam;
}

bool ZaGeCircArc3d::isPlanar(ZaGePlane& plane, const ZaGeTol&) const
{
    plane = {evalPoint(interval().lowerBound()), m_xAxis.crossProduct(m_yAxis)};
    return true;
}

ZaGeCircArc3d& ZaGeCircArc3d::transformBy(const ZaGeMatrix3d& matrix)
{
    // Radius and interval stay as they are, which presumes a matrix that preserves lengths.
    m_center.transformBy(matrix);
    m_xAxis.transformBy(matrix);
    m_yAxis.transformBy(matrix);
    return *this;
}

double ZaGeCircArc3d::project(const ZaGePoint3d& point) const
{
    // Of all the angles of the point, the one nearest to the middle of the arc is inside it if any is.
    const double middle = interval().lowerBound() + interval().length() / 2.0;
    // For an arc from 270 to 450 degrees the middle is 360, so a point at 10 degrees gives 370,
    // which is inside.
    return middle + std::remainder(angleOf(point) - middle, kFullTurn);
}

void ZaGeCircArc3d::mirrorParams(double boundSum)
{
    // Afterwards angle t gives what boundSum - t gave before. The new x axis waits in a local
    // because the y axis is computed from the old one.
    const ZaGeVector3d xAxis = radial(boundSum);
    m_yAxis = m_xAxis * std::sin(boundSum) - m_yAxis * std::cos(boundSum);
    m_xAxis = xAxis;
}

std::vector<ZaGePoint3d> ZaGeCircArc3d::spanningPoints() const
{
    // Thirds, not halves: on a full circle the ends coincide, and the two inner points are still
    // needed to fix the plane.
    const double start = interval().lowerBound();
    const double third = interval().length() / 3.0;
    return {evalPoint(start), evalPoint(start + third), evalPoint(start + 2.0 * third),
            evalPoint(interval().upperBound())};
}

ZaGeVector3d ZaGeCircArc3d::radial(double angle) const
{
    return m_xAxis * std::cos(angle) + m_yAxis * std::sin(angle);
}

double ZaGeCircArc3d::angleOf(const ZaGePoint3d& point) const
{
    const ZaGeVector3d offset = point - m_center;
    return std::atan2(offset.dotProduct(m_yAxis), offset.dotProduct(m_xAxis));
}

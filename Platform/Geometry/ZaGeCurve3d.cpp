/*
 * Builds the behaviour that curves share out of what each kind supplies: evaluation, projection,
 * mirroring, copying and a few spanning points that stand for its shape. Tests for straightness
 * and flatness fit a line or plane to those points and then check them against the tolerance, so
 * they are as good as the points supplied. Output arguments are assigned only on success, except
 * that the list of derivatives is cleared first.
 */
#include "Platform/Geometry/ZaGeCurve3d.h"

#include "Platform/Geometry/ZaGeLine3d.h"

#include <algorithm>

namespace {

using Points = std::vector<ZaGePoint3d>;

/// The line from the first point through the one farthest from it.
ZaGeLine3d longestLine(const Points& points)
{
    // The list must not be empty.
    const ZaGePoint3d& first = points.front();
    return {first, std::ranges::max(points, {}, [&](const ZaGePoint3d& p) { return p.distanceTo(first); }) - first};
}

/// The way from the nearest point of `line` to the point that is farthest from the line.
ZaGeVector3d widestOffset(const Points& points, const ZaGeLine3d& line)
{
    const auto offset = [&](const ZaGePoint3d& p) { return p - line.evalPoint(line.paramOf(p)); };
    return offset(std::ranges::max(points, {}, [&](const ZaGePoint3d& p) { return offset(p).length(); }));
}

bool fitPlane(const Points& points, ZaGePlane& plane, const ZaGeTol& tol)
{
    const ZaGeLine3d line = longestLine(points);
    ZaGeVector3d across = widestOffset(points, line);
    // Points on one line fit many planes, so any direction across the line will do.
    if (across.length() <= tol.equalPoint())
        across = line.direction().perpVector();

    const ZaGeVector3d normal = line.direction().crossProduct(across.normal());
    // The Z axis steps in when the points give no direction at all, as when they all coincide. For
    // (0,0,0), (4,0,0) and (1,2,0) the line runs along x, the widest offset along y, and the
    // normal along z.
    const ZaGePlane fitted(points.front(), normal.isZeroLength() ? ZaGeVector3d::kZAxis : normal);
    if (!std::ranges::all_of(points, [&](const ZaGePoint3d& p) { return fitted.isOn(p, tol); }))
        return false;
    plane = fitted;
    return true;
}

} // namespace

ZaGePoint3d ZaGeCurve3d::evalPoint(double param, int count, std::vector<ZaGeVector3d>& derivatives) const
{
    derivatives.clear();
    if (count >= 1)
        derivatives.push_back(evalDerivative(param));
    return evalPoint(param);
}

bool ZaGeCurve3d::hasStartPoint(ZaGePoint3d& start) const
{
    if (m_interval.isBounded())
        start = evalPoint(m_interval.lowerBound());
    return m_interval.isBounded();
}

bool ZaGeCurve3d::hasEndPoint(ZaGePoint3d& end) const
{
    if (m_interval.isBounded())
        end = evalPoint(m_interval.upperBound());
    return m_interval.isBounded();
}

bool ZaGeCurve3d::isClosed(const ZaGeTol& tol) const
{
    ZaGePoint3d start;
    ZaGePoint3d end;
    // The ends are asked first, so an unbounded curve drops out before its length is needed. The
    // length test keeps a curve shorter than the tolerance from counting as closed.
    return hasStartPoint(start) && hasEndPoint(end) && start.isEqualTo(end, tol) && length() > tol.equalPoint();
}

double ZaGeCurve3d::paramOf(const ZaGePoint3d& point, const ZaGeTol& tol) const
{
    const double param = project(point);
    if (m_interval.isBounded()) {
        const ZaGePoint3d foot = evalPoint(param);
        // Snaps to an exact bound by comparing places, not parameters, since the tolerance is a
        // distance. On a closed curve both bounds match, and the lower one wins.
        for (const double bound : {m_interval.lowerBound(), m_interval.upperBound()}) {
            if (foot.isEqualTo(evalPoint(bound), tol))
                return bound;
        }
    }
    return param;
}

bool ZaGeCurve3d::isOn(const ZaGePoint3d& point, double& param, const ZaGeTol& tol) const
{
    const double closest = closestParamTo(point);
    if (!evalPoint(closest).isEqualTo(point, tol))
        return false;
    param = closest;
    return true;
}

bool ZaGeCurve3d::isOn(const ZaGePoint3d& point, const ZaGeTol& tol) const
{
    double param = 0.0;
    return isOn(point, param, tol);
}

bool ZaGeCurve3d::isLinear(ZaGeLine3d& line, const ZaGeTol& tol) const
{
    const Points points = spanningPoints();
    const ZaGeLine3d fitted = longestLine(points);
    // If even the widest offset is within tolerance, so are the others.
    if (widestOffset(points, fitted).length() > tol.equalPoint())
        return false;
    line = fitted;
    return true;
}

bool ZaGeCurve3d::isPlanar(ZaGePlane& plane, const ZaGeTol& tol) const
{
    return fitPlane(spanningPoints(), plane, tol);
}

bool ZaGeCurve3d::isCoplanarWith(const ZaGeCurve3d& other, ZaGePlane& plane, const ZaGeTol& tol) const
{
    Points points = spanningPoints();
    // Both curves' points go into a single fit, so two curves that are each flat in different
    // planes fail.
    std::ranges::copy(other.spanningPoints(), std::back_inserter(points));
    return fitPlane(points, plane, tol);
}

ZaGeCurve3d& ZaGeCurve3d::reverseParam()
{
    // Mirroring about the sum of the bounds maps the interval onto itself: from 2 to 5 the sum is
    // 7, so 2 and 5 trade places and the interval needs no change.
    mirrorParams(m_interval.isBounded() ? m_interval.lowerBound() + m_interval.upperBound() : 0.0);
    return *this;
}

ZaGeCurve3d::SplitCurves ZaGeCurve3d::getSplitCurves(double param) const
{
    // A cut at an end or outside yields two null curves, so neither part is ever empty.
    const bool inside = m_interval.lowerBound() < param && param < m_interval.upperBound();
    if (!inside || !m_interval.isBounded())
        return {};

    // The parts are copies with narrower intervals and keep the parameters of this curve: 0 to 10
    // cut at 4 gives 0 to 4 and 4 to 10.
    SplitCurves parts{copy(), copy()};
    parts.before->setInterval({m_interval.lowerBound(), param});
    parts.after->setInterval({param, m_interval.upperBound()});
    return parts;
}

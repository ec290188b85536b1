#pragma once

#include "Platform/Geometry/ZaGeInterval.h"
#include "Platform/Geometry/ZaGeMatrix3d.h"
#include "Platform/Geometry/ZaGePlane.h"

#include <memory>
#include <vector>

class ZaGeLine3d;

namespace ZaGe {
enum EntityId { kLine3d, kLineSeg3d, kCircArc3d, kEllipArc3d, kNurbCurve3d };
}

/// A curve in space, which runs from the lower to the upper bound of its parameter interval.
///
/// Outside the interval a curve goes on: a line as a line, an arc along its circle, any other along its end tangent.
/// Lengths are exact to the global point tolerance. Copying, reversing, moving and measuring a whole curve are cheap.
class KS_API ZaGeCurve3d {
public:
    virtual ~ZaGeCurve3d() = default;

    virtual ZaGe::EntityId type() const = 0;
    bool isKindOf(ZaGe::EntityId kind) const { return type() == kind; }

    virtual std::unique_ptr<ZaGeCurve3d> copy() const = 0;

    const ZaGeInterval& interval() const { return m_interval; }

    /// Gives `interval` the bounds of the curve's interval; it keeps its own tolerance.
    void getInterval(ZaGeInterval& interval) const { interval.setBounds(m_interval); }

    virtual ZaGePoint3d evalPoint(double param) const = 0;

    /// The point at `param`, and in `derivatives` the first, second and further derivatives, `count` of them where the
    /// curve has them. This platform evaluates the first derivative only.
    ZaGePoint3d evalPoint(double param, int count, std::vector<ZaGeVector3d>& derivatives) const;

    /// The first derivative, which is not of unit length.
    virtual ZaGeVector3d evalDerivative(double param) const = 0;

    /// Every curve but an unbounded line has both ends. The point is written only when there is one.
    bool hasStartPoint(ZaGePoint3d& start) const;
    bool hasEndPoint(ZaGePoint3d& end) const;

    /// Whether the curve goes somewhere and returns to its start.
    bool isClosed(const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// The arc length between two parameters, given in either order.
    virtual double length(double fromParam, double toParam) const = 0;
    double length() const { return length(m_interval.lowerBound(), m_interval.upperBound()); }

    /// The same to within `tolerance`, which every curve of this platform meets down to the global point tolerance.
    double length(double fromParam, double toParam, double /*tolerance*/) const { return length(fromParam, toParam); }

    /// The parameter that lies the arc length `length` after `datumParam`, or before it unless `forward`; a negative
    /// length leads the other way. Within `tolerance`, as for `length`.
    double paramAtLength(double datumParam, double length, bool forward, double /*tolerance*/) const
    {
        return paramAtDistance(datumParam, forward ? length : -length);
    }

    /// The parameter of the projection of `point`, which is outside the interval when the point lies beyond an end.
    /// Within the tolerance of an end it is exactly that bound; on the joint of a closed curve, the lower one.
    double paramOf(const ZaGePoint3d& point, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// The parameter, within the interval, at which the curve comes nearest to `point`.
    double closestParamTo(const ZaGePoint3d& point) const { return m_interval.clamp(paramOf(point)); }

    /// Whether `point` lies on the curve. If so, `param` receives its parameter, which is within the interval.
    bool isOn(const ZaGePoint3d& point, double& param, const ZaGeTol& tol = ZaGeContext::gTol) const;
    bool isOn(const ZaGePoint3d& point, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// Whether the curve is straight. If so, `line` receives its line, directed as the curve is.
    bool isLinear(ZaGeLine3d& line, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// Whether the curve lies in a plane. If so, `plane` receives it; for a straight curve, one of the many.
    virtual bool isPlanar(ZaGePlane& plane, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// Whether one plane holds both curves. If so, `plane` receives it.
    bool isCoplanarWith(const ZaGeCurve3d& other, ZaGePlane& plane, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// Makes the curve run the other way over the same interval.
    ZaGeCurve3d& reverseParam();

    virtual ZaGeCurve3d& transformBy(const ZaGeMatrix3d& matrix) = 0;

    struct SplitCurves {
        std::unique_ptr<ZaGeCurve3d> before;
        std::unique_ptr<ZaGeCurve3d> after;
    };

    /// The parts on either side of `param`. Both are null unless it lies strictly inside a bounded interval.
    SplitCurves getSplitCurves(double param) const;

protected:
    explicit ZaGeCurve3d(const ZaGeInterval& interval) : m_interval(interval) {}
    ZaGeCurve3d(const ZaGeCurve3d&) = default;
    ZaGeCurve3d& operator=(const ZaGeCurve3d&) = default;

    void setInterval(const ZaGeInterval& interval) { m_interval = interval; }

private:
    /// The parameter that lies the arc length `distance` after `datumParam`, or before it when that is negative.
    virtual double paramAtDistance(double datumParam, double distance) const = 0;

    /// `paramOf`, without its rule for the ends.
    virtual double project(const ZaGePoint3d& point) const = 0;

    /// Puts at each parameter t the point that was at `boundSum` - t.
    virtual void mirrorParams(double boundSum) = 0;

    /// Points of the curve, from its start on, such that a line or a plane that holds them holds the curve.
    virtual std::vector<ZaGePoint3d> spanningPoints() const = 0;

    ZaGeInterval m_interval;
};

/// Curves in path order, each running in the direction of the path.
using CurveChain = std::vector<std::shared_ptr<ZaGeCurve3d>>;

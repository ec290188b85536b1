#pragma once

#include "Platform/Geometry/ZaGeCurve3d.h"

/// A circle or an arc of one. The parameter is the angle from a reference direction, right-handed about the normal.
class KS_API ZaGeCircArc3d final : public ZaGeCurve3d {
public:
    /// The arc between two angles, at most a full turn apart, from `refVec`, which lies in the plane of the arc.
    ZaGeCircArc3d(const ZaGePoint3d& center, const ZaGeVector3d& normal, const ZaGeVector3d& refVec, double radius,
                  double startAngle, double endAngle);

    /// The arc from `start` to the direction of `end`; the full circle when the two are one point.
    ZaGeCircArc3d(const ZaGePoint3d& center, const ZaGeVector3d& normal, const ZaGePoint3d& start,
                  const ZaGePoint3d& end);

    ZaGe::EntityId type() const override { return ZaGe::kCircArc3d; }
    std::unique_ptr<ZaGeCurve3d> copy() const override { return std::make_unique<ZaGeCircArc3d>(*this); }
    ZaGePoint3d evalPoint(double param) const override;
    using ZaGeCurve3d::evalPoint;
    ZaGeVector3d evalDerivative(double param) const override;
    double length(double fromParam, double toParam) const override;
    using ZaGeCurve3d::length;
    bool isPlanar(ZaGePlane& plane, const ZaGeTol& tol = ZaGeContext::gTol) const override;
    ZaGeCircArc3d& transformBy(const ZaGeMatrix3d& matrix) override;

private:
    double paramAtDistance(double datumParam, double distance) const override;
    double project(const ZaGePoint3d& point) const override;
    void mirrorParams(double boundSum) override;
    std::vector<ZaGePoint3d> spanningPoints() const override;

    ZaGeVector3d radial(double angle) const;
    double angleOf(const ZaGePoint3d& point) const;

    ZaGePoint3d m_center;
    ZaGeVector3d m_xAxis;
    ZaGeVector3d m_yAxis;
    double m_radius;
};

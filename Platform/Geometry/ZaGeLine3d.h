#pragma once

#include "Platform/Geometry/ZaGeCurve3d.h"

/// What lines and line segments have in common.
class KS_API ZaGeLinearEnt3d : public ZaGeCurve3d {
public:
    const ZaGePoint3d& pointOnLine() const { return m_origin; }

    /// A unit vector, or the zero vector for a segment without length.
    ZaGeVector3d direction() const { return m_step.normal(); }

    bool isParallelTo(const ZaGeLinearEnt3d& other, const ZaGeTol& tol = ZaGeContext::gTol) const;

    /// Whether the line lies in `plane`.
    bool isOn(const ZaGePlane& plane, const ZaGeTol& tol = ZaGeContext::gTol) const;
    using ZaGeCurve3d::isOn;

    ZaGePoint3d evalPoint(double param) const override { return m_origin + m_step * param; }

    using ZaGeCurve3d::evalPoint;
    ZaGeVector3d evalDerivative(double) const override { return m_step; }
    double length(double fromParam, double toParam) const override;
    using ZaGeCurve3d::length;
    ZaGeLinearEnt3d& transformBy(const ZaGeMatrix3d& matrix) override;

protected:
    ZaGeLinearEnt3d(const ZaGePoint3d& origin, const ZaGeVector3d& step, const ZaGeInterval& interval);

private:
    double paramAtDistance(double datumParam, double distance) const override;
    double project(const ZaGePoint3d& point) const override;
    void mirrorParams(double boundSum) override;
    std::vector<ZaGePoint3d> spanningPoints() const override;

    ZaGePoint3d m_origin;
    ZaGeVector3d m_step;
};

/// An unbounded line, with arc length as its parameter. The default is the X axis.
class KS_API ZaGeLine3d final : public ZaGeLinearEnt3d {
public:
    ZaGeLine3d() : ZaGeLine3d(ZaGePoint3d::kOrigin, ZaGeVector3d::kXAxis) {}
    ZaGeLine3d(const ZaGePoint3d& point, const ZaGeVector3d& along) : ZaGeLinearEnt3d(point, along.normal(), {}) {}

    ZaGe::EntityId type() const override { return ZaGe::kLine3d; }
    std::unique_ptr<ZaGeCurve3d> copy() const override { return std::make_unique<ZaGeLine3d>(*this); }
};

#pragma once

#include "Platform/Geometry/ZaGeCurve3d.h"

namespace Ks::Occt {
class MeasuredCurve;
}

/// A curve whose length has no closed form. Its shape is measured once and shared by all copies, each of which has
/// a placement, a direction and an interval of its own.
class KS_API ZaGeFreeformCurve3d : public ZaGeCurve3d {
public:
    explicit ZaGeFreeformCurve3d(std::shared_ptr<const Ks::Occt::MeasuredCurve> shape);

    ZaGePoint3d evalPoint(double param) const override;

    using ZaGeCurve3d::evalPoint;
    ZaGeVector3d evalDerivative(double param) const override;
    double length(double fromParam, double toParam) const override;
    using ZaGeCurve3d::length;
    ZaGeFreeformCurve3d& transformBy(const ZaGeMatrix3d& matrix) override;

private:
    double paramAtDistance(double datumParam, double distance) const override;
    double project(const ZaGePoint3d& point) const override;
    void mirrorParams(double boundSum) override;
    std::vector<ZaGePoint3d> spanningPoints() const override;

    double toShapeParam(double param) const { return m_offset + m_sense * param; }
    double fromShapeParam(double shapeParam) const { return m_sense * (shapeParam - m_offset); }
    ZaGeInterval shapeInterval() const;

    std::shared_ptr<const Ks::Occt::MeasuredCurve> m_shape;
    ZaGeMatrix3d m_placement;
    double m_offset = 0.0;
    double m_sense = 1.0; ///< -1 while the curve runs against its shape.
};

/// An ellipse or an arc of one.
class KS_API ZaGeEllipArc3d final : public ZaGeFreeformCurve3d {
public:
    using ZaGeFreeformCurve3d::ZaGeFreeformCurve3d;

    ZaGe::EntityId type() const override { return ZaGe::kEllipArc3d; }
    std::unique_ptr<ZaGeCurve3d> copy() const override { return std::make_unique<ZaGeEllipArc3d>(*this); }
};

#pragma once

#include "Platform/Geometry/ZaGeFreeformCurve3d.h"

/// A spline.
class KS_API ZaGeNurbCurve3d final : public ZaGeFreeformCurve3d {
public:
    using ZaGeFreeformCurve3d::ZaGeFreeformCurve3d;

    /// The smooth curve through `points`; null when there are fewer than two or when neighbours coincide.
    static std::unique_ptr<ZaGeNurbCurve3d> interpolate(const std::vector<ZaGePoint3d>& points);

    /// Cuts off what lies outside two parameters. The rest keeps its parameters.
    ZaGeNurbCurve3d& hardTrimByParams(double fromParam, double toParam);

    ZaGe::EntityId type() const override { return ZaGe::kNurbCurve3d; }
    std::unique_ptr<ZaGeCurve3d> copy() const override { return std::make_unique<ZaGeNurbCurve3d>(*this); }
};

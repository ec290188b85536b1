#pragma once

#include "Platform/Geometry/ZaGeLine3d.h"

/// The straight way between two points, made with the parameters 0 to 1.
class KS_API ZaGeLineSeg3d final : public ZaGeLinearEnt3d {
public:
    ZaGeLineSeg3d(const ZaGePoint3d& start, const ZaGePoint3d& end) : ZaGeLinearEnt3d(start, end - start, {0.0, 1.0}) {}

    ZaGe::EntityId type() const override { return ZaGe::kLineSeg3d; }
    std::unique_ptr<ZaGeCurve3d> copy() const override { return std::make_unique<ZaGeLineSeg3d>(*this); }
};

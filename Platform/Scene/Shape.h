#pragma once

#include "Platform/Geometry/Mesh.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <memory>
#include <variant>

namespace Ks::Scene {

struct Curve {
    std::shared_ptr<const ZaGeCurve3d> curve;
};

/// A dot.
struct Marker {
    ZaGePoint3d center;
    double radius = 1.0;
};

struct Cylinder {
    ZaGePoint3d start;
    ZaGeVector3d direction;
    double length = 0.0;
    double radius = 0.0;
};

/// What a geometry node draws.
using Shape = std::variant<Mesh, Curve, Marker, Cylinder>;

} // namespace Ks::Scene

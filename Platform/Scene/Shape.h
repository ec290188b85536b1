#pragma once

#include "Platform/Core/Export.h"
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

namespace Objects {
using Ks::EPrimitiveType;
}

namespace Devices {
struct KS_API ISimpleMesh {
    /// The first `indexCount` of the indices are taken.
    static Mesh make(Objects::EPrimitiveType primitive, std::vector<Point3f> vertices, std::vector<Vector3f> normals,
                     std::vector<Float2> textureCoordinates, const std::vector<std::uint32_t>& indices,
                     std::size_t indexCount);
};
} // namespace Devices

} // namespace Ks::Scene

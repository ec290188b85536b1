#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

namespace Ks {

/// A box along the coordinate axes.
struct BBox {
    ZaGePoint3d min;
    ZaGePoint3d max;

    /// The radius of the sphere through the corners.
    double radius() const { return min.distanceTo(max) / 2.0; }
};

} // namespace Ks

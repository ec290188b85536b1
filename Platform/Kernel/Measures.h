#pragma once

#include "Platform/Geometry/BBox.h"
#include "Platform/Geometry/ZaGePoint2d.h"
#include "Platform/Kernel/Entity.h"

// Sizes of entities and places on them. A query that answers false, as each does for null, leaves its output alone.
namespace Ks::GMKInterface {

enum class EBoxStrategy {
    Tight = 0, ///< The smallest box.
    Quick = 1, ///< Some box that holds the entity.
};

/// A null entity has the box of the origin.
KS_API BBox entityBox(const ENTITY* entity, EBoxStrategy strategy);

struct MassProperties {
    double volume = 0.0; ///< Of the solids; a sheet has none.
    double area = 0.0;
};

KS_API MassProperties getMassProperties(const BODY* body);

/// The centre of a body's volume; failing that, of its area; failing that, of its edges.
KS_API bool getCenterOfGravityOfBody(const BODY* body, ZaGePoint3d& center, double relativeAccuracy);

/// A point inside the face: the middle of its parameter range, if that belongs to it.
KS_API bool getFacePoint(const FACE* face, ZaGePoint3d& point);

KS_API bool isFaceSpline(const FACE* face);

/// Where the surface of a spline face comes nearest to `point`. U and V each run from 0 to 1 across the surface.
KS_API bool getUVOnSplineFromPoint(const FACE* face, const ZaGePoint3d& point, ZaGePoint2d& uv);

} // namespace Ks::GMKInterface

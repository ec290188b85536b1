/*
 * Keeps places distinct from vectors: subtracting two points gives a vector, and only a vector can
 * be added to a point.
 */
#pragma once

#include "Platform/Geometry/ZaGeVector3d.h"

/// A place in space.
class KS_API ZaGePoint3d {
public:
    constexpr ZaGePoint3d() = default;
    constexpr ZaGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    static const ZaGePoint3d kOrigin;

    constexpr ZaGePoint3d operator+(const ZaGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr ZaGePoint3d operator-(const ZaGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr ZaGeVector3d operator-(const ZaGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr ZaGeVector3d asVector() const { return {x, y, z}; }

    double distanceTo(const ZaGePoint3d& p) const { return (*this - p).length(); }

    bool isEqualTo(const ZaGePoint3d& p, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    // Equality within a tolerance is not transitive: at 1e-10, points at 0 and 0.8e-10 match, as
    // do 0.8e-10 and 1.6e-10, but 0 and 1.6e-10 do not.
    bool operator==(const ZaGePoint3d& p) const { return isEqualTo(p); }

    ZaGePoint3d& transformBy(const ZaGeMatrix3d& matrix);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

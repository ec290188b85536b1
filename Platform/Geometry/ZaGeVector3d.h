#pragma once

#include "Platform/Core/Export.h"
#include "Platform/Geometry/ZaGeTol.h"

#include <cmath>

class ZaGeMatrix3d;

/// A direction and a length in space.
class KS_API ZaGeVector3d {
public:
    constexpr ZaGeVector3d() = default;
    constexpr ZaGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    static const ZaGeVector3d kXAxis;
    static const ZaGeVector3d kYAxis;
    static const ZaGeVector3d kZAxis;

    constexpr ZaGeVector3d operator+(const ZaGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr ZaGeVector3d operator-(const ZaGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr ZaGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr ZaGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr ZaGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr ZaGeVector3d operator*(double factor, const ZaGeVector3d& v) { return v * factor; }

    constexpr double dotProduct(const ZaGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr ZaGeVector3d crossProduct(const ZaGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    double length() const { return std::sqrt(dotProduct(*this)); }
    bool isZeroLength(const ZaGeTol& tol = ZaGeContext::gTol) const { return length() <= tol.equalVector(); }

    /// The unit vector of this direction. A vector of zero length stays as it is.
    ZaGeVector3d normal(const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return isZeroLength(tol) ? *this : *this / length();
    }

    /// Some unit vector at a right angle to this one.
    ZaGeVector3d perpVector() const { return crossProduct(std::abs(x) < std::abs(y) ? kXAxis : kYAxis).normal(); }

    /// The angle between the two directions, from 0 to pi.
    double angleTo(const ZaGeVector3d& v) const { return std::atan2(crossProduct(v).length(), dotProduct(v)); }

    /// Opposite directions are parallel too.
    bool isParallelTo(const ZaGeVector3d& v, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return normal(tol).crossProduct(v.normal(tol)).isZeroLength(tol);
    }
    bool isPerpendicularTo(const ZaGeVector3d& v, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return std::abs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
    }

    bool isEqualTo(const ZaGeVector3d& v, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return (*this - v).isZeroLength(tol);
    }
    bool operator==(const ZaGeVector3d& v) const { return isEqualTo(v); }

    /// Turns the vector; the translation of `matrix` does not concern it.
    ZaGeVector3d& transformBy(const ZaGeMatrix3d& matrix);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

/// An unbounded plane. The default is the XY plane.
class ZaGePlane {
public:
    ZaGePlane() = default;
    ZaGePlane(const ZaGePoint3d& point, const ZaGeVector3d& normal) : m_point(point), m_normal(normal.normal()) {}

    const ZaGeVector3d& normal() const { return m_normal; }

    double signedDistanceTo(const ZaGePoint3d& point) const { return (point - m_point).dotProduct(m_normal); }

    bool isOn(const ZaGePoint3d& point, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return std::abs(signedDistanceTo(point)) <= tol.equalPoint();
    }

    /// Whether the two are one plane, whichever way their normals point.
    bool isCoplanarTo(const ZaGePlane& other, const ZaGeTol& tol = ZaGeContext::gTol) const
    {
        return m_normal.isParallelTo(other.m_normal, tol) && isOn(other.m_point, tol);
    }

private:
    ZaGePoint3d m_point;
    ZaGeVector3d m_normal{0.0, 0.0, 1.0};
};

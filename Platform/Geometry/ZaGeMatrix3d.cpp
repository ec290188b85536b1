/*
 * Builds, inverts and chains rigid motions, each held as the images of the three axes and of the
 * origin. The inverse relies on those axes staying orthonormal.
 */
#include "Platform/Geometry/ZaGeMatrix3d.h"

constinit const ZaGeMatrix3d ZaGeMatrix3d::kIdentity{};

ZaGeMatrix3d& ZaGeMatrix3d::setToTranslation(const ZaGeVector3d& offset)
{
    *this = kIdentity;
    m_origin = ZaGePoint3d::kOrigin + offset;
    return *this;
}

ZaGeMatrix3d& ZaGeMatrix3d::setToRotation(double angle, const ZaGeVector3d& axis, const ZaGePoint3d& center)
{
    if (axis.isZeroLength())
        return *this = kIdentity;

    // The part of v along the axis stays, and the rest turns in the plane across it.
    const auto turned = [angle, unitAxis = axis.normal()](const ZaGeVector3d& v) {
        const ZaGeVector3d along = unitAxis * unitAxis.dotProduct(v);
        return along + (v - along) * std::cos(angle) + unitAxis.crossProduct(v) * std::sin(angle);
    };
    m_xAxis = turned(ZaGeVector3d::kXAxis);
    m_yAxis = turned(ZaGeVector3d::kYAxis);
    m_zAxis = turned(ZaGeVector3d::kZAxis);
    // This keeps the center fixed. A quarter turn about Z through (1, 0, 0) turns the center to
    // (0, 1, 0), so the origin goes to (1, -1, 0).
    m_origin = center - turned(center.asVector());
    return *this;
}

ZaGeMatrix3d ZaGeMatrix3d::inverse() const
{
    // The inverse of a rotation is its transpose.
    ZaGeMatrix3d result;
    result.m_xAxis = {m_xAxis.x, m_yAxis.x, m_zAxis.x};
    result.m_yAxis = {m_xAxis.y, m_yAxis.y, m_zAxis.y};
    result.m_zAxis = {m_xAxis.z, m_yAxis.z, m_zAxis.z};
    // Needs the transposed axes set above, since the translation is undone in the turned frame.
    result.m_origin = ZaGePoint3d::kOrigin - result * translation();
    return result;
}

ZaGeMatrix3d ZaGeMatrix3d::operator*(const ZaGeMatrix3d& first) const
{
    ZaGeMatrix3d result;
    result.m_xAxis = *this * first.m_xAxis;
    result.m_yAxis = *this * first.m_yAxis;
    result.m_zAxis = *this * first.m_zAxis;
    result.m_origin = *this * first.m_origin;
    return result;
}

#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

/// A rigid motion of space: a rotation, then a translation. The default is the identity.
class KS_API ZaGeMatrix3d {
public:
    static const ZaGeMatrix3d kIdentity;

    ZaGeMatrix3d& setToTranslation(const ZaGeVector3d& offset);

    /// A right-handed turn by `angle` radians about the line through `center` along `axis`.
    ZaGeMatrix3d& setToRotation(double angle, const ZaGeVector3d& axis, const ZaGePoint3d& center = {});

    ZaGeMatrix3d inverse() const;

    /// The motion that applies `first`, then this one.
    ZaGeMatrix3d operator*(const ZaGeMatrix3d& first) const;
    ZaGeVector3d operator*(const ZaGeVector3d& v) const { return m_xAxis * v.x + m_yAxis * v.y + m_zAxis * v.z; }
    ZaGePoint3d operator*(const ZaGePoint3d& p) const { return m_origin + *this * p.asVector(); }

    ZaGeVector3d translation() const { return m_origin.asVector(); }

    /// Equal within the global tolerance.
    bool operator==(const ZaGeMatrix3d&) const = default;

private:
    // Where the motion takes the axes and the origin.
    ZaGeVector3d m_xAxis{1.0, 0.0, 0.0};
    ZaGeVector3d m_yAxis{0.0, 1.0, 0.0};
    ZaGeVector3d m_zAxis{0.0, 0.0, 1.0};
    ZaGePoint3d m_origin;
};

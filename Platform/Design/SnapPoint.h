#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

namespace Ks {

/// What a snap point is a point of.
enum class ESnapPointType {
    Vertex = 1,
    ArcCenter = 2,
    EdgeMiddle = 3,
    ArcMiddle = 4,
    FaceCenter = 6,
    ProfileCenter = 7,
    AxisMiddle = 18,
    SketchCurveMiddle = 24,
    SketchArcCenter = 25,
    Cursor = 27,
};

/// A place on the model that the cursor snaps to.
class SnapPoint {
public:
    SnapPoint(ESnapPointType type, const ZaGePoint3d& position) : m_type(type), m_position(position) {}

    ESnapPointType snapPointType() const { return m_type; }
    const ZaGePoint3d& position() const { return m_position; }

private:
    ESnapPointType m_type;
    ZaGePoint3d m_position;
};

} // namespace Ks

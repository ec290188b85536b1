#pragma once

#include "Platform/Data/VisibilityToggle.h"
#include "Platform/Design/Children.h"
#include "Platform/Design/SketchGeometry.h"
#include "Platform/Geometry/PointIndex.h"

namespace Ks::Geometry {

/// Where a sketch lies in its component.
class CoordinateSystem {
public:
    explicit CoordinateSystem(const ZaGeMatrix3d& transform) : m_transform(transform) {}

    /// From the sketch's coordinates to the component's.
    const ZaGeMatrix3d& transform() const { return m_transform; }

private:
    ZaGeMatrix3d m_transform;
};

/// A drawing of curves and points, named `Curve1`, `Point1` and so on. Curves that end at one place, to the kernel's
/// resolution, share the point there.
class KS_API Sketch : public Entity, public ILogicalSelectionSource, public CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<Sketch> make(std::wstring name, const ZaGeMatrix3d& transform);

    const CoordinateSystem& coordinateSystem() const { return m_coordinateSystem; }

    Curve3D* addCurve(const ZaGeCurve3d& geometry, bool construction = false);

    /// The point at `position`, which is made when there is none yet.
    Point3D* addPoint(const ZaGePoint3d& position);

    /// In order of addition. The points include the ends of the curves.
    std::vector<Curve3D*> curves() const { return childrenOfType<Curve3D>(*this); }
    std::vector<Point3D*> points() const { return childrenOfType<Point3D>(*this); }

    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

protected:
    Sketch(std::wstring name, const ZaGeMatrix3d& transform) : Entity(std::move(name)), m_coordinateSystem(transform) {}

private:
    CoordinateSystem m_coordinateSystem;
    ChildNamer m_namer;
    PointIndex<StrongRef<Point3D>> m_points;
};

} // namespace Ks::Geometry

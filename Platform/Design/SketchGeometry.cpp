/*
 * Implements the points and curves of a sketch and the links between them. A curve holds its end
 * points by strong reference, while a point lists its curves by plain pointer, so connect and
 * onDeleted must keep the two sides in step.
 */
#include "Platform/Design/SketchGeometry.h"

#include "Platform/Design/SketchSelections.h"

namespace Ks::Geometry {

KS_DEFINE_INTERFACE(Ks::Geometry::Geometry3D, Entity, ILogicalSelectionSource)
KS_DEFINE_INTERFACE(Ks::Geometry::Point3D, Geometry3D)
KS_DEFINE_INTERFACE(Ks::Geometry::Curve3D, Geometry3D)

Sketch* Geometry3D::sketch() const
{
    return isAlive() ? interfaceCast<Sketch>(parent()) : nullptr;
}

StrongRefCreator<Point3D> Point3D::make(std::wstring name, const ZaGePoint3d& position)
{
    return new Point3D(std::move(name), position);
}

StrongRef<LogicalSelection> Point3D::onCreateLogicalSelection(const ObjectPath& path)
{
    return SketchPointSelection::make(path);
}

StrongRefCreator<Curve3D> Curve3D::make(std::wstring name, const ZaGeCurve3d& geometry, bool construction)
{
    return new Curve3D(std::move(name), geometry, construction);
}

// The curve keeps its own copy, so the caller's geometry may be a temporary.
Curve3D::Curve3D(std::wstring name, const ZaGeCurve3d& geometry, bool construction)
    : Geometry3D(std::move(name)), m_geometry(geometry.copy()), m_construction(construction)
{}

StrongRef<LogicalSelection> Curve3D::onCreateLogicalSelection(const ObjectPath& path)
{
    return SketchCurveSelection::make(path, this);
}

void Curve3D::connect(Point3D& startPoint, Point3D& endPoint)
{
    m_startPoint = &startPoint;
    m_endPoint = &endPoint;
    // Both ends must be distinct points, which addCurve ensures by its test for closed curves;
    // otherwise this curve would be listed twice.
    for (Point3D* point : {&startPoint, &endPoint})
        point->m_curveUses.m_curves.push_back(this);
}

void Curve3D::onDeleted()
{
    if (!hasEndPoints())
        return;
    // Without this the points, which may outlive the curve, would keep dangling pointers to it.
    for (Point3D* point : {startPoint(), endPoint()})
        std::erase(point->m_curveUses.m_curves, this);
}

} // namespace Ks::Geometry

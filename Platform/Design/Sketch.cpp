/*
 * Adds curves and points to a sketch so that curves meeting at one place share a point. addCurve
 * passes both ends of an open curve to addPoint, which searches the point index before it makes
 * anything new.
 */
#include "Platform/Design/Sketch.h"

#include "Platform/Design/SketchSelections.h"
#include "Platform/Kernel/Topology.h"

namespace Ks::Geometry {
namespace {

constexpr ZaGeTol kSharingTol(GMKInterface::getResabs(), ZaGeContext::gTol.equalVector());

} // namespace

KS_DEFINE_INTERFACE(Ks::Geometry::Sketch, Entity, ILogicalSelectionSource, CommonData::IVisibilityToggle)

StrongRefCreator<Sketch> Sketch::make(std::wstring name, const ZaGeMatrix3d& transform)
{
    return new Sketch(std::move(name), transform);
}

Curve3D* Sketch::addCurve(const ZaGeCurve3d& geometry, bool construction)
{
    Curve3D* curve = addChild(Curve3D::make(m_namer.next(*this, L"Curve"), geometry, construction));
    ZaGePoint3d start;
    ZaGePoint3d end;
    // Unbounded and closed curves stop here and stay without end points.
    if (geometry.hasStartPoint(start) && geometry.hasEndPoint(end) && !start.isEqualTo(end, kSharingTol)) {
        // The start goes first and so gets the lower number. A first line makes Point1 and Point2;
        // a curve starting at its end reuses Point2 and adds Point3.
        Point3D* startPoint = addPoint(start);
        curve->connect(*startPoint, *addPoint(end));
    }
    return curve;
}

Point3D* Sketch::addPoint(const ZaGePoint3d& position)
{
    for (const StrongRef<Point3D>& point : m_points.around(position, kSharingTol.equalPoint())) {
        // The index is never purged and still holds deleted points, so a hit must be alive to be
        // reused.
        if (point->isAlive() && point->position().isEqualTo(position, kSharingTol))
            return point.get();
    }
    Point3D* point = addChild(Point3D::make(m_namer.next(*this, L"Point"), position));
    m_points.add(position, point);
    return point;
}

StrongRef<LogicalSelection> Sketch::onCreateLogicalSelection(const ObjectPath& path)
{
    return SketchSelection::make(path);
}

} // namespace Ks::Geometry

#include "Platform/Design/Sketch.h"

#include "Platform/Design/SketchSelections.h"
#include "Platform/Kernel/Topology.h"

namespace Ks::Geometry {
namespace {

constexpr ZaGeTol kSharingTol(GMKInterface::getResabs(), ZaGeContext::gTol.equalVector());

/// Points are sorted along this axis. It is oblique, so that the rows of a drawing do not fall on one spot of it, and
/// shorter than 1, so that it never makes two points seem farther apart than they are.
constexpr ZaGeVector3d kSortAxis(0.7548776662, 0.5698402910, 0.3141592654);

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
    if (geometry.hasStartPoint(start) && geometry.hasEndPoint(end) && !start.isEqualTo(end, kSharingTol)) {
        Point3D* startPoint = addPoint(start);
        curve->connect(*startPoint, *addPoint(end));
    }
    return curve;
}

Point3D* Sketch::addPoint(const ZaGePoint3d& position)
{
    const double key = position.asVector().dotProduct(kSortAxis);
    const auto last = m_pointsAlongAxis.upper_bound(key + kSharingTol.equalPoint());
    for (auto near = m_pointsAlongAxis.lower_bound(key - kSharingTol.equalPoint()); near != last; ++near) {
        if (Point3D* point = near->second.get(); point->isAlive() && point->position().isEqualTo(position, kSharingTol))
            return point;
    }
    Point3D* point = addChild(Point3D::make(m_namer.next(*this, L"Point"), position));
    m_pointsAlongAxis.emplace(key, point);
    return point;
}

StrongRef<LogicalSelection> Sketch::onCreateLogicalSelection(const ObjectPath& path)
{
    return SketchSelection::make(path);
}

} // namespace Ks::Geometry

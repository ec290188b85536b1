/*
 * Creates work planes and their selections. A plane asked for its selection passes on the path,
 * which is what the selection is built from.
 */
#include "Platform/Design/WorkPlane.h"

namespace Ks::Geometry {

KS_DEFINE_INTERFACE(Ks::Geometry::WorkPlane, Entity, ILogicalSelectionSource, CommonData::IVisibilityToggle)
KS_DEFINE_INTERFACE(Ks::Geometry::WorkPlaneSelection, LogicalSelection)

StrongRefCreator<WorkPlane> WorkPlane::make(std::wstring name, const ZaGePlane& plane)
{
    return new WorkPlane(std::move(name), plane);
}

StrongRef<LogicalSelection> WorkPlane::onCreateLogicalSelection(const ObjectPath& path)
{
    return WorkPlaneSelection::make(path);
}

StrongRefCreator<WorkPlaneSelection> WorkPlaneSelection::make(ObjectPath path)
{
    return new WorkPlaneSelection(std::move(path));
}

} // namespace Ks::Geometry

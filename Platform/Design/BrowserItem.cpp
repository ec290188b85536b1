/*
 * Registers the interfaces of browser items and of their selection classes, by which a cast tells
 * one kind of item from another.
 */
#include "Platform/Design/BrowserItem.h"

namespace Ks {

// The selections name LogicalSelection as their base, since BrowserItemSelection, which stands
// between, declares no interface of its own.
KS_DEFINE_INTERFACE(Ks::BrowserItem, Entity, ILogicalSelectionSource, CommonData::IVisibilityToggle)

KS_DEFINE_INTERFACE(Ks::Geometry::OriginWorkGeometrySelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::WorkPointSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::WorkAxisSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::WorkGeometriesSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::SketchesSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Comp::JointOriginSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Comp::UserCoordinateSystemSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Comp::JointSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Comp::AssyConstraintsSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Comp::JointOccurrenceSelection, LogicalSelection)

} // namespace Ks

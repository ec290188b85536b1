/*
 * Creates the selections of sketches, points and curves, each of which is described by its object
 * path. A point or curve finds its parent selection by shortening that path.
 */
#include "Platform/Design/SketchSelections.h"

namespace Ks::Geometry {

KS_DEFINE_INTERFACE(Ks::Geometry::SketchSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::Geometry3DSelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::SketchPointSelection, Geometry3DSelection)
KS_DEFINE_INTERFACE(Ks::Geometry::SketchCurveSelection, Geometry3DSelection)

StrongRefCreator<SketchSelection> SketchSelection::make(ObjectPath path)
{
    return new SketchSelection(std::move(path));
}

StrongRef<Selection> Geometry3DSelection::parentSelection() const
{
    ObjectPath path = logicalPath();
    // The leaf is the point or curve, so the path without it ends at the sketch.
    path.pop();
    const StrongRef<LogicalSelection> sketch = LogicalSelection::make(path);
    return sketch ? sketch->existingEquivalentSelection() : nullptr;
}

StrongRefCreator<SketchPointSelection> SketchPointSelection::make(ObjectPath path)
{
    return new SketchPointSelection(std::move(path));
}

StrongRefCreator<SketchCurveSelection> SketchCurveSelection::make(ObjectPath path, const StrongRef<Curve3D>& curve)
{
    // The curve is only tested for null; what gets selected is decided by the path alone.
    return curve ? new SketchCurveSelection(std::move(path)) : nullptr;
}

} // namespace Ks::Geometry

/*
 * Turns the entities of a chain into end points and curves that can be compared in model
 * coordinates. Edges and sketch curves are read from their own geometry; other kinds depend on a
 * chaining handler, whose curve is in component coordinates and is placed here, except by
 * handlerCurve, which passes it on unplaced. The placement comes from the logical path of the
 * selection, so one edge seen through two differently placed occurrences gives different points.
 */
#include "Client/Components/Selections/EntryGeometry.h"

#include "Client/Components/Geometry/CurveUtil.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/OccurrencePath.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Kernel/Topology.h"

namespace Kv::Components {

using namespace Ks::GMKInterface;
using Ks::BREP::EdgeSelection;
using Ks::Geometry::SketchCurveSelection;

namespace {

// Both points stay at the origin, so `closed` has to be tested before they are used; otherwise two
// closed entities would seem to meet there.
constexpr EntityEnds kClosedEntity{.closed = true};

ZaGeMatrix3d componentToModel(const Ks::LogicalSelection& selection)
{
    return Ks::Comp::OccurrencePath(selection.logicalPath()).transform(/*inverse=*/false);
}

ZaGeMatrix3d sketchToModel(const SketchCurveSelection& selection)
{
    // The right-hand factor applies first: sketch to component, then component to model. The order
    // matters as soon as either one rotates.
    return componentToModel(selection) * selection.geometry()->sketch()->coordinateSystem().transform();
}

const SketchCurveSelection* asLiveSketchCurve(const Ks::Selection& selection)
{
    const auto* curve = Kv::interfaceCast<SketchCurveSelection>(&selection);
    // A selection can outlive its sketch curve. One that has lost its curve is answered like a
    // kind that is not known here.
    return curve && curve->curveOrNull() ? curve : nullptr;
}

EntityEnds edgeEnds(const EdgeSelection& selection)
{
    const EDGE* edge = selection.edge();
    if (isEdgeClosedCurve(edge))
        return kClosedEntity;
    const ZaGeMatrix3d toModel = componentToModel(selection);
    return {toModel * getPosFromVertex(getEdgeStartVertex(edge)), toModel * getPosFromVertex(getEdgeEndVertex(edge))};
}

EntityEnds sketchCurveEnds(const SketchCurveSelection& selection)
{
    const Ks::Geometry::Curve3D& curve = *selection.curveOrNull();
    if (!curve.hasEndPoints())
        return kClosedEntity;
    const ZaGeMatrix3d toModel = sketchToModel(selection);
    return {toModel * curve.start(), toModel * curve.end()};
}

std::shared_ptr<ZaGeCurve3d> placedCopy(const ZaGeCurve3d& curve, const ZaGeMatrix3d& toModel)
{
    // The transform works in place and the source is the geometry of the sketch or the body
    // itself, so only a copy may be moved.
    std::shared_ptr<ZaGeCurve3d> copy = curve.copy();
    copy->transformBy(toModel);
    return copy;
}

std::shared_ptr<ZaGeCurve3d> edgeCurve(const EdgeSelection& selection)
{
    const ZaGeCurve3d* geometry = getEdgeCurve(selection.edge());
    if (!geometry)
        return nullptr;
    std::shared_ptr<ZaGeCurve3d> curve = placedCopy(*geometry, componentToModel(selection));
    // An edge may run against its underlying curve. Turning the copy makes it start where edgeEnds
    // says that the edge starts.
    if (isReversedEdge(selection.edge()))
        curve->reverseParam();
    return curve;
}

} // namespace

std::optional<EntityEnds> entityEnds(const Ks::Selection& selection)
{
    if (const auto* edge = Kv::interfaceCast<EdgeSelection>(&selection))
        return edgeEnds(*edge);
    if (const SketchCurveSelection* curve = asLiveSketchCurve(selection))
        return sketchCurveEnds(*curve);
    return std::nullopt;
}

std::optional<EntityEnds> handlerCurveEnds(const Ks::Selection& selection, const std::shared_ptr<ZaGeCurve3d>& curve)
{
    EntityEnds ends;
    if (!CurveUtil::getCurveStartAndEndPoint(curve, ends.start, ends.end))
        return std::nullopt;
    if (CurveUtil::isClosed(curve))
        return kClosedEntity;
    // Only a logical selection has a path to take a placement from; the ends of any other stay as
    // the curve gave them.
    if (const auto* logical = Kv::interfaceCast<Ks::LogicalSelection>(&selection)) {
        const ZaGeMatrix3d toModel = componentToModel(*logical);
        ends.start = toModel * ends.start;
        ends.end = toModel * ends.end;
    }
    return ends;
}

std::shared_ptr<ZaGeCurve3d> entityCurve(const Ks::Selection& selection)
{
    if (const auto* edge = Kv::interfaceCast<EdgeSelection>(&selection))
        return edgeCurve(*edge);
    if (const SketchCurveSelection* curve = asLiveSketchCurve(selection))
        return placedCopy(curve->curveOrNull()->geometry(), sketchToModel(*curve));
    return nullptr;
}

std::optional<std::shared_ptr<ZaGeCurve3d>> handlerCurve(IChainingHandler* handler,
                                                         const Ks::StrongRef<Ks::Selection>& selection)
{
    std::shared_ptr<ZaGeCurve3d> curve;
    if (!handler || !handler->getSelectionCurve(selection, curve, /*context=*/{}))
        return std::nullopt;
    return curve;
}

std::shared_ptr<ZaGeCurve3d> entryCurve(const ChainEntry& entry)
{
    const Ks::StrongRef<Ks::Selection>& selection = entry.selection;
    std::shared_ptr<ZaGeCurve3d> curve;
    // A sketch curve that is gone is still caught here by its type and gives null, instead of
    // being offered to the handlers.
    if (Kv::isA<EdgeSelection>(selection) || Kv::isA<SketchCurveSelection>(selection))
        curve = entityCurve(*selection);
    else if (const auto logical = Kv::interfaceCast<Ks::LogicalSelection>(selection);
             logical && !Kv::isA<Ks::BREP::FaceSelection>(selection)) {
        // The handler hands out a curve of its own each time, which is changed in place.
        curve = handlerCurve(ChainingManager::getOnlyInstance().getHandlerForSelection(selection).get(), selection)
                    .value_or(nullptr);
        if (curve)
            curve->transformBy(componentToModel(*logical));
    }

    // This turn comes on top of the one in edgeCurve: an edge that runs against its curve, in a
    // reversed entry, is turned twice and ends up running as the underlying curve does.
    if (curve && entry.reversed)
        curve->reverseParam();
    return curve;
}

} // namespace Kv::Components

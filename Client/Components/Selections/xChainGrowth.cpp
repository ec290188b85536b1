/*
 * Adds selections to a chain and, where asked to grow, whatever connects to them. addSelection
 * sorts each selection by kind into the curve, face or handler path. The curve and face paths
 * enter the pick first, then pass the neighbours they find back through addSelection with growing
 * switched off, so growth is a single round and cannot recurse. A chain from a handler goes entry
 * by entry to addHandlerEntry instead.
 */
#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Client/Components/Selections/EntryGeometry.h"
#include "Client/Components/Selections/xChain.h"
#include "Platform/Kernel/Topology.h"

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;
using Ks::BREP::EdgeSelection;
using Ks::BREP::FaceSelection;
using Ks::Geometry::SketchCurveSelection;
using enum EChainConnectivityBehavior;

namespace {

// Connected edges win over tangent ones when both bits are set, and only the bits for the pick's
// own kind count. A free edge with ConnectedModelEdges and TangentFreeEdges set thus yields its
// tangent edges.
Ks::Selections edgesChainedWith(const EdgeSelection& pick, FreeEnds ends, EChainConnectivityBehavior bits)
{
    const bool isFree = Ks::GMKInterface::isEdgeFreeEdge(pick.edge());
    if (hasAny(bits, isFree ? ConnectedFreeEdges : ConnectedModelEdges))
        return getFreeConnectedEdge(pick);
    if (hasAny(bits, isFree ? TangentFreeEdges : TangentModelEdges))
        return getTangentConnectedEdge(pick, ends);
    return {};
}

} // namespace

void xChain::addSelection(const StrongRef<Selection>& selection, bool grow, bool seed, bool construction)
{
    // A selection already in the chain stays as it is: a second call neither makes it a seed nor
    // grows from it.
    if (!selection || m_entries.contains(selection))
        return;
    const StrongRef<Selection> shared = selection->existingEquivalentSelection();
    // A refused pick returns before the dispatch, so nothing grows from it either.
    if (m_validator && !m_validator->canChainSelectionEntry(shared))
        return;

    if (Kv::isA<EdgeSelection>(shared) || Kv::isA<SketchCurveSelection>(shared))
        addCurve(shared, grow, seed, construction);
    else if (Kv::isA<FaceSelection>(shared))
        addFace(shared, grow, seed);
    else if (grow)
        addHandlerChain(shared);
    else
        addHandlerEntry(shared, seed);
}

void xChain::addFound(const Ks::Selections& found)
{
    for (const StrongRef<Selection>& selection : found)
        addSelection(selection, /*grow=*/false, /*seed=*/false, /*construction=*/false);
}

void xChain::addCurve(const StrongRef<Selection>& selection, bool grow, bool seed, bool construction)
{
    // A curve without ends is not entered at all.
    const std::optional<EntityEnds> ends = entityEnds(*selection);
    const FreeEnds freeEnds = ends ? appendEntry(selection, *ends, seed) : FreeEnds();
    if (!grow || m_closed || !freeEnds.any())
        return;

    if (const auto edge = Kv::interfaceCast<EdgeSelection>(selection)) {
        growEdges(*edge, freeEnds);
    } else if (hasAny(bits(), ConnectedSketchCurves)) {
        // The cast needs no test, since addSelection sends only edges and sketch curves here.
        const auto curve = Kv::interfaceCast<SketchCurveSelection>(selection);
        addFound(getConnectedSketchCurves(*curve, freeEnds, construction, m_validator));
    }
}

void xChain::growEdges(const EdgeSelection& pick, FreeEnds ends)
{
    bool anyOffPlane = false;
    // The plane is tested for each edge just before it is added, when the edges ahead of it have
    // already had their turn.
    const auto addInPlane = [&](const StrongRef<Selection>& edge) {
        if (m_coplanarRequired && !isCoPlanarWith(edge))
            anyOffPlane = true;
        else
            addSelection(edge, /*grow=*/false, /*seed=*/false, /*construction=*/false);
    };

    // Found once and kept, because the list may be walked in both directions. With candidates 1,
    // 2, 3, 4 and 3 off the plane, the second walk offers 4, 3, 2, 1; addSelection passes over
    // those already in.
    const Ks::Selections candidates = edgesChainedWith(pick, ends, bits());
    std::ranges::for_each(candidates, addInPlane);

    // What lies beyond a refused edge of a loop can still be reached the other way round.
    if (anyOffPlane)
        std::for_each(candidates.rbegin(), candidates.rend(), addInPlane);
}

void xChain::addFace(const StrongRef<Selection>& selection, bool grow, bool seed)
{
    m_entries.pushBack({.selection = selection, .seed = seed});
    // The search itself is recursive because addFound does not grow from what it adds.
    if (grow)
        addFound(computeFaceNeighbours(bits(), *Kv::interfaceCast<FaceSelection>(selection), /*recursive=*/true));
}

void xChain::addHandlerChain(const StrongRef<Selection>& selection)
{
    const auto handler = ChainingManager::getOnlyInstance().getHandlerForSelection(selection);
    Ks::Selections chained;
    // If the handler is missing or fails, not even the pick is entered.
    if (!handler || !handler->getChainedSelections(selection, chained, /*context=*/{}))
        return;
    for (const StrongRef<Selection>& member : chained)
        addHandlerEntry(member, /*seed=*/member == selection);
}

void xChain::addHandlerEntry(const StrongRef<Selection>& selection, bool seed)
{
    const auto handler = selection ? ChainingManager::getOnlyInstance().getHandlerForSelection(selection) : nullptr;
    if (!handler)
        return;

    // A handler that claims a curve and gives none, or one without ends, has the selection left out.
    const StrongRef<Selection> shared = selection->existingEquivalentSelection();
    // An empty optional differs from a curve without ends: the selection is then entered, but with
    // no ends.
    const std::optional<std::shared_ptr<ZaGeCurve3d>> curve = handlerCurve(handler.get(), shared);
    if (!curve)
        m_entries.pushBack({.selection = shared});
    else if (const std::optional<EntityEnds> ends = handlerCurveEnds(*shared, *curve))
        appendEntry(shared, *ends, seed);
}

} // namespace Kv::Components

#include "Client/Components/Geometry/PointIndex.h"
#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Client/Components/Selections/EntryGeometry.h"
#include "Platform/Core/BugAlert.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Kernel/Topology.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace Kv::Components {

using Ks::LogicalSelection;
using Ks::ObjectPath;
using Ks::StrongRef;
using Ks::StrongRefCreator;

namespace {

StrongRef<LogicalSelection> shared(const StrongRef<LogicalSelection>& selection)
{
    return selection ? Kv::interfaceCast<LogicalSelection>(selection->existingEquivalentSelection()) : nullptr;
}

/// The body of a path that has the form of an edge's, whether or not the body has that edge.
const Ks::BREP::Body* bodyOfEdgePath(const ObjectPath& path)
{
    return path.leafClientType() == kEdgeClientType ? Kv::interfaceCast<Ks::BREP::Body>(path.leaf()) : nullptr;
}

/// The ends of a sketch curve in the coordinates of its sketch.
std::optional<EntityEnds> localCurveEnds(const ObjectPath& path)
{
    const auto* curve = Kv::interfaceCast<Ks::Geometry::Curve3D>(path.leaf());
    return curve ? std::optional(EntityEnds{curve->start(), curve->end(), !curve->hasEndPoints()}) : std::nullopt;
}

/// The ends of an edge in the coordinates of its body.
std::optional<EntityEnds> localEdgeEnds(const ObjectPath& path)
{
    using namespace Ks::GMKInterface;
    const Ks::BREP::Body* body = bodyOfEdgePath(path);
    const EDGE* edge = body ? body->edge(path.leafQualifier()) : nullptr;
    return edge ? std::optional(EntityEnds{getEdgeStartPos(edge), getEdgeEndPos(edge), isEdgeClosedCurve(edge)})
                : std::nullopt;
}

bool runsAwayFrom(const EntityEnds& first, EntityEnds second)
{
    if (second.start == first.start || second.end == first.end)
        std::swap(second.start, second.end);
    return !first.closed && !second.closed && first.start == second.end;
}

/// Whether the first entity that `endsOf` knows starts where it meets the second.
bool firstRunsAway(const std::vector<ObjectPath>& paths, std::optional<EntityEnds> (*endsOf)(const ObjectPath&))
{
    std::optional<EntityEnds> first;
    for (const ObjectPath& path : paths) {
        const std::optional<EntityEnds> ends = endsOf(path);
        if (first && ends)
            return runsAwayFrom(*first, *ends);
        if (ends)
            first = ends;
    }
    return false;
}

bool isFirstEntryReversed(const std::vector<ObjectPath>& paths)
{
    return firstRunsAway(paths, localCurveEnds) || firstRunsAway(paths, localEdgeEnds);
}

/// Curves that wait to be joined to a chain, and are found by their ends.
class LoosePieces {
public:
    struct Piece {
        const ObjectPath* path;
        StrongRef<LogicalSelection> curve; ///< null once it is taken
    };

    /// Room for pieces numbered below `count`.
    explicit LoosePieces(std::size_t count) : m_pieces(count) {}

    /// One without ends can join nothing, and is dropped.
    void add(std::size_t number, Piece piece)
    {
        const std::optional<EntityEnds> curveEnds = entityEnds(*piece.curve);
        if (!curveEnds || curveEnds->closed)
            return;
        m_numbers.add(curveEnds->start, number);
        m_numbers.add(curveEnds->end, number);
        m_pieces[number] = std::move(piece);
    }

    /// Of those that share an end with `chain`, the one with the lowest number.
    std::optional<Piece> takeNextTo(const xChain& chain)
    {
        std::size_t first = m_pieces.size();
        if (chain.hasEnds())
            first = std::min(firstEndingAt(chain.startPoint()), firstEndingAt(chain.endPoint()));
        if (first == m_pieces.size())
            return std::nullopt;
        return std::exchange(m_pieces[first], {});
    }

private:
    /// The number of pieces when none that is still loose ends there. Taken pieces stay in the index, where they are
    /// passed over: few pieces end at one point, and taking one out of the tree would cost more than passing it.
    std::size_t firstEndingAt(const ZaGePoint3d& point)
    {
        std::size_t first = m_pieces.size();
        m_numbers.visitAround(point, Ks::GMKInterface::getResabs(), [&](const ZaGePoint3d& end, std::size_t number) {
            if (end == point && m_pieces[number].curve)
                first = std::min(first, number);
        });
        return first;
    }

    std::vector<Piece> m_pieces;
    PointIndex<std::size_t> m_numbers;
};

} // namespace

StrongRefCreator<ChainSelection> ChainSelection::makeFromEntity(const StrongRef<LogicalSelection>& entity,
                                                                bool reversed)
{
    auto chain = std::make_unique<xChain>(ChainConnectivityBehavior::make(), /*coplanarRequired=*/false,
                                          /*validator=*/nullptr);
    chain->addFirstEntry(entity, reversed);

    ObjectPath path = entity->logicalPath();
    path.leafQualifier(kChainQualifier);
    return make(std::move(chain), path);
}

StrongRefCreator<ChainSelection> ChainSelection::makeFromSelection(const std::vector<ObjectPath>& paths,
                                                                   bool keepFirstDirection, bool appendOnly)
{
    StrongRef<ChainSelection> result;
    for (const ObjectPath& path : paths) {
        StrongRef<LogicalSelection> entity = Ks::Geometry::SketchCurveSelection::make(path);
        if (!entity && !bodyOfEdgePath(path))
            break;
        if (!entity)
            entity = Ks::BREP::EdgeSelection::make(path);
        if (!entity)
            continue;

        // A path that is listed again names an entity that the chain holds already.
        if (!result) {
            result = makeFromEntity(shared(entity), !keepFirstDirection && isFirstEntryReversed(paths));
        } else if (!result->contains(shared(entity))) {
            const StrongRef<ChainSelection> piece = makeFromEntity(shared(entity), /*reversed=*/false);
            piece->m_chain->clearSeed();
            result->merge(piece, /*replace=*/false, /*takeOtherSeed=*/false, appendOnly);
        }
    }
    return result;
}

StrongRefCreator<ChainSelection>
ChainSelection::makeOrderedChainFromUnorderedSelection(const std::vector<ObjectPath>& paths,
                                                       IChainingValidator* validator,
                                                       const std::function<bool(const ObjectPath&)>& isPick)
{
    // The selections are made in the order in which their curves lie in memory, which is most often the order of the
    // chain, so that a shuffled list costs hardly more to read than an ordered one. Each keeps its place in the list.
    std::vector<std::size_t> inMemoryOrder(paths.size());
    std::iota(inMemoryOrder.begin(), inMemoryOrder.end(), std::size_t{0});
    std::ranges::sort(inMemoryOrder, std::less<>(), [&](std::size_t number) { return paths[number].leaf(); });

    std::vector<StrongRef<LogicalSelection>> curves(paths.size());
    for (const std::size_t number : inMemoryOrder)
        curves[number] = shared(Ks::Geometry::SketchCurveSelection::make(paths[number]));

    const auto first = std::ranges::find_if(curves, [](const auto& curve) { return curve != nullptr; });
    StrongRef<ChainSelection> result = first != curves.end() ? makeFromEntity(*first, /*reversed=*/false) : nullptr;
    // A path that is listed again names a curve that the chain takes once, and is no piece of another chain.
    std::unordered_set<const Ks::Selection*> listed;
    if (result)
        listed.insert(first->get());
    std::size_t repeated = 0;
    LoosePieces remaining(paths.size());
    for (const std::size_t number : inMemoryOrder) {
        if (!curves[number] || number == static_cast<std::size_t>(first - curves.begin()))
            continue;
        if (listed.insert(curves[number].get()).second)
            remaining.add(number, {&paths[number], std::move(curves[number])});
        else
            ++repeated;
    }
    const auto noGrowth = ChainConnectivityBehavior::make(EChainConnectivityBehavior::None);

    // Each piece is made when its turn comes, which keeps the work on a long list within the processor's cache.
    while (const auto next = result ? remaining.takeNextTo(*result->m_chain) : std::nullopt) {
        const StrongRef<ChainSelection> piece = makeFromSelection(next->curve, noGrowth, /*grow=*/false,
                                                                  /*coplanar=*/false, /*construction=*/true, validator);
        result->mergeChain(piece, /*otherSeedWins=*/isPick && isPick(*next->path));
    }

    if ((result ? result->entries().size() : 0) + repeated < paths.size())
        Ks::bugAlertInternal(L"Multiple chains found", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    return result;
}

} // namespace Kv::Components

#include "Client/Components/Geometry/CurveUtil.h"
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

/// The selection of the sketch curve of a path whose leaf is sketch geometry; null for any other path.
StrongRef<LogicalSelection> sketchCurveOf(const ObjectPath& path)
{
    auto* geometry = Kv::interfaceCast<Ks::Geometry::Geometry3D>(path.leaf());
    return geometry ? Ks::Geometry::SketchCurveSelection::make(path, Kv::interfaceCast<Ks::Geometry::Curve3D>(geometry))
                    : nullptr;
}

/// The edge of a path that has the form of an edge's, or null.
EDGE* edgeOfPath(const ObjectPath& path)
{
    const Ks::BREP::Body* body = bodyOfEdgePath(path);
    return body ? body->edge(path.leafQualifier()) : nullptr;
}

/// The ends of a curve or an edge in its own direction, closed ones included, as the direction test sees them.
struct Ends {
    ZaGePoint3d start;
    ZaGePoint3d end;
};

bool isEqual(const ZaGePoint3d& a, const ZaGePoint3d& b)
{
    return a.isEqualTo(b, ZaGeContext::gTol);
}

/// Where the interval of the curve begins and ends.
Ends boundPointsOf(const ZaGeCurve3d& curve)
{
    ZaGeInterval interval(CurveUtil::kIntervalTolerance);
    curve.getInterval(interval);
    return {curve.evalPoint(interval.lowerBound()), curve.evalPoint(interval.upperBound())};
}

/// The first two different entities that `entityOf` finds on the paths. A path that repeats one of them tells nothing
/// of the way the chain goes.
template <class Entity>
std::vector<const Entity*> firstTwo(const std::vector<ObjectPath>& paths, Entity* (*entityOf)(const ObjectPath&))
{
    std::vector<const Entity*> entities;
    for (auto path = paths.begin(); path != paths.end() && entities.size() < 2; ++path) {
        const Entity* entity = entityOf(*path);
        if (entity && std::ranges::find(entities, entity) == entities.end())
            entities.push_back(entity);
    }
    return entities;
}

Ks::Geometry::Curve3D* curveOfPath(const ObjectPath& path)
{
    return Kv::interfaceCast<Ks::Geometry::Curve3D>(path.leaf());
}

/// Whether the first of the first two sketch curves starts where the second, turned unless the two start or end
/// alike, ends. Copies of the curves are evaluated in the coordinates of their sketches.
bool firstCurveRunsAway(const std::vector<ObjectPath>& paths)
{
    std::vector<std::unique_ptr<ZaGeCurve3d>> curves;
    for (const Ks::Geometry::Curve3D* curve : firstTwo(paths, curveOfPath))
        curves.push_back(curve->geometry().copy());
    if (curves.size() < 2)
        return false;

    const Ends first = boundPointsOf(*curves[0]);
    Ends second = boundPointsOf(*curves[1]);
    if (isEqual(second.start, first.start) || isEqual(second.end, first.end))
        second = boundPointsOf(curves[1]->reverseParam());
    return isEqual(first.start, second.end);
}

/// The same for the first two edges, whose ends are the kernel's, in the coordinates of their bodies.
bool firstEdgeRunsAway(const std::vector<ObjectPath>& paths)
{
    using namespace Ks::GMKInterface;
    const std::vector<const EDGE*> edges = firstTwo(paths, edgeOfPath);
    if (edges.size() < 2)
        return false;

    const Ends first{getEdgeStartPos(edges[0]), getEdgeEndPos(edges[0])};
    Ends second{getEdgeStartPos(edges[1]), getEdgeEndPos(edges[1])};
    if (isEqual(second.start, first.start) || isEqual(second.end, first.end))
        std::swap(second.start, second.end);
    return isEqual(first.start, second.end);
}

bool isFirstEntryReversed(const std::vector<ObjectPath>& paths)
{
    return paths.size() >= 2 && (firstCurveRunsAway(paths) || firstEdgeRunsAway(paths));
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
        StrongRef<LogicalSelection> entity;
        if (auto* curve = curveOfPath(path)) {
            entity = Ks::Geometry::SketchCurveSelection::make(path, curve);
        } else if (bodyOfEdgePath(path)) {
            // An edge that the body lacks is passed over.
            EDGE* edge = edgeOfPath(path);
            if (!edge)
                continue;
            entity = Ks::BREP::EdgeSelection::make(path, edge);
        } else {
            break;
        }
        if (!entity)
            break;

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
        curves[number] = shared(sketchCurveOf(paths[number]));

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

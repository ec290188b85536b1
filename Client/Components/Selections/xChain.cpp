/*
 * Maintains an ordered run of entities together with its end points, its closed flag and, where
 * coplanarity is required, the line or plane it lies in. An entity enters through appendEntry,
 * which starts an empty chain with it or lets attach turn it and put it at the end that it meets;
 * the closed flag and the plane are then brought up to date, in that order. Seeds are marks on the
 * entries, so there is no separate seed to keep in step.
 */
#include "Client/Components/Selections/xChain.h"

#include "Client/Components/Selections/EntryGeometry.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Kernel/Topology.h"

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;

namespace {

constexpr double kVectorTolerance = 1e-12;
constexpr ZaGeTol kCoplanarTolerance(1e-6, 1e-6);

} // namespace

xChain::xChain(StrongRef<ChainConnectivityBehavior> behavior, bool coplanarRequired, IChainingValidator* validator)
    : m_behavior(std::move(behavior)),
      m_coplanarRequired(coplanarRequired),
      m_validator(validator),
      m_tolerance(Ks::GMKInterface::getResabs(), kVectorTolerance)
{}

std::unique_ptr<xChain> xChain::clone() const
{
    // The copy shares the behaviour and the validator pointer with this chain, while its cache of
    // face neighbours starts empty.
    std::unique_ptr<xChain> copy = makeEmptyLikeThis();
    if (!m_entries.empty()) {
        copy->copyContentOf(*this);
        copy->m_line = m_line;
        copy->m_plane = m_plane;
    }
    return copy;
}

std::unique_ptr<xChain> xChain::makeEmptyLikeThis() const
{
    return std::make_unique<xChain>(m_behavior, m_coplanarRequired, m_validator);
}

// The receiver must be empty: entries are appended, but the end points are overwritten. Line and
// plane are left to the caller.
void xChain::copyContentOf(const xChain& other)
{
    for (const ChainEntry& entry : other.m_entries)
        m_entries.pushBack(entry.clone());
    m_start = other.m_start;
    m_end = other.m_end;
    m_closed = other.m_closed;
}

EChainConnectivityBehavior xChain::bits() const
{
    return m_behavior ? m_behavior->getChainConnectivityBehavior() : EChainConnectivityBehavior::None;
}

bool xChain::isFaceChain() const
{
    // The first entry speaks for all, which holds only while faces and curves are not mixed in one
    // chain.
    return !m_entries.empty() && Kv::isA<Ks::BREP::FaceSelection>(m_entries.front().selection);
}

void xChain::chainCurves(CurveChain& curves) const
{
    std::ranges::transform(m_entries, std::back_inserter(curves), entryCurve);
}

void xChain::addFirstEntry(const StrongRef<Selection>& selection, bool reversed)
{
    // A null selection, a face or a chain that has entries already changes nothing and raises no
    // error.
    const std::optional<EntityEnds> ends = selection ? entityEnds(*selection) : std::nullopt;
    if (!ends || !m_entries.empty())
        return;
    appendEntry(selection, *ends, /*seed=*/true);
    if (reversed)
        reverse();
}

/// Answers the ends of the chain that the entity has become: none when it was left out, or is closed.
FreeEnds xChain::appendEntry(const StrongRef<Selection>& selection, const EntityEnds& ends, bool seed)
{
    const ChainEntry entry{.selection = selection, .start = ends.start, .end = ends.end, .seed = seed};
    if (m_entries.empty()) {
        // pushBack sets only the end point, so the start of a new chain has to be set here.
        m_start = entry.start;
        pushBack(entry);
        // Taken from the entity, because updateClosed answers false for a chain without ends.
        m_closed = ends.closed;
        updateLineAndPlane(m_entries.front());
        return {.atStart = !ends.closed, .atEnd = !ends.closed};
    }

    // The points of a closed entity are only placeholders at the origin, and must not be matched
    // with real geometry that lies there.
    const FreeEnds moved = hasEnds() && entry.hasEnds() ? attach(entry) : FreeEnds();
    if (moved.any()) {
        updateClosed();
        updateLineAndPlane(moved.atStart ? m_entries.front() : m_entries.back());
    }
    return moved;
}

// For a chain from (0,0,0) to (2,0,0), an entity from (3,0,0) to (2,0,0) meets the chain's end
// with its own end, so it is turned, goes to the back and moves the end to (3,0,0). One from
// (0,0,0) to (2,0,0) meets the chain's start first, is turned and goes to the front; both ends are
// then (2,0,0), which updateClosed takes for a loop.
FreeEnds xChain::attach(ChainEntry entry)
{
    const auto meet = [this](const ZaGePoint3d& a, const ZaGePoint3d& b) { return a.isEqualTo(b, m_tolerance); };

    // The entity's start is tried first, which decides where an entity that closes the chain goes.
    for (const ZaGePoint3d& point : {entry.start, entry.end}) {
        if (meet(point, m_start)) {
            if (meet(entry.start, m_start))
                entry.reverse();
            pushFront(entry);
            return {.atStart = true};
        }
        if (meet(point, m_end)) {
            if (!meet(entry.start, m_end))
                entry.reverse();
            pushBack(entry);
            return {.atEnd = true};
        }
    }
    return {};
}

void xChain::pushFront(const ChainEntry& entry)
{
    m_entries.pushFront(entry);
    m_start = entry.start;
}

void xChain::pushBack(const ChainEntry& entry)
{
    m_entries.pushBack(entry);
    m_end = entry.end;
}

void xChain::reverse()
{
    m_entries.reverse();
    std::swap(m_start, m_end);
}

void xChain::updateClosed()
{
    m_closed = hasEnds() && m_start.isEqualTo(m_end, m_tolerance);
}

void xChain::computeLineAndPlane()
{
    bool lineFound = false;
    // The walk stops as soon as a plane is found, since seeksPlane is then false.
    for (auto entry = m_entries.begin(); entry != m_entries.end() && seeksPlane(); ++entry) {
        const std::shared_ptr<ZaGeCurve3d> curve = entryCurve(*entry);
        if (!curve)
            continue;

        // Straightness is tested first because a straight curve lies in endlessly many planes and
        // settles none. Two that are not parallel do: directions (1,0,0) and (0,1,0) give the
        // normal (0,0,1). Parallel ones have a zero cross product, which is no normal.
        if (ZaGeLine3d line; curve->isLinear(line)) {
            if (!std::exchange(lineFound, true))
                m_line = line;
            else if (!m_line->isParallelTo(line))
                m_plane.emplace(m_line->pointOnLine(), m_line->direction().crossProduct(line.direction()));
        } else if (ZaGePlane plane; curve->isPlanar(plane)) {
            m_plane = plane;
        }
    }
}

/// Gives what computeLineAndPlane would, but walks the chain only for the one entry that settles the plane.
void xChain::updateLineAndPlane(const ChainEntry& added)
{
    const std::shared_ptr<ZaGeCurve3d> curve = seeksPlane() ? entryCurve(added) : nullptr;
    if (!curve)
        return;

    if (ZaGeLine3d line; curve->isLinear(line)) {
        if (m_line && !m_line->isParallelTo(line))
            computeLineAndPlane();
        else if (!m_line || &added == &m_entries.front())
            m_line = line;
    } else if (ZaGePlane plane; curve->isPlanar(plane)) {
        m_plane = plane;
    }
}

bool xChain::isCoPlanarWith(const StrongRef<Selection>& selection) const
{
    if (!m_plane && !m_line)
        return true;
    const std::shared_ptr<ZaGeCurve3d> curve = selection ? entityCurve(*selection) : nullptr;
    if (!curve)
        return false;

    ZaGePlane plane;
    if (ZaGeLine3d line; curve->isLinear(line, kCoplanarTolerance)) {
        return m_plane ? line.isOn(*m_plane, kCoplanarTolerance)
                       : m_line->isCoplanarWith(*curve, plane, kCoplanarTolerance);
    }
    if (!curve->isPlanar(plane, kCoplanarTolerance))
        return false;
    // With only a line known, that line has to lie in the curve's plane: a chain along the x axis
    // accepts a circle in the xy plane, but not one in the yz plane.
    return m_plane ? m_plane->isCoplanarTo(plane, kCoplanarTolerance) : m_line->isOn(plane, kCoplanarTolerance);
}

StrongRef<Selection> xChain::seedSelection(bool fallbackToFirst) const
{
    for (auto entry = m_entries.end(); entry != m_entries.begin();) {
        // The step back comes before the read, because end() refers to no entry.
        if ((--entry)->seed)
            return entry->selection;
    }
    return fallbackToFirst && !m_entries.empty() ? m_entries.front().selection : nullptr;
}

bool xChain::setSeed(const StrongRef<Selection>& selection)
{
    // Read before the loop, which wipes the old marks as it searches. If A and then B are seeds
    // and the selection is not found, only B is marked again.
    const StrongRef<Selection> remembered = seedSelection(/*fallbackToFirst=*/false);
    bool found = false;
    for (ChainEntry& entry : m_entries) {
        entry.seed = selection && entry.selection == selection;
        found |= entry.seed;
    }
    if (!found)
        markSeed(remembered);
    return found;
}

void xChain::markSeed(const StrongRef<Selection>& selection)
{
    const auto first = std::ranges::find(m_entries, selection, &ChainEntry::selection);
    if (selection && first != m_entries.end())
        first->seed = true;
}

void xChain::markEverySeed(const StrongRef<Selection>& selection)
{
    for (ChainEntry& entry : m_entries)
        entry.seed |= selection && entry.selection == selection;
}

void xChain::clearSeed()
{
    // Only one mark goes: with A and then B as seeds, A loses its mark and seedSelection still
    // answers B.
    if (const auto marked = std::ranges::find_if(m_entries, &ChainEntry::seed); marked != m_entries.end())
        marked->seed = false;
}

} // namespace Kv::Components

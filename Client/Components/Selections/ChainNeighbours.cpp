#include "Client/Components/Selections/ChainNeighbours.h"

#include "Client/Components/Selections/ChainSelection.h"
#include "Platform/Core/BugAlert.h"
#include "Platform/Kernel/Topology.h"

#include <bit>
#include <cstdint>
#include <set>
#include <source_location>
#include <unordered_set>

namespace Kv::Components {

using namespace Ks::GMKInterface;
using Ks::BREP::EdgeSelection;
using Ks::BREP::FaceSelection;
using Ks::Geometry::Curve3D;
using Ks::Geometry::Point3D;
using Ks::Geometry::SketchCurveSelection;

namespace {

constexpr wchar_t kDeadEdge[] = L"Trying to fetch a dead entity (edge).";
constexpr wchar_t kOutdatedFace[] = L"Attempting to fetch an entity from an outdated selection.";

bool isValidOrAlert(const Ks::Selection& selection, const wchar_t* message,
                    const std::source_location& caller = std::source_location::current())
{
    if (selection.isValid())
        return true;
    Ks::bugAlertInternal(message, caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
    return false;
}

constexpr Ks::ClientType clientTypeOf(const EDGE*)
{
    return kEdgeClientType;
}

constexpr Ks::ClientType clientTypeOf(const FACE*)
{
    return kFaceClientType;
}

/// The selections of other parts of the pick's body.
template <class PartSelection, class Part>
Ks::Selections selectionsBeside(const PartSelection& pick, const std::vector<Part*>& parts)
{
    Ks::Selections selections;
    const Ks::BREP::Body* body = pick.body();
    Ks::ObjectPath path = pick.logicalPath();
    path.leafClientType(clientTypeOf(static_cast<const Part*>(nullptr)));
    for (Part* part : parts) {
        path.leafQualifier(body->entityId(part));
        if (const auto selection = PartSelection::make(path, part))
            selections.push_back(selection->existingEquivalentSelection());
    }
    return selections;
}

/// The edges that a walk has met. A walk round a loop meets every edge of it, so the set keeps its edges in one block
/// rather than in a node each.
class EdgeSet {
public:
    /// Answers false when the edge was met already.
    bool insert(const EDGE* edge)
    {
        if ((m_size + 1) * kSlotsPerEdge > m_slots.size())
            grow();
        const EDGE*& slot = slotOf(edge);
        if (slot)
            return false;
        slot = edge;
        ++m_size;
        return true;
    }

    bool contains(const EDGE* edge) const { return !m_slots.empty() && slotOf(edge); }

private:
    /// At most half of the slots are taken, which keeps the runs of taken slots short.
    static constexpr std::size_t kSlotsPerEdge = 2;
    static constexpr std::size_t kFirstSlots = 64;

    /// The slot of the edge, or the empty one where it would go.
    template <class Self>
    static auto& slotIn(Self& slots, const EDGE* edge)
    {
        // The top bits of the product spread evenly spaced addresses over the slots too.
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15; // 2^64 over the golden ratio
        const std::size_t mask = slots.size() - 1;
        const int shift = std::countl_zero(static_cast<std::uint64_t>(mask));
        std::size_t at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(edge) * kSpread) >> shift);
        for (; slots[at] && slots[at] != edge; at = (at + 1) & mask) {
        }
        return slots[at];
    }
    const EDGE*& slotOf(const EDGE* edge) { return slotIn(m_slots, edge); }
    const EDGE* const& slotOf(const EDGE* edge) const { return slotIn(m_slots, edge); }

    void grow()
    {
        std::vector<const EDGE*> old(std::max(kFirstSlots, 2 * m_slots.size()), nullptr);
        old.swap(m_slots);
        for (const EDGE* edge : old) {
            if (edge)
                slotOf(edge) = edge;
        }
    }

    std::vector<const EDGE*> m_slots; // empty ones are null, and the size a power of two
    std::size_t m_size = 0;
};

/// Appends what continues `origin` smoothly beyond `vertex`, breadth first.
void getTangentFreeEdgesAtVertex(const EDGE* origin, const VERTEX* vertex, std::vector<EDGE*>& edges)
{
    EdgeSet seen;
    seen.insert(origin);
    std::vector<std::pair<const EDGE*, const VERTEX*>> frontier{{origin, vertex}};
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const auto [from, joint] = frontier[next];
        for (EDGE* edge : getEdgesFromVertex(joint)) {
            if (seen.contains(edge) || !isEdgeFreeEdge(edge) || !isVertexOnSheetSmooth_Deprecated(joint, from, edge))
                continue;
            seen.insert(edge);
            edges.push_back(edge);
            const VERTEX* start = getEdgeStartVertex(edge);
            frontier.emplace_back(edge, start == joint ? getEdgeEndVertex(edge) : start);
        }
    }
}

/// On a loop, each of the two runs holds all the other edges.
std::vector<EDGE*> tangentRuns(const EDGE* edge, FreeEnds ends)
{
    std::vector<EDGE*> edges;
    if (!isEdgeFreeEdge(edge)) {
        getSmoothEdges(edge, edges, ends.atStart, /*atEnd=*/false);
        getSmoothEdges(edge, edges, /*atStart=*/false, ends.atEnd);
    } else if (!isEdgeClosedCurve(edge)) {
        if (ends.atStart)
            getTangentFreeEdgesAtVertex(edge, getEdgeStartVertex(edge), edges);
        if (ends.atEnd)
            getTangentFreeEdgesAtVertex(edge, getEdgeEndVertex(edge), edges);
    }
    return edges;
}

/// Walks away from one sketch curve from joint to joint, and takes no curve twice.
class SketchWalk {
public:
    SketchWalk(const SketchCurveSelection& pick, bool construction, IChainingValidator* validator)
        : m_pick(pick), m_picked(*pick.curveOrNull()), m_construction(construction), m_validator(validator)
    {}

    /// The validator is asked about every curve at a plain joint before anything else is, so that one that keeps state
    /// hears each question. Whoever hears it may end the command, which leaves the curves as they are.
    void walkSketchCurves(const Point3D* from, std::vector<Curve3D*>& found)
    {
        // In the order of the points' identity.
        std::set<const Point3D*> frontier{from};
        while (!frontier.empty()) {
            const Point3D* joint = *frontier.begin();
            const std::vector<Curve3D*> curves = joint->curveUses().curves();
            const auto isOfPickedKind = [this](const Curve3D* curve) { return counts(*curve); };
            if (std::ranges::count_if(curves, isOfPickedKind) == kPlainJoint) {
                for (Curve3D* curve : curves) {
                    if (!takes(*curve))
                        continue;
                    found.push_back(curve);
                    m_found.insert(curve);
                    frontier.insert(curve->startPoint() == joint ? curve->endPoint() : curve->startPoint());
                }
            }
            frontier.erase(joint);
        }
    }

    Ks::StrongRef<Ks::Selection> selectionOf(Curve3D& curve) const
    {
        Ks::ObjectPath path = m_pick.logicalPath();
        path.pop();
        path.push(curve);
        path.leafClientType(m_pick.logicalPath().leafClientType());
        return SketchCurveSelection::make(std::move(path), &curve)->existingEquivalentSelection();
    }

private:
    /// Two curves of the kind that the walk follows meet there: no open end, and no branch.
    static constexpr std::ptrdiff_t kPlainJoint = 2;

    bool counts(const Curve3D& curve) const
    {
        return m_construction ? curve.isConstruction() == m_picked.isConstruction() : !curve.isConstruction();
    }

    bool takes(Curve3D& curve) const
    {
        if (m_validator && !m_validator->canChainSelectionEntry(selectionOf(curve)))
            return false;
        if (!m_construction && curve.isConstruction())
            return false;
        return curve.isConstruction() == m_picked.isConstruction() && &curve != &m_picked && !m_found.contains(&curve);
    }

    const SketchCurveSelection& m_pick;
    const Curve3D& m_picked;
    bool m_construction;
    IChainingValidator* m_validator;
    std::unordered_set<const Curve3D*> m_found;
};

/// A face that is reached over two tangent edges is listed twice.
std::vector<FACE*> getTangentNeighbourFaces(const FACE* face)
{
    std::vector<FACE*> neighbours;
    for (const EDGE* edge : getEdgesFromFace(face)) {
        if (isEdgeTangent(edge))
            std::ranges::remove_copy(getFacesFromEntity(edge), std::back_inserter(neighbours), face);
    }
    return neighbours;
}

Ks::Selections getAllFacesOfBody(const FaceSelection& pick)
{
    const Ks::BREP::Body* body = pick.body();
    return selectionsBeside(pick, getFacesFromBody(body ? body->kernelBody() : nullptr));
}

Ks::Selections getTangentConnectedFace(const FaceSelection& pick, bool recursive)
{
    if (!isValidOrAlert(pick, kOutdatedFace))
        return {};
    std::vector<FACE*> faces;
    ChainSelection::collectTangentContinuousFaces(pick.face(), faces, recursive);
    std::erase(faces, pick.face());
    return selectionsBeside(pick, faces);
}

} // namespace

Ks::Selections getFreeConnectedEdge(const EdgeSelection& pick)
{
    if (!isValidOrAlert(pick, kDeadEdge))
        return {};
    std::vector<EDGE*> run = getConnectedFreeEdges(pick.edge());
    const auto picked = std::ranges::find(run, pick.edge());
    if (picked == run.end())
        return {};
    std::reverse(run.begin(), picked);
    run.erase(picked);
    return selectionsBeside(pick, run);
}

Ks::Selections getTangentConnectedEdge(const EdgeSelection& pick, FreeEnds ends)
{
    if (!isValidOrAlert(pick, kDeadEdge))
        return {};
    EdgeSet seen;
    seen.insert(pick.edge());
    std::vector<EDGE*> edges;
    for (EDGE* edge : tangentRuns(pick.edge(), ends)) {
        if (seen.insert(edge))
            edges.push_back(edge);
    }
    return selectionsBeside(pick, edges);
}

Ks::Selections getConnectedSketchCurves(const SketchCurveSelection& pick, FreeEnds ends, bool construction,
                                        IChainingValidator* validator)
{
    const Curve3D* curve = pick.curveOrNull();
    if (!curve || !curve->hasEndPoints())
        return {};

    std::vector<Curve3D*> found;
    SketchWalk walk(pick, construction, validator);
    if (ends.atStart)
        walk.walkSketchCurves(curve->startPoint(), found);
    if (ends.atEnd)
        walk.walkSketchCurves(curve->endPoint(), found);

    Ks::Selections selections;
    for (Curve3D* each : found)
        selections.push_back(walk.selectionOf(*each));
    return selections;
}

bool isLiveFaceOrAlert(const Ks::BREP::FaceSelection& face)
{
    return isValidOrAlert(face, kOutdatedFace);
}

Ks::Selections computeFaceNeighbours(EChainConnectivityBehavior bits, const FaceSelection& pick, bool recursive)
{
    if (hasAny(bits, EChainConnectivityBehavior::AllFaces))
        return getAllFacesOfBody(pick);
    if (hasAny(bits, EChainConnectivityBehavior::TangentFaces))
        return getTangentConnectedFace(pick, recursive);
    return {};
}

void ChainSelection::collectTangentContinuousFaces(FACE* face, std::vector<FACE*>& faces, bool recursive)
{
    std::unordered_set<const FACE*> seen(faces.begin(), faces.end());
    for (std::vector<FACE*> stack{face}; !stack.empty();) {
        FACE* next = stack.back();
        stack.pop_back();
        if (!next || !seen.insert(next).second)
            continue;

        faces.push_back(next);
        const std::vector<FACE*> neighbours = getTangentNeighbourFaces(next);
        if (recursive)
            stack.insert(stack.end(), neighbours.rbegin(), neighbours.rend());
        else
            faces.insert(faces.end(), neighbours.begin(), neighbours.end());
    }
}

} // namespace Kv::Components

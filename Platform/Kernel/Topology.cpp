/*
 * Answers how the faces, edges and vertices of a body adjoin, largely from links that the records
 * already hold; a null entity yields an empty list, null, false or the origin. Whether two faces
 * meet smoothly is found by comparing their normals at points along the edge, and the edge's
 * record keeps the answer. Runs of edges are followed by comparing the departures stored at the
 * edge ends.
 */
#include "Platform/Kernel/Topology.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Records.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>

#include <array>
#include <numbers>

namespace Ks::GMKInterface {
namespace {

// The queries return references, so the answer for null must be a list that outlives the call.
const std::vector<FACE*> kNoFaces;
const std::vector<EDGE*> kNoEdges;

/// Where the faces along an edge are compared. The ends are left out, since faces are often singular at a vertex.
constexpr std::array kSharesOfEdge{0.05, 0.25, 0.5, 0.75, 0.95};
using Normals = std::array<ZaGeVector3d, kSharesOfEdge.size()>;

/// The outward unit normals of `face` along `edge`; zero where there is none.
Normals normalsAlong(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    Normals normals;
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom2d_Curve) trace = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (!trace)
        return normals;

    // Restricting the surface would visit every edge of the face.
    const BRepAdaptor_Surface surface(face, /*R=*/false);
    // Shares are turned into curve parameters: on a range from 2 to 4, the share 0.25 is sampled
    // at 2.5.
    std::ranges::transform(kSharesOfEdge, normals.begin(), [&](double share) {
        const gp_Pnt2d uv = trace->Value(std::lerp(first, last, share));
        gp_Pnt point;
        gp_Vec alongU;
        gp_Vec alongV;
        surface.D1(uv.X(), uv.Y(), point, alongU, alongV);
        const ZaGeVector3d normal = Occt::toVector(alongU.Crossed(alongV)).normal();
        // The cross product follows the surface, and a reversed face looks the other way.
        return face.Orientation() == TopAbs_REVERSED ? -normal : normal;
    });
    return normals;
}

/// The angle between two directions; infinite when one is unknown.
double angleBetween(const ZaGeVector3d& a, const ZaGeVector3d& b)
{
    return a.isZeroLength() || b.isZeroLength() ? std::numeric_limits<double>::infinity() : a.angleTo(b);
}

// Every pair of samples must agree. An unknown normal makes the angle infinite and so fails the
// test, and an edge with one face or more than two is never smooth.
bool facesMeetSmoothly(const EdgeRecord& edge)
{
    return edge.faces.size() == 2 && !edge.degenerate &&
           std::ranges::equal(normalsAlong(edge.shape, recordOf(*edge.faces[0]).shape),
                              normalsAlong(edge.shape, recordOf(*edge.faces[1]).shape),
                              [](const auto& a, const auto& b) { return angleBetween(a, b) < kSmoothAngle; });
}

/// The angle by which a walk turns when it passes from one edge to another at `vertex`; infinite when it cannot.
double turnAt(const VERTEX* vertex, const EDGE& from, const EDGE& to)
{
    const auto departure = [vertex](const EdgeRecord& edge) -> ZaGeVector3d {
        // An edge that closes on itself has no single direction at its vertex. The zero vector
        // makes the turn infinite, so a walk never enters such an edge.
        if (edge.start.vertex == edge.end.vertex)
            return {};
        if (edge.start.vertex == vertex)
            return edge.start.departure;
        return edge.end.vertex == vertex ? edge.end.departure : ZaGeVector3d();
    };
    // Departures lead away from the vertex, so the arriving one is negated to give the direction
    // of travel. Two edges in line depart along (-1, 0, 0) and (1, 0, 0): negating the first gives
    // equal directions and a turn of 0.
    return angleBetween(-departure(recordOf(from)), departure(recordOf(to)));
}

/// Walks away from one edge, always the straightest way, and takes no edge twice.
class Walk {
public:
    using Filter = bool (*)(const EDGE*);

    Walk(const EDGE& origin, double turnLimit, Filter mayTake)
        : m_origin(origin),
          m_turnLimit(turnLimit),
          m_mayTake(mayTake),
          m_taken(recordOf(origin.owner()).edges.size() + 1)
    {
        m_taken[origin.number()] = true;
    }

    void leaveThrough(const VERTEX* vertex, std::vector<EDGE*>& run)
    {
        // Stops when no edge qualifies or when the straightest one was taken already; the second
        // best is not tried then. Marking each edge as taken is what ends a walk round a loop.
        for (EDGE* edge = straightest(vertex, m_origin); edge && !m_taken[edge->number()];
             edge = straightest(vertex, *edge)) {
            m_taken[edge->number()] = true;
            run.push_back(edge);
            // Moves on to the far end of the edge just taken.
            vertex = getEdgeStartVertex(edge) == vertex ? getEdgeEndVertex(edge) : getEdgeStartVertex(edge);
        }
    }

private:
    EDGE* straightest(const VERTEX* vertex, const EDGE& from) const
    {
        EDGE* best = nullptr;
        // Starting from the limit makes it exclusive: an edge must turn by less than this to be
        // chosen. Among equal turns, the edge listed first at the vertex wins.
        double leastTurn = m_turnLimit;
        for (EDGE* edge : getEdgesFromVertex(vertex)) {
            if (edge == &from || !m_mayTake(edge))
                continue;
            if (const double turn = turnAt(vertex, from, *edge); turn < leastTurn) {
                leastTurn = turn;
                best = edge;
            }
        }
        return best;
    }

    const EDGE& m_origin;
    double m_turnLimit;
    Filter m_mayTake;
    std::vector<bool> m_taken; ///< By edge number.
};

} // namespace

const std::vector<FACE*>& getFacesFromBody(const BODY* body)
{
    return body ? recordOf(*body).faces : kNoFaces;
}

const std::vector<EDGE*>& getEdgesFromBody(const BODY* body)
{
    return body ? recordOf(*body).edges : kNoEdges;
}

const std::vector<EDGE*>& getEdgesFromFace(const FACE* face)
{
    return face ? recordOf(*face).edges : kNoEdges;
}

const std::vector<EDGE*>& getEdgesFromVertex(const VERTEX* vertex)
{
    return vertex ? recordOf(*vertex).edges : kNoEdges;
}

const std::vector<FACE*>& getFacesFromEntity(const EDGE* edge)
{
    return edge ? recordOf(*edge).faces : kNoFaces;
}

VERTEX* getEdgeStartVertex(const EDGE* edge)
{
    return edge ? recordOf(*edge).start.vertex : nullptr;
}

VERTEX* getEdgeEndVertex(const EDGE* edge)
{
    return edge ? recordOf(*edge).end.vertex : nullptr;
}

ZaGePoint3d getPosFromVertex(const VERTEX* vertex)
{
    return vertex ? recordOf(*vertex).position : ZaGePoint3d::kOrigin;
}

ZaGePoint3d getEdgeStartPos(const EDGE* edge)
{
    return getPosFromVertex(getEdgeStartVertex(edge));
}

ZaGePoint3d getEdgeEndPos(const EDGE* edge)
{
    return getPosFromVertex(getEdgeEndVertex(edge));
}

bool isReversedEdge(const EDGE* edge)
{
    return edge && recordOf(*edge).isReversed();
}

bool isEdgeClosedCurve(const EDGE* edge)
{
    // An edge without vertices counts as closed as well, since both ends are null.
    return edge && getEdgeStartVertex(edge) == getEdgeEndVertex(edge);
}

bool isEdgeFreeEdge(const EDGE* edge)
{
    // The size test must come first: for a null edge the list is empty, so `recordOf` is not
    // reached.
    return getFacesFromEntity(edge).size() == 1 && !recordOf(*edge).seam && !recordOf(*edge).degenerate;
}

bool isEdgeTangent(const EDGE* edge)
{
    if (!edge)
        return false;
    const EdgeRecord& record = recordOf(*edge);
    // Entities never change, so the first answer can be kept for good.
    if (!record.tangent)
        record.tangent = Occt::attempt([&] { return facesMeetSmoothly(record); });
    return *record.tangent;
}

bool isVertexOnSheetSmooth_Deprecated(const VERTEX* vertex, const EDGE* first, const EDGE* second)
{
    return first && second && turnAt(vertex, *first, *second) < kSmoothAngle;
}

void getSmoothEdges(const EDGE* edge, std::vector<EDGE*>& edges, bool atStart, bool atEnd)
{
    if (!edge)
        return;
    // One walk serves both ends, so an edge reached through the start is not added again through
    // the end. The given edge is marked as taken from the outset and is never appended.
    Walk walk(*edge, kSmoothAngle, [](const EDGE*) { return true; });
    if (atStart)
        walk.leaveThrough(getEdgeStartVertex(edge), edges);
    if (atEnd)
        walk.leaveThrough(getEdgeEndVertex(edge), edges);
}

std::vector<EDGE*> getConnectedFreeEdges(EDGE* edge)
{
    if (!edge)
        return {};
    // An angle between two directions is at most pi, so this limit admits every known turn, while
    // an infinite one still fails.
    constexpr double kAnyTurn = 2.0 * std::numbers::pi;
    Walk walk(*edge, kAnyTurn, isEdgeFreeEdge);
    // The given edge is included without being tested for freedom itself.
    std::vector<EDGE*> run{edge};
    walk.leaveThrough(getEdgeEndVertex(edge), run);
    std::vector<EDGE*> before;
    walk.leaveThrough(getEdgeStartVertex(edge), before);
    // Puts the run in order from one end to the other. For edges a, b, c, d asked from c, the
    // first walk gives c, d and the second b, a, which goes in front reversed: a, b, c, d. Round a
    // simple loop the first walk takes everything and `before` stays empty.
    run.insert(run.begin(), before.rbegin(), before.rend());
    return run;
}

} // namespace Ks::GMKInterface

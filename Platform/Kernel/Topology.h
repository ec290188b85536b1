#pragma once

#include "Platform/Geometry/ZaGeCurve3d.h"
#include "Platform/Kernel/Entity.h"

#include <vector>

// How the entities of a body hang together. Given a null entity, a query answers null, false, the origin or nothing.
// What is answered by reference or by pointer lives as long as the body.
namespace Ks::GMKInterface {

/// The distance below which the kernel takes two points for one.
constexpr double getResabs()
{
    return 1e-6;
}

/// In the order of their numbers.
KS_API const std::vector<FACE*>& getFacesFromBody(const BODY* body);
KS_API const std::vector<EDGE*>& getEdgesFromBody(const BODY* body);

/// Each edge once, a seam or a closed edge too.
KS_API const std::vector<EDGE*>& getEdgesFromFace(const FACE* face);
KS_API const std::vector<EDGE*>& getEdgesFromVertex(const VERTEX* vertex);

/// The faces along an edge, each once.
KS_API const std::vector<FACE*>& getFacesFromEntity(const EDGE* edge);

KS_API VERTEX* getEdgeStartVertex(const EDGE* edge);
KS_API VERTEX* getEdgeEndVertex(const EDGE* edge);
KS_API ZaGePoint3d getPosFromVertex(const VERTEX* vertex);
KS_API ZaGePoint3d getEdgeStartPos(const EDGE* edge);
KS_API ZaGePoint3d getEdgeEndPos(const EDGE* edge);

/// The curve of an edge, or null when it is degenerate. An open curve ends exactly on the edge's vertices, even where
/// the model's own curve misses them, so that the curves of neighbouring edges meet.
KS_API const ZaGeCurve3d* getEdgeCurve(const EDGE* edge);

/// Whether the edge runs against its curve.
KS_API bool isReversedEdge(const EDGE* edge);

/// Whether the edge ends at the vertex at which it starts, as a full circle or a degenerate edge does.
KS_API bool isEdgeClosedCurve(const EDGE* edge);

/// Whether the edge is a rim of a sheet: it bounds exactly one face, and is neither a seam nor degenerate.
KS_API bool isEdgeFreeEdge(const EDGE* edge);

/// Whether exactly two faces meet at the edge, and do so smoothly all along it.
KS_API bool isEdgeTangent(const EDGE* edge);

/// Whether two open edges continue each other smoothly at `vertex`.
KS_API bool isVertexOnSheetSmooth_Deprecated(const VERTEX* vertex, const EDGE* first, const EDGE* second);

/// Appends the edges that continue `edge` smoothly: those beyond its start, then those beyond its end, each run from
/// the nearest on. A walk takes the straightest way at a fork, and no closed edge. `edge` itself is left out.
KS_API void getSmoothEdges(const EDGE* edge, std::vector<EDGE*>& edges, bool atStart, bool atEnd);

/// `edge` amid the free edges that continue it at any angle, in the order in which a walk along `edge` passes them.
/// The walk takes the straightest way at a fork. A loop begins with `edge`.
KS_API std::vector<EDGE*> getConnectedFreeEdges(EDGE* edge);

} // namespace Ks::GMKInterface

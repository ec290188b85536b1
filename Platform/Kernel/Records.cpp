/*
 * Builds the entity graph of a body while its `BodyRecord` is constructed: first the records of
 * vertices, edges and faces, then the links between them. A link finds its target through the map
 * that numbered the shapes, so the target records must exist beforehand. Records sit in deques,
 * whose elements stay in place when more are appended, so the plain pointers between them remain
 * valid.
 */
#include "Platform/Kernel/Records.h"

#include "Platform/Geometry/Occt.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace Ks::GMKInterface {
namespace {

// Record `number` sits at index `number - 1`. The map treats shapes that differ only in
// orientation as one, so an edge used by two faces gets a single record.
template <class Record>
TopTools_IndexedMapOfShape makeRecords(BodyRecord& body, TopAbs_ShapeEnum type, std::deque<Record>& records)
{
    TopTools_IndexedMapOfShape shapes;
    TopExp::MapShapes(body.shape, type, shapes);
    for (int number = 1; number <= shapes.Extent(); ++number)
        records.emplace_back(body, number, shapes(number));
    return shapes;
}

/// The unit tangent at `param` that points towards `otherParam`.
ZaGeVector3d departure(const BRepAdaptor_Curve& curve, double param, double otherParam)
{
    gp_Pnt point;
    gp_Vec derivative;
    curve.D1(param, point, derivative);
    // The sign of the difference turns the derivative into the edge: from 0 towards 2 it is
    // multiplied by 2, from 2 towards 0 by -2.
    const ZaGeVector3d inwards = Occt::toVector(derivative) * (otherParam - param);
    if (inwards.length() > ZaGeContext::gTol.equalPoint())
        return inwards.normal();

    // A spline with a doubled end pole stands still there, but a short chord still shows the way.
    constexpr double kChordShare = 1e-4;
    return Occt::toVector({point, curve.Value(std::lerp(param, otherParam, kChordShare))}).normal();
}

std::pair<ZaGeVector3d, ZaGeVector3d> departures(const EdgeRecord& edge)
{
    const BRepAdaptor_Curve curve(edge.shape);
    // A reversed edge runs against its curve and so starts at the last parameter.
    const double start = edge.isReversed() ? curve.LastParameter() : curve.FirstParameter();
    const double end = edge.isReversed() ? curve.FirstParameter() : curve.LastParameter();
    return {departure(curve, start, end), departure(curve, end, start)};
}

void linkToVertices(EdgeRecord& edge, const TopTools_IndexedMapOfShape& shapes, std::deque<VertexRecord>& records)
{
    const auto link = [&](const TopoDS_Vertex& shape) -> VERTEX* {
        if (shape.IsNull())
            return nullptr;
        VertexRecord& vertex = records.at(shapes.FindIndex(shape) - 1);
        // Both ends of an edge are linked directly after each other, so a look at the last entry
        // is enough to list a closed edge only once at its vertex.
        if (vertex.edges.empty() || vertex.edges.back() != &edge)
            vertex.edges.push_back(&edge);
        return &vertex;
    };
    // The vertices are read in the direction of the curve and then swapped for a reversed edge.
    // The departures are filled in after the swap, because `departures` already returns them in
    // the edge's direction.
    const TopoDS_Edge forward = TopoDS::Edge(edge.shape.Oriented(TopAbs_FORWARD));
    edge.start.vertex = link(TopExp::FirstVertex(forward));
    edge.end.vertex = link(TopExp::LastVertex(forward));
    if (edge.isReversed())
        std::swap(edge.start, edge.end);

    if (!edge.degenerate && edge.start.vertex && edge.end.vertex)
        std::tie(edge.start.departure, edge.end.departure) = Occt::attempt([&] { return departures(edge); });
}

void linkToEdges(FaceRecord& face, const TopTools_IndexedMapOfShape& shapes, std::deque<EdgeRecord>& records)
{
    for (TopExp_Explorer use(face.shape, TopAbs_EDGE); use.More(); use.Next()) {
        EdgeRecord& edge = records.at(shapes.FindIndex(use.Current()) - 1);
        // Faces are linked one at a time, so if this face has met the edge before, it is the last
        // in the edge's list. A seam is met twice, once in each orientation; an internal edge is
        // met with the face lying on both sides.
        const bool metBefore = !edge.faces.empty() && edge.faces.back() == &face;
        if (metBefore || use.Current().Orientation() == TopAbs_INTERNAL)
            edge.seam = true;
        if (!metBefore) {
            edge.faces.push_back(&face);
            face.edges.push_back(&edge);
        }
    }
}

} // namespace

// `position` reads the member `shape`, which is declared earlier and therefore initialized first.
// `degenerate` in `EdgeRecord` depends on the same order.
VertexRecord::VertexRecord(BODY& body, int number, const TopoDS_Shape& vertex)
    : VERTEX(body, number), shape(TopoDS::Vertex(vertex)), position(Occt::toPoint(BRep_Tool::Pnt(shape)))
{}

EdgeRecord::EdgeRecord(BODY& body, int number, const TopoDS_Shape& edge)
    : EDGE(body, number), shape(TopoDS::Edge(edge)), degenerate(BRep_Tool::Degenerated(shape))
{}

FaceRecord::FaceRecord(BODY& body, int number, const TopoDS_Shape& face) : FACE(body, number), shape(TopoDS::Face(face))
{}

BodyRecord::BodyRecord(const TopoDS_Shape& body) : shape(body)
{
    const TopTools_IndexedMapOfShape vertexShapes = makeRecords(*this, TopAbs_VERTEX, vertexRecords);
    const TopTools_IndexedMapOfShape edgeShapes = makeRecords(*this, TopAbs_EDGE, edgeRecords);
    makeRecords(*this, TopAbs_FACE, faceRecords);

    for (EdgeRecord& edge : edgeRecords) {
        linkToVertices(edge, vertexShapes, vertexRecords);
        edges.push_back(&edge);
    }
    for (FaceRecord& face : faceRecords) {
        linkToEdges(face, edgeShapes, edgeRecords);
        faces.push_back(&face);
    }
}

} // namespace Ks::GMKInterface

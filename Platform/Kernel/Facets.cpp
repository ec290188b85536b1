/*
 * Meshes a copy of the body's shape once, then reads the triangles of each face and the polyline
 * of each edge from that one mesh. Results are stored by entity number less one, so the copy has
 * to be walked in the same `MapShapes` order that numbered the body's records. Where an edge
 * borders a face, its points are nodes of that face's triangulation, so both use the same
 * positions.
 */
#include "Platform/Kernel/Facets.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Records.h"
#include "Platform/Kernel/Topology.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>

#include <numbers>

namespace Ks::GMKInterface {
namespace {

// Facets are stored in the frame of the shape, and the location carries them into that of the
// body. This serves points and directions alike, since transforming a direction leaves out the
// translation.
template <class Triple>
Float3 placed(const Triple& local, const TopLoc_Location& location)
{
    const Triple triple = local.Transformed(location);
    return {static_cast<float>(triple.X()), static_cast<float>(triple.Y()), static_cast<float>(triple.Z())};
}

/// The mesher stores its result in the shape, so it gets one of its own.
TopoDS_Shape meshedCopyOf(const TopoDS_Shape& shape, double chordHeight)
{
    // The copy has topology of its own, which is where the mesher leaves its facets, but shares
    // the curves and surfaces.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, /*copyGeom=*/false).Shape();
    IMeshTools_Parameters limits;
    limits.Deflection = std::max(chordHeight, getResabs());

    // Left to itself, the mesher follows each ripple of a rough surface, however far below the chord height.
    limits.MinSize = limits.Deflection;
    // Lets normals turn by up to 90 degrees within a face, so that there the chord height decides
    // the density rather than the angle.
    limits.AngleInterior = std::numbers::pi / 2.0;

    const BRepMesh_IncrementalMesh mesher(copy, limits);
    return copy;
}

Mesh trianglesOf(const TopoDS_Shape& face)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) facets = BRep_Tool::Triangulation(TopoDS::Face(face), location);
    if (!facets || facets->NbTriangles() == 0)
        return {};
    // Normals have to be computed before `Normal` can be read below.
    facets->ComputeNormals();

    // A reversed face looks against its surface normal. Its normals are negated and each
    // triangle's corners are taken as 1, 3, 2 instead of 1, 2, 3, which keeps the winding and the
    // normals in agreement.
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    Mesh mesh{.primitive = EPrimitiveType::Triangles};
    for (int i = 1; i <= facets->NbNodes(); ++i) {
        mesh.vertices.push_back(placed(facets->Node(i), location));
        mesh.normals.push_back(placed(reversed ? -facets->Normal(i) : facets->Normal(i), location));
    }
    for (int i = 1; i <= facets->NbTriangles(); ++i) {
        for (const int corner : {1, reversed ? 3 : 2, reversed ? 2 : 3})
            mesh.indices.push_back(facets->Triangle(i).Value(corner) - 1);
    }
    return mesh;
}

Mesh polylineOf(const TopoDS_Shape& shape)
{
    const TopoDS_Edge& edge = TopoDS::Edge(shape);
    if (BRep_Tool::Degenerated(edge))
        return {};

    Mesh mesh{.primitive = EPrimitiveType::LineStrip};
    TopLoc_Location location;
    Handle(Poly_PolygonOnTriangulation) border;
    Handle(Poly_Triangulation) facets;
    BRep_Tool::PolygonOnTriangulation(edge, border, facets, location);
    // An edge on a face is stored as node numbers into that face's triangulation; an edge without
    // a face has a polygon of its own points.
    if (border) {
        for (const int node : border->Nodes())
            mesh.vertices.push_back(placed(facets->Node(node), location));
    } else if (const Handle(Poly_Polygon3D) wire = BRep_Tool::Polygon3D(edge, location)) {
        for (const gp_Pnt& point : wire->Nodes())
            mesh.vertices.push_back(placed(point, location));
    }
    return mesh;
}

void fill(std::vector<Mesh>& meshes, const TopoDS_Shape& meshed, TopAbs_ShapeEnum kind,
          Mesh (*meshOf)(const TopoDS_Shape&))
{
    TopTools_IndexedMapOfShape shapes;
    TopExp::MapShapes(meshed, kind, shapes);
    // The map counts from 1 as entity numbers do, so shape 1 fills slot 0. Each shape has its own
    // attempt, so trouble with one leaves the others their facets.
    for (int number = 1; number <= shapes.Extent(); ++number)
        meshes.at(number - 1) = Occt::attempt([&] { return meshOf(shapes(number)); });
}

} // namespace

BodyFacets::BodyFacets(const BODY& body, double chordHeight)
    : m_faces(getFacesFromBody(&body).size()), m_edges(getEdgesFromBody(&body).size())
{
    const TopoDS_Shape meshed = Occt::attempt([&] { return meshedCopyOf(recordOf(body).shape, chordHeight); });
    fill(m_faces, meshed, TopAbs_FACE, trianglesOf);
    fill(m_edges, meshed, TopAbs_EDGE, polylineOf);
}

} // namespace Ks::GMKInterface

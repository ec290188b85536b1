/*
 * Makes bodies for tests with Open CASCADE, and finds edges and draws lines in them or in
 * sketches. Points become a wire, and a wire may become a flat face. Either can be made into a
 * body as it stands or be swept along Z first, which turns a wire into a sheet and a face into a
 * solid. Real parts are read from the files that are installed with the library.
 */
#include "Tests/Support/Models.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/BrepFile.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <filesystem>
#include <numbers>
#include <stdexcept>

namespace Kv::Test {
namespace {

using namespace Ks::GMKInterface;

const std::filesystem::path kRealPartFolder = "/usr/share/opencascade/data/occ";

// Open CASCADE throws from `Wire` when the points are too few to give an edge.
TopoDS_Wire wireThrough(const Points& points, bool closed)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const ZaGePoint3d& point : points)
        polygon.Add(Ks::Occt::from(point));
    if (closed)
        polygon.Close();
    return polygon.Wire();
}

TopoDS_Shape faceWithin(const Points& corners)
{
    // Adds up the cross products of a fan of triangles from the first corner, which also suits
    // outlines with inward corners. The unit square gives 1 + 1 = 2 along Z, twice its area.
    // Corners in the opposite order turn the normal round, and corners on one line leave it
    // without a direction.
    ZaGeVector3d normal;
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal = normal + (corners[i - 1] - corners[0]).crossProduct(corners[i] - corners[0]);
    const gp_Pln plane(Ks::Occt::from(corners.front()), Ks::Occt::from(normal));
    // The normal comes from the corners' own order, so the wire already bounds the finite side and
    // Open CASCADE need not check and turn it.
    return BRepBuilderAPI_MakeFace(plane, wireThrough(corners, /*closed=*/true), /*Inside=*/false).Shape();
}

std::shared_ptr<BODY> sweep(const TopoDS_Shape& profile, double height)
{
    return makeBody(BRepPrimAPI_MakePrism(profile, gp_Vec(0.0, 0.0, height)).Shape());
}

} // namespace

std::string realPartFile(const std::string& name)
{
    return kRealPartFolder / name;
}

std::vector<std::string> realPartNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kRealPartFolder)) {
        if (file.path().extension() == ".brep")
            names.push_back(file.path().filename());
    }
    // A directory is listed in no particular order. Sorting keeps the order of the tests that use
    // the names stable.
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<BODY> realPart(const std::string& name)
{
    std::string error;
    std::shared_ptr<BODY> body = readBody(realPartFile(name), error);
    return body ? body : throw std::runtime_error(error);
}

Points regularPolygon(int corners, double radius)
{
    Points points;
    // The first corner is not repeated at the end, so whoever needs a closed outline has to close
    // it. Four corners lie at 0, 90, 180 and 270 degrees.
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2.0 * std::numbers::pi * corner / corners;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0);
    }
    return points;
}

std::shared_ptr<BODY> wireBody(const Points& points)
{
    return makeBody(wireThrough(points, /*closed=*/false));
}

std::shared_ptr<BODY> sheetBody(const Points& corners)
{
    return makeBody(faceWithin(corners));
}

std::shared_ptr<BODY> prismBody(const Points& corners, double height)
{
    return sweep(faceWithin(corners), height);
}

std::shared_ptr<BODY> wallBody(const Points& points, double height)
{
    return sweep(wireThrough(points, /*closed=*/false), height);
}

std::shared_ptr<BODY> cylinderBody(double radius, double height)
{
    return makeBody(BRepPrimAPI_MakeCylinder(radius, height).Shape());
}

std::shared_ptr<BODY> sphereBody(double radius)
{
    return makeBody(BRepPrimAPI_MakeSphere(radius).Shape());
}

// Compares the ends with the points' own `==`, so pass the coordinates that the body was built
// from. If several edges join the points, the first one listed is returned.
EDGE* edgeBetween(const BODY& body, const ZaGePoint3d& a, const ZaGePoint3d& b)
{
    for (EDGE* edge : getEdgesFromBody(&body)) {
        const std::pair ends(getEdgeStartPos(edge), getEdgeEndPos(edge));
        if (ends == std::pair(a, b) || ends == std::pair(b, a))
            return edge;
    }
    throw std::invalid_argument("No edge joins the two points.");
}

// Three points give two lines, or three when closed. A closed polyline needs at least one point,
// as the last line reads both ends of the list.
std::vector<Ks::Geometry::Curve3D*> drawPolyline(Ks::Geometry::Sketch& sketch, const Points& points, bool closed)
{
    std::vector<Ks::Geometry::Curve3D*> lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        lines.push_back(sketch.addCurve(ZaGeLineSeg3d(points[i - 1], points[i])));
    if (closed)
        lines.push_back(sketch.addCurve(ZaGeLineSeg3d(points.back(), points.front())));
    return lines;
}

} // namespace Kv::Test

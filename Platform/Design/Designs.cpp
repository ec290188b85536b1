/*
 * Builds documents that hold a design, either empty, filled with samples or filled with a body
 * read from a file. The filled ones start from makeEmptyDesign and reach the component to fill
 * through rootComponentOf, which finds it by the ComponentAssetAdapter installed there. Bodies are
 * Open CASCADE shapes wrapped by makeBody. Sketches are drawn about their own origin and then
 * placed by a translation.
 */
#include "Platform/Design/Designs.h"

#include "Platform/Geometry/ZaGeCircArc3d.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Geometry/ZaGeNurbCurve3d.h"
#include "Platform/Kernel/BrepFile.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <TopoDS.hxx>

namespace Ks::Comp {
namespace {

using namespace GMKInterface;

std::shared_ptr<BODY> makeFilletedBlock()
{
    constexpr double kFilletRadius = 5.0;
    const std::shared_ptr<BODY> block = makeBody(BRepPrimAPI_MakeBox(40.0, 30.0, 10.0).Shape());
    BRepFilletAPI_MakeFillet fillet(shapeOf(*block));
    for (const EDGE* edge : getEdgesFromBody(block.get())) {
        // Of the box's twelve edges only the four upright ones pass. They are taken from the same
        // block whose shape the fillet was given, since it can round only edges of that shape.
        if ((getEdgeEndPos(edge) - getEdgeStartPos(edge)).isParallelTo(ZaGeVector3d::kZAxis))
            fillet.Add(kFilletRadius, TopoDS::Edge(shapeOf(*edge)));
    }
    return makeBody(fillet.Shape());
}

std::shared_ptr<BODY> makeSplineSheet()
{
    constexpr int kSide = 4;
    // Rows go with u, columns with v. The corner poles, which a Bezier surface passes through, are
    // all at height 0, while the inner ones only pull the sheet up, so it stays below 12.
    constexpr double kHeights[kSide][kSide] = {{0, 3, 3, 0}, {6, 12, 9, 3}, {-3, 6, 12, 6}, {0, 3, 3, 0}};
    TColgp_Array2OfPnt poles(0, kSide - 1, 0, kSide - 1);
    for (int u = 0; u < kSide; ++u) {
        // The floating-point factors keep the divisions from truncating: u = 1 gives x = 60 + 40 /
        // 3, about 73.3.
        for (int v = 0; v < kSide; ++v)
            poles(u, v) = gp_Pnt(60.0 + 40.0 * u / (kSide - 1), 30.0 * v / (kSide - 1), kHeights[u][v]);
    }
    const Handle(Geom_Surface) surface = GeomConvert::SurfaceToBSplineSurface(new Geom_BezierSurface(poles));
    return makeBody(BRepBuilderAPI_MakeFace(surface, getResabs()).Shape());
}

Geometry::Sketch& addSketchAt(Component& component, const ZaGeVector3d& origin)
{
    return *component.addSketch(ZaGeMatrix3d().setToTranslation(origin));
}

ZaGeCircArc3d arc(const ZaGePoint3d& center, const ZaGePoint3d& start, const ZaGePoint3d& end)
{
    return {center, ZaGeVector3d::kZAxis, start, end};
}

void drawOpenProfile(Geometry::Sketch& sketch)
{
    sketch.addCurve(ZaGeLineSeg3d({0, 0, 0}, {20, 0, 0}));
    // Starts where the line ends, so that addCurve lets both share one point, and leaves it along
    // +x, as the line arrives.
    sketch.addCurve(arc({20, 10, 0}, {20, 0, 0}, {30, 10, 0}));
    sketch.addCurve(*ZaGeNurbCurve3d::interpolate({{30, 10, 0}, {33, 20, 0}, {42, 24, 0}, {50, 30, 0}}));
}

void drawSlot(Geometry::Sketch& sketch)
{
    sketch.addCurve(ZaGeLineSeg3d({-10, -5, 0}, {10, -5, 0}));
    // Counterclockwise about +z, so the arc bulges outwards through (15, 0). With start and end
    // swapped it would cut inwards through (5, 0).
    sketch.addCurve(arc({10, 0, 0}, {10, -5, 0}, {10, 5, 0}));
    sketch.addCurve(ZaGeLineSeg3d({10, 5, 0}, {-10, 5, 0}));
    sketch.addCurve(arc({-10, 0, 0}, {-10, 5, 0}, {-10, -5, 0}));
}

} // namespace

std::unique_ptr<Document> makeEmptyDesign()
{
    auto document = std::make_unique<Document>();
    document->addAsset("OrviaAssetType", "DesignAsset", std::make_unique<ComponentAssetAdapter>());
    return document;
}

std::unique_ptr<Document> makeBuiltInDesign()
{
    std::unique_ptr<Document> document = makeEmptyDesign();
    Component& root = *rootComponentOf(document->primaryAsset());
    root.addBody(makeFilletedBlock());
    root.addBody(makeSplineSheet());
    drawOpenProfile(addSketchAt(root, {0, -40, 0}));
    // Equal start and end stand for the full circle, which therefore gets no end points in the
    // sketch.
    addSketchAt(root, {20, 15, 20}).addCurve(arc(ZaGePoint3d::kOrigin, {10, 0, 0}, {10, 0, 0}));
    drawSlot(addSketchAt(root, {20, 15, 40}));
    addSketchAt(root, {20, 15, 60}).addPoint(ZaGePoint3d::kOrigin);
    root.addWorkPlane(ZaGePlane({0, 0, 15}, ZaGeVector3d::kZAxis));
    return document;
}

std::unique_ptr<Document> readDesign(const std::string& fileName, std::string& error)
{
    // Reading comes first, so a failure returns before any document is made.
    std::shared_ptr<BODY> body = readBody(fileName, error);
    if (!body)
        return nullptr;
    std::unique_ptr<Document> document = makeEmptyDesign();
    rootComponentOf(document->primaryAsset())->addBody(std::move(body));
    return document;
}

Component* rootComponentOf(const Asset* asset)
{
    const auto* design = interfaceCast<ComponentAssetAdapter>(asset ? asset->adapter() : nullptr);
    return design ? &design->rootComponentInstance()->component() : nullptr;
}

} // namespace Ks::Comp

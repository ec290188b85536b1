/*
 * Answers questions of size and place by handing an entity's shape to Open CASCADE inside
 * `Occt::attempt`. The helpers for volume, area and edge length share one signature, so the centre
 * of gravity can try them in turn. Null entities are turned away before a shape is looked up, and
 * output parameters are written only once the answer is known.
 */
#include "Platform/Kernel/Measures.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Records.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidExplorer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp_Explorer.hxx>

#include <numeric>

namespace Ks::GMKInterface {
namespace {

// Visits solids alone, because a volume integral over the faces of an open sheet yields a number
// without meaning. A shape without solids keeps a mass of 0, which the callers rely on.
GProp_GProps volumeOf(const TopoDS_Shape& shape, double relativeAccuracy)
{
    GProp_GProps total;
    for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next()) {
        GProp_GProps part;
        BRepGProp::VolumeProperties(solid.Current(), part, relativeAccuracy);
        total.Add(part);
    }
    return total;
}

GProp_GProps areaOf(const TopoDS_Shape& shape, double relativeAccuracy)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties, relativeAccuracy);
    return properties;
}

GProp_GProps edgeLengthOf(const TopoDS_Shape& shape, double /*relativeAccuracy*/)
{
    GProp_GProps properties;
    // An edge between two faces is met once from each; skipping shared ones counts its length
    // once.
    BRepGProp::LinearProperties(shape, properties, /*SkipShared=*/true);
    return properties;
}

} // namespace

BBox entityBox(const ENTITY* entity, EBoxStrategy strategy)
{
    if (!entity)
        return {};
    return Occt::attempt([&]() -> BBox {
        // Ignoring facets keeps the answer the same before and after the body is drawn.
        Bnd_Box box;
        // The optimal box costs more time. The plain one may enclose the control points of a
        // curved shape and so come out larger.
        if (strategy == EBoxStrategy::Tight)
            BRepBndLib::AddOptimal(shapeOf(*entity), box, /*useTriangulation=*/false);
        else
            BRepBndLib::Add(shapeOf(*entity), box, /*useTriangulation=*/false);
        // Asking a void box for its corners throws, so a shape without extent is caught first.
        return box.IsVoid() ? BBox() : BBox{Occt::toPoint(box.CornerMin()), Occt::toPoint(box.CornerMax())};
    });
}

MassProperties getMassProperties(const BODY* body)
{
    if (!body)
        return {};
    return Occt::attempt([&] {
        constexpr double kRelativeAccuracy = 1e-8;
        return MassProperties{volumeOf(shapeOf(*body), kRelativeAccuracy).Mass(),
                              areaOf(shapeOf(*body), kRelativeAccuracy).Mass()};
    });
}

bool getCenterOfGravityOfBody(const BODY* body, ZaGePoint3d& center, double relativeAccuracy)
{
    return body && Occt::attempt([&] {
               // A sheet has volume 0 and moves on to its area; a wire has neither and ends at its
               // edge length. When all three are 0, the answer is false and `center` stays
               // untouched.
               for (const auto measure : {volumeOf, areaOf, edgeLengthOf}) {
                   if (const GProp_GProps properties = measure(shapeOf(*body), relativeAccuracy);
                       properties.Mass() != 0.0) {
                       center = Occt::toPoint(properties.CentreOfMass());
                       return true;
                   }
               }
               return false;
           });
}

bool getFacePoint(const FACE* face, ZaGePoint3d& point)
{
    return face && Occt::attempt([&] {
               const TopoDS_Face& shape = recordOf(*face).shape;
               // Restricted to the face by default, so the parameter ranges are those of the face
               // and not of a possibly infinite surface.
               const BRepAdaptor_Surface surface(shape);
               const gp_Pnt2d middle(std::midpoint(surface.FirstUParameter(), surface.LastUParameter()),
                                     std::midpoint(surface.FirstVParameter(), surface.LastVParameter()));
               gp_Pnt found = surface.Value(middle.X(), middle.Y());
               // The middle can fall into a hole, or beside a crescent-shaped face. Then the
               // search replaces `found` with another point, and the query fails only if that
               // finds none.
               if (BRepClass_FaceClassifier(shape, middle, getResabs()).State() != TopAbs_IN &&
                   !BRepClass3d_SolidExplorer::FindAPointInTheFace(shape, found))
                   return false;
               point = Occt::toPoint(found);
               return true;
           });
}

bool isFaceSpline(const FACE* face)
{
    return face && Occt::attempt([&] {
               const GeomAbs_SurfaceType type = BRepAdaptor_Surface(recordOf(*face).shape, /*R=*/false).GetType();
               return type == GeomAbs_BSplineSurface || type == GeomAbs_BezierSurface;
           });
}

bool getUVOnSplineFromPoint(const FACE* face, const ZaGePoint3d& point, ZaGePoint2d& uv)
{
    // A NaN or infinite coordinate makes the length non-finite, so such a point never reaches the
    // projection. The spline test also covers a null face.
    return isFaceSpline(face) && std::isfinite(point.asVector().length()) && Occt::attempt([&] {
               ShapeAnalysis_Surface surface(BRep_Tool::Surface(recordOf(*face).shape));
               const gp_Pnt2d found = surface.ValueOfUV(Occt::from(point), getResabs());
               gp_XY low;
               gp_XY high;
               surface.Bounds(low.ChangeCoord(1), high.ChangeCoord(1), low.ChangeCoord(2), high.ChangeCoord(2));
               const ZaGeInterval unit(0.0, 1.0);
               // Scales the surface's own range to 0 to 1: with U from 2 to 6, a point found at U
               // = 3 gives (3 - 2) / (6 - 2) = 0.25. Clamping absorbs a result slightly past a
               // bound.
               uv = {unit.clamp((found.X() - low.X()) / (high.X() - low.X())),
                     unit.clamp((found.Y() - low.Y()) / (high.Y() - low.Y()))};
               return true;
           });
}

} // namespace Ks::GMKInterface

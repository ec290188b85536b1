/*
 * Spans a planar face over the closed polygon and sweeps it into a solid, after checking that the
 * sweep has a usable height over the polygon's plane.
 */
#include "Platform/Kernel/Extrusion.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

namespace Ks::GMKInterface {

std::shared_ptr<BODY> extrudePolygon(const std::vector<ZaGePoint3d>& corners, const ZaGeVector3d& offset)
{
    return Occt::attempt([&]() -> std::shared_ptr<BODY> {
        BRepBuilderAPI_MakePolygon outline;
        for (const ZaGePoint3d& corner : corners)
            outline.Add(Occt::from(corner));
        outline.Close();
        const TopoDS_Face profile = BRepBuilderAPI_MakeFace(outline.Wire(), /*OnlyPlane=*/true);

        const ZaGeVector3d normal = Occt::toVector(BRepAdaptor_Surface(profile).Plane().Axis().Direction());
        // Only the part of the offset along the normal gives volume. With a normal of (0, 0, 1),
        // the offset (5, 0, 2) has height 2, while (5, 0, 0) slides the face within its own plane
        // and has height 0.
        const double height = std::abs(offset.dotProduct(normal));
        if (!std::isfinite(height) || height < getResabs())
            return nullptr;
        return makeBody(BRepPrimAPI_MakePrism(profile, Occt::from(offset)).Shape());
    });
}

} // namespace Ks::GMKInterface

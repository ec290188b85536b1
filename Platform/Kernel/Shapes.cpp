/*
 * Wraps a shape in a `BodyRecord` and finds the shape behind an entity again by its kind.
 */
#include "Platform/Kernel/Shapes.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Records.h"

namespace Ks::GMKInterface {

std::shared_ptr<BODY> makeBody(const TopoDS_Shape& shape)
{
    return shape.IsNull() ? nullptr : Occt::attempt([&] { return std::make_shared<BodyRecord>(shape); });
}

const TopoDS_Shape& shapeOf(const ENTITY& entity)
{
    // `ENTITY` has no virtual methods, so the kind selects the cast.
    switch (entity.kind()) {
    case ENTITY::Kind::Face:
        return static_cast<const FaceRecord&>(entity).shape;
    case ENTITY::Kind::Edge:
        return static_cast<const EdgeRecord&>(entity).shape;
    case ENTITY::Kind::Vertex:
        return static_cast<const VertexRecord&>(entity).shape;
    case ENTITY::Kind::Body:
        break;
    }
    // A body is its own owner, so this reaches its own record.
    return recordOf(entity.owner()).shape;
}

} // namespace Ks::GMKInterface

#pragma once

// What stands behind each entity. Private to the kernel.

#include "Platform/Geometry/ZaGeCurve3d.h"
#include "Platform/Kernel/Entity.h"

#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <deque>
#include <optional>
#include <vector>

namespace Ks::GMKInterface {

/// Two directions that differ by less than this angle, in radians, continue each other smoothly.
constexpr double kSmoothAngle = 0.01;

struct VertexRecord final : VERTEX {
    VertexRecord(BODY& body, int number, const TopoDS_Shape& vertex);

    TopoDS_Vertex shape;
    ZaGePoint3d position;
    std::vector<EDGE*> edges;
};

struct EdgeRecord final : EDGE {
    EdgeRecord(BODY& body, int number, const TopoDS_Shape& edge);

    struct End {
        VERTEX* vertex = nullptr;
        ZaGeVector3d departure; ///< The unit tangent that leads from the vertex into the edge; zero when unknown.
    };

    bool isReversed() const { return shape.Orientation() == TopAbs_REVERSED; }

    TopoDS_Edge shape;
    End start;
    End end;
    std::vector<FACE*> faces;
    bool degenerate;
    bool seam = false; ///< One face lies on both sides.

    // Worked out when first asked for.
    mutable std::optional<bool> tangent;
    mutable std::optional<std::unique_ptr<const ZaGeCurve3d>> curve;
};

struct FaceRecord final : FACE {
    FaceRecord(BODY& body, int number, const TopoDS_Shape& face);

    TopoDS_Face shape;
    std::vector<EDGE*> edges;
};

struct BodyRecord final : BODY {
    explicit BodyRecord(const TopoDS_Shape& body);

    TopoDS_Shape shape;
    std::deque<VertexRecord> vertexRecords;
    std::deque<EdgeRecord> edgeRecords;
    std::deque<FaceRecord> faceRecords;
    std::vector<EDGE*> edges;
    std::vector<FACE*> faces;
};

inline const VertexRecord& recordOf(const VERTEX& vertex)
{
    return static_cast<const VertexRecord&>(vertex);
}
inline const EdgeRecord& recordOf(const EDGE& edge)
{
    return static_cast<const EdgeRecord&>(edge);
}
inline const FaceRecord& recordOf(const FACE& face)
{
    return static_cast<const FaceRecord&>(face);
}
inline const BodyRecord& recordOf(const BODY& body)
{
    return static_cast<const BodyRecord&>(body);
}

} // namespace Ks::GMKInterface

#pragma once

#include <cstdint>
#include <vector>

namespace Ks {

struct Float2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Float2&) const = default;
};

struct Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Float3&) const = default;
};

using Point3f = Float3;
using Vector3f = Float3;

enum class EPrimitiveType { LineStrip = 3, Triangles = 4 };

/// Triangles or a polyline, ready to be drawn. Normals and texture coordinates, if any, go with the vertices.
struct Mesh {
    EPrimitiveType primitive = EPrimitiveType::Triangles;
    std::vector<Point3f> vertices = {};
    std::vector<Vector3f> normals = {};
    std::vector<Float2> textureCoordinates = {};
    std::vector<std::uint32_t> indices = {}; ///< Three to a triangle, anticlockwise seen from the front.
};

} // namespace Ks

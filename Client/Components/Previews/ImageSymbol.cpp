/*
 * Builds the parts of a picture symbol: a quad sized from the image, the scale that ties it to
 * pixels, and the effect that paints it. `pixelScale` acts on whatever node the change stands on,
 * so `createQuad` comes before it.
 */
#include "Client/Components/Previews/ImageSymbol.h"

#include "Client/Components/SceneValues.h"

namespace Kv::Components::ImageSymbol {

using namespace Ks::Scene;
using namespace SceneValues;

namespace {

constexpr Ks::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Objects::EPrimitiveType kTriangles{4};
constexpr Rhx::Scene::ELevelOfDetail kFinestLevel{15};
constexpr float kPixels = 1.0f;
constexpr float kUnitsPerPixels = 2.0f;

} // namespace

Ks::StrongRef<Rhx::Scene::LODGeometryNode> createQuad(NodeChange& change, const Ks::ImageResource& image)
{
    constexpr Ks::Vector3f kUp{0, 0, 1};
    // The full size serves as the half extent: a 32 by 16 image gives corners from (-32, -16) to
    // (32, 16).
    const auto w = static_cast<float>(image.width());
    const auto h = static_cast<float>(image.height());
    // Both triangles run counter-clockwise seen from +z, the side that the normals face.
    const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 3, 0};
    Ks::Mesh quad =
        Devices::ISimpleMesh::make(kTriangles, {{-w, -h, 1}, {w, -h, 1}, {w, h, 1}, {-w, h, 1}}, {kUp, kUp, kUp, kUp},
                                   {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, indices, indices.size());

    auto node = change.createLODGeometryNode(/*source=*/nullptr, /*pickable=*/true);
    change.geometry(std::move(quad), kFinestLevel);
    return node;
}

void pixelScale(NodeChange& change)
{
    // The quad of an image 32 pixels wide is 64 units across, which this brings back to 32 pixels.
    change.pixelScale(kPixels, kUnitsPerPixels, ZaGePoint3d::kOrigin, kGivesWay, kPlainRank, kNotUndoable);
}

IOccludedEffectAttribute texture(const Ks::ImageResource& image, float visibleOpacity, float occludedOpacity)
{
    return {image.localPath(/*nativeSeparators=*/false), kWhite, visibleOpacity, occludedOpacity, kBlended};
}

} // namespace Kv::Components::ImageSymbol

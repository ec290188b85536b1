#include "Client/Components/Previews/ImageSymbol.h"

namespace Kv::Components::ImageSymbol {

using namespace Ks::Scene;

namespace {

constexpr Ks::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr int kDepthPriority = 1;

Ks::Mesh quadFor(const Ks::ImageResource& image)
{
    constexpr Ks::Vector3f kUp{0, 0, 1};
    const auto w = static_cast<float>(image.width());
    const auto h = static_cast<float>(image.height());
    return {.primitive = Ks::EPrimitiveType::Triangles,
            .vertices = {{-w, -h, 1}, {w, -h, 1}, {w, h, 1}, {-w, h, 1}},
            .normals = {kUp, kUp, kUp, kUp},
            .textureCoordinates = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .indices = {0, 1, 2, 2, 3, 0}};
}

} // namespace

Ks::StrongRef<Rhx::Scene::LODGeometryNode> createQuad(NodeChange& change, const Ks::ImageResource& image,
                                                      bool selectable)
{
    auto node = change.createLODGeometryNode(/*useClosestLOD=*/false);
    change.geometry(quadFor(image), Rhx::Scene::ELevelOfDetail::Finest);
    change.set(DepthPriority{kDepthPriority});
    change.set(
        Selectability{selectable, Selectability::EMode::ByImageAlpha, image.localPath(/*nativeSeparators=*/false)});
    change.set(Visibility{true});
    change.set(kPixelScale);
    return node;
}

OccludedEffect texture(const Ks::ImageResource& image, float visibleOpacity, float occludedOpacity)
{
    return {image.localPath(/*nativeSeparators=*/false), kWhite, visibleOpacity, occludedOpacity};
}

} // namespace Kv::Components::ImageSymbol

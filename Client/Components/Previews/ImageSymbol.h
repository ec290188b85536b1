#pragma once

#include "Platform/Core/ImageResource.h"
#include "Platform/Scene/NodeChange.h"

/// What the symbols that are pictures of a fixed size on screen have in common.
namespace Kv::Components::ImageSymbol {

/// A quad reaches a whole image to either side of its centre, so two of its units make a pixel.
constexpr Ks::Scene::PixelScale kPixelScale{.pixels = 1.0f, .units = 2.0f, .origin = {}};

/// Makes a visible quad of the image's size, and leaves the change standing on it. Where the image is opaque it is what
/// a pick hits, if it is `selectable` at all.
Ks::StrongRef<Rhx::Scene::LODGeometryNode> createQuad(Ks::Scene::NodeChange& change, const Ks::ImageResource& image,
                                                      bool selectable);

/// The image in its own colours.
Ks::Scene::OccludedEffect texture(const Ks::ImageResource& image, float visibleOpacity, float occludedOpacity);

} // namespace Kv::Components::ImageSymbol

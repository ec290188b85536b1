#pragma once

#include "Platform/Core/ImageResource.h"
#include "Platform/Scene/NodeChange.h"

/// What the symbols that are pictures of a fixed size on screen have in common.
namespace Kv::Components::ImageSymbol {

/// Makes a quad of the image's size, to either side of its centre, and leaves the change standing on it.
Ks::StrongRef<Rhx::Scene::LODGeometryNode> createQuad(Ks::Scene::NodeChange& change, const Ks::ImageResource& image);

/// Keeps the symbol's size on screen: a quad reaches a whole image to either side of its centre, so two of its units
/// make a pixel.
void pixelScale(Ks::Scene::NodeChange& change);

/// The image in its own colours.
Ks::Scene::IOccludedEffectAttribute texture(const Ks::ImageResource& image, float visibleOpacity,
                                            float occludedOpacity);

} // namespace Kv::Components::ImageSymbol

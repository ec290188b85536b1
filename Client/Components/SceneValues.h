#pragma once

#include "Platform/Scene/Environment.h"
#include "Platform/Scene/Node.h"

#include <cstdint>
#include <cstring>
#include <string_view>

/// The values that the adorners and previews hand to the scene. Only the scene knows what they mean; they are named for
/// what the library uses them for.
namespace Kv::Components::SceneValues {

/// A group with coordinates of its own, and one that only sorts what its parent holds.
constexpr Rhx::Scene::EWorldType kOwnWorld{1};
constexpr Rhx::Scene::EWorldType kParentsWorld{3};

/// The node type of a face or an edge at the end of a scene path.
constexpr Ks::Scene::ENodeType kGeometryNode{4};

/// What the nodes that the library makes or looks for stand for.
constexpr std::uint64_t kBodyClientType = 8;
constexpr std::uint64_t kFacesGroupClientType = 16;
constexpr std::uint64_t kEdgesGroupClientType = 32;
constexpr std::uint64_t kFaceClientType = 64;
constexpr std::uint64_t kEdgeClientType = 128;
constexpr std::uint64_t kAxisClientType = 0x1000;

/// The attributes that colour a node.
constexpr Rhx::Scene::EAttributeType kEffectAttributes{5};

/// The instance of a reference that an overlay is drawn as.
constexpr std::string_view kDefaultInstance = "Default";

/// Line patterns measured in pixels.
constexpr Rhx::Scene::ESpace kScreenSpace{1};

/// Of an attribute that holds over those of the nodes below, and of one that gives way to them.
constexpr bool kOverrides = true;
constexpr bool kGivesWay = false;

/// The rank of an attribute among those of its kind when nothing asks for more.
constexpr int kPlainRank = 0;

/// The library's scene edits are not steps that the user undoes.
constexpr bool kNotUndoable = false;

/// The library's see-through effects blend; they never stipple.
constexpr bool kBlended = false;

/// The float at `position` of an effect record, counting from its start.
inline float floatAt(const Ks::Scene::ISelectEffectInfo& record, int position)
{
    float value = 0.0f;
    std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + position * sizeof(float), sizeof(float));
    return value;
}

} // namespace Kv::Components::SceneValues

/*
 * Builds the fixed groups of a scene and finds them again by label. The adapter's constructor
 * hangs the groups for previews, manipulators and effects under one root, and each effect group
 * gets an "Edges" and a "Faces" child. addOwnEffectScene() makes a further root of that shape, and
 * the two find functions look up its children or those of a shared one.
 */
#include "Platform/Scene/SceneAssetAdapter.h"

#include "Platform/Scene/NodeChange.h"

namespace Ks::Scene {

using Rhx::Graphics::GroupNode;

namespace {

constexpr std::string_view kEdges = "Edges";
constexpr std::string_view kFaces = "Faces";

GroupNode* addGroup(GroupNode* parent, std::string_view label)
{
    // This change stands on the new group, so the label lands there; linking takes a second change
    // that stands on the parent.
    NodeChange change;
    const StrongRef<GroupNode> group = change.createGroupNode(/*source=*/nullptr, Rhx::Scene::EWorldType::Parents);
    change.set(Label{std::string(label)});
    NodeChange(parent).addChild(group);
    // The pointer does not own the group. The parent keeps it alive, so a parent must be given.
    return group.get();
}

GroupNode* addEffectScene(GroupNode* parent, std::string_view label)
{
    GroupNode* root = addGroup(parent, label);
    addGroup(root, kEdges);
    addGroup(root, kFaces);
    return root;
}

GroupNode* childGroup(const GroupNode* parent, std::string_view label)
{
    Rhx::Graphics::ARenderNode* child = parent ? parent->findChild(label) : nullptr;
    // A reference that goes by the same name is not accepted, only a plain group.
    return child && child->nodeType() == ENodeType::Group ? static_cast<GroupNode*>(child) : nullptr;
}

} // namespace

KS_DEFINE_INTERFACE(Ks::Scene::SceneAssetAdapter, AssetAdapter)

SceneAssetAdapter::SceneAssetAdapter()
    : m_scene(NodeChange().createGroupNode(/*source=*/nullptr, Rhx::Scene::EWorldType::Own)),
      m_editNode(addGroup(scene(), "Previews")),
      m_manipulatorScene(addGroup(scene(), "Manipulators")),
      m_selectionEffectScene(addEffectScene(scene(), "Selected")),
      m_highlightEffectScene(addEffectScene(scene(), "Highlighted")),
      m_errorEffectScene(addEffectScene(scene(), "Errors"))
{}

StrongRef<GroupNode> addOwnEffectScene(GroupNode* effectScene)
{
    NodeChange change;
    StrongRef<GroupNode> root = change.createGroupNode(/*source=*/nullptr, Rhx::Scene::EWorldType::Parents);
    // In an outline, the two groups added below then appear directly under the effect scene.
    change.mergeIntoParentOutline();
    addGroup(root.get(), kEdges);
    addGroup(root.get(), kFaces);
    NodeChange(effectScene).addChild(root);
    return root;
}

GroupNode* findEdgesChild(const GroupNode* effectScene, int layer)
{
    // Edges exist in layer 0 alone; other layers give null, as does a null scene.
    return layer == 0 ? childGroup(effectScene, kEdges) : nullptr;
}

GroupNode* findFacesChild(const GroupNode* effectScene)
{
    return childGroup(effectScene, kFaces);
}

} // namespace Ks::Scene

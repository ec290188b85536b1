#pragma once

#include "Platform/Scene/Node.h"

#include <span>
#include <string_view>

namespace Ks::Scene {

/// The instance of a reference that overlays are drawn as.
constexpr std::string_view kDefaultInstance = "Default";

/// Edits a scene. It stands on one node, at first its root; pushes take it further down, and every edit applies at once
/// to where it stands. An edit that does not suit that place, as on a null root, does nothing.
///
/// The references that it leaves without content are taken out, so removing what was added restores the scene exactly.
/// No operation depends on how many nodes the scene has.
class KS_API NodeChange {
public:
    explicit NodeChange(Rhx::Graphics::ARenderNode* root = nullptr) : m_root(root), m_node(root) {}
    NodeChange(const NodeChange&) = delete;
    NodeChange& operator=(const NodeChange&) = delete;
    ~NodeChange() { popToRootNode(); }

    /// Each makes a node outside any scene, which becomes the root of this change.
    StrongRef<Rhx::Graphics::GroupNode> createGroupNode(INodeSource* source, Rhx::Scene::EWorldType worldType);
    StrongRef<Rhx::Graphics::GeometryNode> createGeometryNode(Shape shape);
    StrongRef<Rhx::Graphics::GeometryNode> createCylinderNode(const ZaGePoint3d& start, const ZaGeVector3d& direction,
                                                              double length, double radius);
    StrongRef<Rhx::Scene::LODGeometryNode> createLODGeometryNode(bool useClosestLOD);

    /// Goes down to the reference that stands for the node, or for each of the nodes in turn, making what is missing.
    void pushReferenceNode(Rhx::Graphics::ARenderNode& target);
    void pushReferenceNode(std::span<const NodePath::value_type> path);

    /// Goes into an instance of the current reference, making it if it is missing.
    void pushRefInstance(std::string_view name);
    void popToRootNode();

    /// A child that has a parent leaves it first.
    void addChild(const StrongRef<Rhx::Graphics::ARenderNode>& child);

    /// Takes the current instance, or else the current node, out of the scene, and returns to the root.
    void markRemoved();

    /// Removes the default instance of the reference that `path` leads to from here, if there is one.
    void removeOverlay(const NodePath& path);

    void clientType(ClientType type);
    void source(INodeSource* source);
    void clearSource() { source(nullptr); }
    void setGroupFlags(std::uint32_t flags);
    void geometry(Mesh mesh, Rhx::Scene::ELevelOfDetail level);

    /// Until the pop, attributes are set and removed for the nodes of this client type alone.
    void pushAttributeSet(ClientType type) { m_scope = type; }
    void popAttributeSet() { m_scope = AttributeSet::kEverything; }

    /// Takes the place of an attribute of the same kind.
    void set(Attribute attribute, Precedence precedence = {});
    void removeAttribute(Rhx::Scene::EAttributeType type);

private:
    void restartAt(Rhx::Graphics::ARenderNode* root);
    Rhx::Graphics::GroupNode* group() const;
    Rhx::Graphics::ReferenceNode* reference() const;
    AttributeSet* attributes() const;
    void leaveInstance();

    static void detach(Rhx::Graphics::ARenderNode& node);
    static bool isEmptyReference(const Rhx::Graphics::ARenderNode& node);

    StrongRef<Rhx::Graphics::ARenderNode> m_root;
    StrongRef<Rhx::Graphics::ARenderNode> m_node;
    const UniqueString* m_instance = nullptr;
    ClientType m_scope = AttributeSet::kEverything;
};

/// Takes a node out of the scene, wherever it is, and lets go of it. Does nothing for null.
template <class Node>
void removeFromScene(StrongRef<Node>& node)
{
    NodeChange(std::exchange(node, nullptr).get()).markRemoved();
}

} // namespace Ks::Scene

#pragma once

#include "Platform/Scene/Attributes.h"

#include <forward_list>
#include <string_view>

namespace Ks::Scene {
class INodeSource;
class NodeChange;

enum class ENodeType { Group = 1, Reference = 2, Geometry = 4 };
} // namespace Ks::Scene

namespace Rhx::Scene {

/// Whether a group has coordinates of its own, or only sorts the content of its parent.
enum class EWorldType { Own = 1, Parents = 3 };

enum class ELevelOfDetail { Medium = 11, Finest = 15 };

} // namespace Rhx::Scene

namespace Rhx::Graphics {

class GroupNode;
class ReferenceNode;

/// A node of a scene. Anyone may read it; it is made and edited through a `Ks::Scene::NodeChange`.
class KS_API ARenderNode : public Ks::RefCounted {
public:
    virtual Ks::Scene::ENodeType nodeType() const = 0;
    Ks::ClientType clientType() const { return m_clientType; }

    /// Empty for a node without a label, unless it is a group of a body's faces or edges, which goes by that.
    virtual std::string name() const;

    GroupNode* parent() const { return m_parent; }

    /// Who made the node and answers for it, or null.
    Ks::Scene::INodeSource* source() const { return m_source; }

    const Ks::Scene::AttributeSet& attributes() const { return m_attributes; }

protected:
    explicit ARenderNode(Ks::ClientType clientType = 0) : m_clientType(clientType) {}

private:
    friend class GroupNode;
    friend class ReferenceNode;
    friend class Ks::Scene::NodeChange;

    // The nodes themselves are the links, so that none is ever searched for among thousands of siblings.
    GroupNode* m_parent = nullptr;
    ARenderNode* m_previous = nullptr;
    Ks::StrongRef<ARenderNode> m_next;
    ReferenceNode* m_firstReference = nullptr;

    Ks::ClientType m_clientType;
    Ks::Scene::INodeSource* m_source = nullptr;
    Ks::Scene::AttributeSet m_attributes;
};

/// Owns its children, to which its attributes apply too.
class KS_API GroupNode : public ARenderNode {
public:
    Ks::Scene::ENodeType nodeType() const override { return Ks::Scene::ENodeType::Group; }

    /// In order of addition.
    std::vector<ARenderNode*> children() const;
    bool hasChildren() const { return m_last != nullptr; }

    /// The first child with this label, or null.
    ARenderNode* findChild(std::string_view label) const;

    Scene::EWorldType worldType() const { return m_worldType; }
    std::uint32_t flags() const { return m_flags; }

    /// Whether an outline shows its children in its place, rather than the group itself.
    bool isMerged() const { return m_merged; }

protected:
    explicit GroupNode(Ks::ClientType clientType = 0) : ARenderNode(clientType) {}
    ~GroupNode() override;

private:
    friend class Ks::Scene::NodeChange;

    static Ks::StrongRefCreator<GroupNode> make() { return new GroupNode; }

    void append(ARenderNode& child);
    void unlink(ARenderNode& child);

    Ks::StrongRef<ARenderNode> m_first;
    ARenderNode* m_last = nullptr;
    Scene::EWorldType m_worldType = Scene::EWorldType::Own;
    std::uint32_t m_flags = 0;
    bool m_merged = false;
};

/// Stands for a node elsewhere. Each of its instances draws that node once more, with attributes of its own; its
/// children are placed as if they were that node's. One with neither leaves the scene.
class KS_API ReferenceNode final : public GroupNode {
public:
    struct Instance {
        const Ks::UniqueString* name;
        Ks::Scene::AttributeSet attributes = {};
    };

    Ks::Scene::ENodeType nodeType() const override { return Ks::Scene::ENodeType::Reference; }
    std::string name() const override { return m_target->name(); }

    ARenderNode& target() const { return *m_target; }
    const std::forward_list<Instance>& instances() const { return m_instances; }

private:
    friend class Ks::Scene::NodeChange;

    explicit ReferenceNode(ARenderNode& target);
    ~ReferenceNode() override;
    static Ks::StrongRefCreator<ReferenceNode> make(ARenderNode& target) { return new ReferenceNode(target); }

    /// The child of `parent` that stands for `target`, or null.
    static ReferenceNode* find(const GroupNode& parent, const ARenderNode& target);
    Instance* findInstance(const Ks::UniqueString* name);

    Ks::StrongRef<ARenderNode> m_target;
    ReferenceNode* m_nextReference;
    std::forward_list<Instance> m_instances;
};

/// Draws one shape.
class KS_API GeometryNode : public ARenderNode {
public:
    Ks::Scene::ENodeType nodeType() const override { return Ks::Scene::ENodeType::Geometry; }

    /// Null while it has none.
    const Ks::Scene::Shape* shape() const { return m_shape.get(); }

protected:
    explicit GeometryNode(Ks::ClientType clientType = 0) : ARenderNode(clientType) {}

private:
    friend class Ks::Scene::NodeChange;

    static Ks::StrongRefCreator<GeometryNode> make() { return new GeometryNode; }

    std::unique_ptr<const Ks::Scene::Shape> m_shape;
};

} // namespace Rhx::Graphics

namespace Rhx::Scene {

/// A geometry node whose shape is made for one level of detail.
class KS_API LODGeometryNode final : public Graphics::GeometryNode {
public:
    ELevelOfDetail levelOfDetail() const { return m_level; }

    /// Whether the shape is drawn also when another level is asked for.
    bool usesClosestLOD() const { return m_usesClosestLOD; }

private:
    friend class Ks::Scene::NodeChange;

    static Ks::StrongRefCreator<LODGeometryNode> make() { return new LODGeometryNode; }

    ELevelOfDetail m_level = ELevelOfDetail::Finest;
    bool m_usesClosestLOD = false;
};

} // namespace Rhx::Scene

namespace Ks::Scene {

/// The way to a node, outermost first.
using NodePath = std::vector<StrongRef<Rhx::Graphics::ARenderNode>>;

/// What a group of a body's faces, or of its edges, is.
constexpr ClientType kFaceGroupClientType = 16;
constexpr ClientType kEdgeGroupClientType = 32;

inline ENodeType nodeType(const Rhx::Graphics::ARenderNode& node)
{
    return node.nodeType();
}

inline ClientType clientType(const Rhx::Graphics::ARenderNode& node)
{
    return node.clientType();
}

} // namespace Ks::Scene

namespace Ks {

/// A node that its holder keeps in the scene, as long as the scene keeps it.
template <class Node>
using RenderNodePassiveRef = StrongRef<Node>;

inline Rhx::Graphics::ARenderNode* ToBaseNode(Rhx::Graphics::GroupNode* node)
{
    return node;
}

} // namespace Ks

#pragma once

#include "Platform/Scene/Node.h"

#include <optional>
#include <span>
#include <string_view>

namespace Ks::Scene {

/// Edits a scene. It stands on one node, at first its root; pushes take it further down, and every edit applies at once
/// to where it stands. An edit that does not suit that place, as on a null root, does nothing.
///
/// The references that it leaves without content are taken out, so removing what was added restores the scene exactly.
/// No operation depends on how many nodes the scene has.
///
/// The operations that set an attribute end in the same three arguments: whether the attribute holds over those of the
/// nodes below, its rank among several that do, and whether the edit can be undone, which means nothing to this scene.
class KS_API NodeChange {
public:
    /// `batched` is for a renderer that this scene does not have.
    explicit NodeChange(Rhx::Graphics::ARenderNode* root = nullptr, bool /*batched*/ = false)
        : m_root(root), m_node(root)
    {}
    NodeChange(const NodeChange&) = delete;
    NodeChange& operator=(const NodeChange&) = delete;
    ~NodeChange() { popToRootNode(); }

    /// Each makes a node outside any scene, which becomes the root of this change. The flags are for a renderer that
    /// this scene does not have.
    StrongRef<Rhx::Graphics::GroupNode> createGroupNode(INodeSource* source, Rhx::Scene::EWorldType worldType,
                                                        bool cached = false, bool pickable = true);
    StrongRef<Rhx::Graphics::GeometryNode> createGeometryNode(Shape shape);
    StrongRef<Rhx::Graphics::GeometryNode> createCylinderNode(INodeSource* source, const ZaGePoint3d& start,
                                                              const ZaGeVector3d& direction, double length,
                                                              double radius);
    StrongRef<Rhx::Scene::LODGeometryNode> createLODGeometryNode(INodeSource* source, bool pickable);

    /// Goes down to the reference that stands for the node, or for each of the nodes in turn, making what is missing.
    /// A reference shares the coordinates of its target whatever its world type.
    void pushReferenceNode(Rhx::Graphics::ARenderNode& target,
                           Rhx::Scene::EWorldType worldType = Rhx::Scene::EWorldType::Own);
    void pushReferenceNode(std::span<const NodePath::value_type> path,
                           Rhx::Scene::EWorldType worldType = Rhx::Scene::EWorldType::Own,
                           Rhx::Scene::EWorldType leafWorldType = Rhx::Scene::EWorldType::Own);

    /// Goes into an instance of the current reference, making it if it is missing.
    void pushRefInstance(std::string_view name);
    void popToRootNode();

    /// A child that has a parent leaves it first.
    void addChild(const StrongRef<Rhx::Graphics::ARenderNode>& child);

    /// Takes a child of the current node out of the scene; another node stays where it is.
    void removeChild(Rhx::Graphics::ARenderNode* child);

    /// Takes the current instance, or else the current node, out of the scene, and returns to the root.
    void markRemoved();

    void clientType(ClientType type);
    void source(INodeSource* source);
    void clearSource() { source(nullptr); }

    /// Sets or clears flags of a group.
    void SetFlags(std::uint32_t flags, bool on);

    void geometry(Mesh mesh, Rhx::Scene::ELevelOfDetail level);

    /// Whether a geometry node draws its shape also when another level of detail is asked for.
    void UseClosestLOD(bool use);

    /// Until the pop, attributes are set and removed for the nodes of the included client types alone.
    void pushAttributeSet(std::vector<ClientType> included, std::vector<ClientType> excluded);
    void popAttributeSet(int count);

    void transform(const ZaGeMatrix3d& matrix, bool overrides = false, int rank = 0, bool undoable = false);
    void modelBox(const BBox& box);
    void visibility(bool visible, bool overrides = false, int rank = 0);
    void depthPriority(int priority, bool overrides = false, int rank = 0, bool undoable = false);

    /// What lies below counts as one object.
    void objectID(bool overrides = false, int rank = 0, bool undoable = false);
    void lineStyle(const LineStyle& style, bool overrides = false, int rank = 0, bool undoable = false);

    /// The node keeps its size on screen: `units` of its own make `pixels`, measured about `origin`.
    void pixelScale(float pixels, float units, const ZaGePoint3d& origin, bool overrides = false, int rank = 0,
                    bool undoable = false);

    /// `mode` 3 lets a pick through only where the image is opaque.
    void selectabilityAlphaImage(bool selectable, int mode, std::wstring alphaImage, bool overrides = false,
                                 int rank = 0, bool undoable = false);
    void selectability(bool selectable, int mode, const std::shared_ptr<const IAlphaImageSelectionQualifier>& qualifier,
                       bool overrides = false, int rank = 0, bool undoable = false);

    void occludedEffect(std::wstring texture, const Color& color, float visibleOpacity, float occludedOpacity,
                        bool overrides = false, int rank = 0, bool undoable = false);
    void colorEffect(const Color& color, bool overrides = false, int rank = 0, bool undoable = false);
    void singleSidedFaceEffect(const IOccludedEffectAttribute& effect, Devices::ECull cull, bool overrides = false,
                               int rank = 0, bool undoable = false);
    void twoSidedFaceEffect(const IOccludedEffectAttribute& front, const IOccludedEffectAttribute& back,
                            bool overrides = false, int rank = 0, bool undoable = false);

    /// Draws the outlines of the facets.
    void wireframeMaterialEffect(const BasicColorMaterial& material, bool overrides = false, int rank = 0,
                                 bool undoable = false);

    void removeAttribute(Rhx::Scene::EAttributeType type);

    /// For the platform's own nodes: an outline shows the children of the current group in its place.
    void mergeIntoParentOutline();

    /// For the platform's own nodes. Takes the place of an attribute of the same kind.
    void set(Attribute attribute, Precedence precedence = {});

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

/// While one lives, the next node that a change makes is labelled with `name`, so that an outline can say whose it is.
class KS_API NodeNaming {
public:
    explicit NodeNaming(std::optional<std::string> name);
    NodeNaming(const NodeNaming&) = delete;
    NodeNaming& operator=(const NodeNaming&) = delete;
    ~NodeNaming();

private:
    std::optional<std::string> m_outer;
};

/// The instance of a reference that the platform's own overlays are drawn as.
constexpr std::string_view kDefaultInstance = "Default";

/// Takes a node out of the scene, wherever it is, and lets go of it. Does nothing for null.
template <class Node>
void removeFromScene(StrongRef<Node>& node)
{
    NodeChange(std::exchange(node, nullptr).get()).markRemoved();
}

} // namespace Ks::Scene

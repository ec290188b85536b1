/*
 * Applies edits to a tree of scene nodes through a cursor made of the current node, an optional
 * instance of it and a client type scope. Pushes move down from the root, and the attribute
 * setters pass through set(), which asks attributes() whether the node's own set or the instance's
 * is meant. leaveInstance() closes the instance before the cursor moves, and a return to the root
 * takes out a reference left empty. Creating a node ends the work on the old root and makes the
 * new node the root. NodeNaming hands a label to the next node created.
 */
#include "Platform/Scene/NodeChange.h"

namespace Ks::Scene {

using namespace Rhx::Graphics;
using Rhx::Scene::LODGeometryNode;

namespace {

/// The label of the next node made, if any.
std::optional<std::string> pendingName;

ReferenceNode* asReference(ARenderNode* node)
{
    return node && node->nodeType() == ENodeType::Reference ? static_cast<ReferenceNode*>(node) : nullptr;
}

} // namespace

StrongRef<GroupNode> NodeChange::createGroupNode(INodeSource* source, Rhx::Scene::EWorldType worldType, bool /*cached*/,
                                                 bool /*pickable*/)
{
    const StrongRef<GroupNode> node = GroupNode::make();
    node->m_source = source;
    node->m_worldType = worldType;
    restartAt(node.get());
    return node;
}

StrongRef<GeometryNode> NodeChange::createGeometryNode(Shape shape)
{
    const StrongRef<GeometryNode> node = GeometryNode::make();
    node->m_shape = std::make_unique<Shape>(std::move(shape));
    restartAt(node.get());
    return node;
}

StrongRef<GeometryNode> NodeChange::createCylinderNode(INodeSource* source, const ZaGePoint3d& start,
                                                       const ZaGeVector3d& direction, double length, double radius)
{
    StrongRef<GeometryNode> node = createGeometryNode(Cylinder{start, direction, length, radius});
    node->m_source = source;
    return node;
}

StrongRef<LODGeometryNode> NodeChange::createLODGeometryNode(INodeSource* source, bool /*pickable*/)
{
    const StrongRef<LODGeometryNode> node = LODGeometryNode::make();
    node->m_source = source;
    restartAt(node.get());
    return node;
}

// Only a group can hold references, so nothing happens on a geometry node or a null root. A
// reference to the target that is already there is reused rather than doubled.
void NodeChange::pushReferenceNode(ARenderNode& target, Rhx::Scene::EWorldType /*worldType*/)
{
    GroupNode* parent = group();
    if (!parent)
        return;
    // The instance has to be closed while m_node is still the reference that owns it.
    leaveInstance();
    if (ReferenceNode* existing = ReferenceNode::find(*parent, target)) {
        m_node = existing;
        return;
    }
    const StrongRef<ReferenceNode> added = ReferenceNode::make(target);
    parent->append(*added);
    m_node = added;
}

void NodeChange::pushReferenceNode(std::span<const NodePath::value_type> path, Rhx::Scene::EWorldType /*worldType*/,
                                   Rhx::Scene::EWorldType /*leafWorldType*/)
{
    // Each push starts where the last one ended: the path {A, B} lands on a reference to B below a
    // reference to A. Null entries are skipped.
    for (const StrongRef<ARenderNode>& node : path) {
        if (node)
            pushReferenceNode(*node);
    }
}

void NodeChange::pushRefInstance(std::string_view name)
{
    ReferenceNode* current = reference();
    if (!current)
        return;
    leaveInstance();
    // Equal names give the same UniqueString, so instances are told apart by pointer, as
    // markRemoved() does.
    m_instance = UniqueString::find(name, /*create=*/true);
    if (!current->findInstance(m_instance))
        current->m_instances.push_front({m_instance});
}

void NodeChange::popToRootNode()
{
    leaveInstance();
    // Checking the current node is enough, since a reference above it still has a child; detach()
    // climbs from there if that changes.
    if (m_node != m_root && isEmptyReference(*m_node))
        detach(*m_node);
    m_node = m_root;
}

void NodeChange::addChild(const StrongRef<ARenderNode>& child)
{
    GroupNode* parent = group();
    // A child already in place is left alone, so it keeps its position among its siblings.
    if (!parent || !child || child->parent() == parent)
        return;
    if (child->parent())
        child->parent()->unlink(*child);
    parent->append(*child);
}

void NodeChange::markRemoved()
{
    // Clearing m_instance first keeps popToRootNode() from looking for an instance that is gone.
    // An instance is entered only on a reference, so reference() is not null here.
    if (const UniqueString* name = std::exchange(m_instance, nullptr))
        reference()->m_instances.remove_if([name](const auto& instance) { return instance.name == name; });
    else if (m_node)
        detach(*m_node);
    popToRootNode();
}

void NodeChange::removeChild(ARenderNode* child)
{
    GroupNode* parent = group();
    // If the current node is a reference and this was its last content, detach() takes it out too;
    // m_node still keeps it alive.
    if (parent && child && child->parent() == parent)
        detach(*child);
}

void NodeChange::clientType(ClientType type)
{
    if (m_node)
        m_node->m_clientType = type;
}

void NodeChange::source(INodeSource* source)
{
    if (m_node)
        m_node->m_source = source;
}

void NodeChange::SetFlags(std::uint32_t flags, bool on)
{
    // With flags 0b0110, setting 0b0001 gives 0b0111 and clearing 0b0010 gives 0b0100; the other
    // bits stay as they are.
    if (GroupNode* current = group())
        current->m_flags = on ? current->m_flags | flags : current->m_flags & ~flags;
}

void NodeChange::geometry(Mesh mesh, Rhx::Scene::ELevelOfDetail level)
{
    // Only a level-of-detail node takes a new mesh; a plain geometry node keeps the shape it was
    // made with.
    if (auto* node = dynamic_cast<LODGeometryNode*>(m_node.get())) {
        node->m_shape = std::make_unique<Shape>(std::move(mesh));
        node->m_level = level;
    }
}

void NodeChange::UseClosestLOD(bool use)
{
    if (auto* node = dynamic_cast<LODGeometryNode*>(m_node.get()))
        node->m_usesClosestLOD = use;
}

void NodeChange::pushAttributeSet(std::vector<ClientType> included, std::vector<ClientType> /*excluded*/)
{
    // A single included type, say 7, is stored with what set() adds and limits what
    // removeAttribute() takes away. Scopes do not stack: another push replaces this one, and a pop
    // resets it.
    m_scope = included.size() == 1 ? included.front() : AttributeSet::kEverything;
}

void NodeChange::popAttributeSet(int /*count*/)
{
    m_scope = AttributeSet::kEverything;
}

void NodeChange::transform(const ZaGeMatrix3d& matrix, bool overrides, int rank, bool /*undoable*/)
{
    set(Transform{matrix}, {overrides, rank});
}

void NodeChange::modelBox(const BBox& box)
{
    set(ModelBox{box});
}

void NodeChange::visibility(bool visible, bool overrides, int rank)
{
    set(Visibility{visible}, {overrides, rank});
}

void NodeChange::depthPriority(int priority, bool overrides, int rank, bool /*undoable*/)
{
    set(DepthPriority{priority}, {overrides, rank});
}

void NodeChange::objectID(bool overrides, int rank, bool /*undoable*/)
{
    set(ObjectId(), {overrides, rank});
}

void NodeChange::lineStyle(const LineStyle& style, bool overrides, int rank, bool /*undoable*/)
{
    set(style, {overrides, rank});
}

void NodeChange::pixelScale(float pixels, float units, const ZaGePoint3d& origin, bool overrides, int rank,
                            bool /*undoable*/)
{
    set(PixelScale{pixels, units, origin}, {overrides, rank});
}

void NodeChange::selectabilityAlphaImage(bool selectable, int mode, std::wstring alphaImage, bool overrides, int rank,
                                         bool /*undoable*/)
{
    set(Selectability{selectable, static_cast<Selectability::EMode>(mode), std::move(alphaImage)}, {overrides, rank});
}

void NodeChange::selectability(bool selectable, int mode,
                               const std::shared_ptr<const IAlphaImageSelectionQualifier>& qualifier, bool overrides,
                               int rank, bool undoable)
{
    // A null qualifier becomes an empty path, which stands for no image.
    selectabilityAlphaImage(selectable, mode, qualifier ? qualifier->imagePath() : std::wstring(), overrides, rank,
                            undoable);
}

void NodeChange::occludedEffect(std::wstring texture, const Color& color, float visibleOpacity, float occludedOpacity,
                                bool overrides, int rank, bool /*undoable*/)
{
    set(IOccludedEffectAttribute(std::move(texture), color, visibleOpacity, occludedOpacity, /*screenDoor=*/false),
        {overrides, rank});
}

void NodeChange::colorEffect(const Color& color, bool overrides, int rank, bool /*undoable*/)
{
    set(ColorEffect{color}, {overrides, rank});
}

void NodeChange::singleSidedFaceEffect(const IOccludedEffectAttribute& effect, Devices::ECull cull, bool overrides,
                                       int rank, bool /*undoable*/)
{
    set(SingleSidedFaceEffect{effect, cull}, {overrides, rank});
}

void NodeChange::twoSidedFaceEffect(const IOccludedEffectAttribute& front, const IOccludedEffectAttribute& back,
                                    bool overrides, int rank, bool /*undoable*/)
{
    set(TwoSidedFaceEffect{front, back}, {overrides, rank});
}

void NodeChange::wireframeMaterialEffect(const BasicColorMaterial& material, bool overrides, int rank,
                                         bool /*undoable*/)
{
    set(WireframeMaterialEffect{material}, {overrides, rank});
}

// The setters above end here. The value is stored together with its precedence and the scope in
// force at this moment, so a later change of scope does not touch it.
void NodeChange::set(Attribute attribute, Precedence precedence)
{
    if (AttributeSet* current = attributes())
        current->set({std::move(attribute), precedence, m_scope});
}

void NodeChange::removeAttribute(Rhx::Scene::EAttributeType type)
{
    if (AttributeSet* current = attributes())
        current->remove(type, m_scope);
}

void NodeChange::mergeIntoParentOutline()
{
    if (GroupNode* current = group())
        current->m_merged = true;
}

void NodeChange::restartAt(ARenderNode* root)
{
    // This must come first, because it tidies the tree that m_root and m_node still point to.
    popToRootNode();
    m_node = m_root = root;
    // The name is taken out as it is used, so it labels one node only. m_node already points to
    // the new node, which is where set() puts the label.
    if (pendingName)
        set(Label{*std::exchange(pendingName, std::nullopt)});
}

GroupNode* NodeChange::group() const
{
    // Every node type but Geometry derives from GroupNode, references included, which is what
    // makes the cast valid.
    return m_node && m_node->nodeType() != ENodeType::Geometry ? static_cast<GroupNode*>(m_node.get()) : nullptr;
}

ReferenceNode* NodeChange::reference() const
{
    return asReference(m_node.get());
}

AttributeSet* NodeChange::attributes() const
{
    // Inside an instance the edits go to its own attributes, not to those of the reference around
    // it.
    if (!m_instance)
        return m_node ? &m_node->m_attributes : nullptr;
    ReferenceNode::Instance* instance = reference()->findInstance(m_instance);
    return instance ? &instance->attributes : nullptr;
}

void NodeChange::leaveInstance()
{
    if (!m_instance)
        return;

    // Overlays come by the thousand and look like their neighbours, so they can do with one set of attributes.
    ReferenceNode* neighbour = asReference(m_node->m_previous);
    // Only the sibling just before is compared, which keeps the cost independent of the number of
    // nodes. The comparison waits until the instance is left, when its edits are done, and needs
    // m_instance still set for attributes() to find the right set. The sets are equal, so the
    // assignment changes no value.
    const ReferenceNode::Instance* twin = neighbour ? neighbour->findInstance(m_instance) : nullptr;
    if (AttributeSet* own = attributes(); own && twin && *own == twin->attributes)
        *own = twin->attributes;
    m_instance = nullptr;
}

// Climbs while it leaves empty references behind: with reference A holding only B, and B only C,
// removing C takes out B and then A. A plain group ends the climb even when empty.
void NodeChange::detach(ARenderNode& node)
{
    // The parent is read first, since unlinking clears the tie and may release the node.
    GroupNode* parent = node.parent();
    if (!parent)
        return;
    parent->unlink(node);
    if (isEmptyReference(*parent))
        detach(*parent);
}

bool NodeChange::isEmptyReference(const ARenderNode& node)
{
    if (node.nodeType() != ENodeType::Reference)
        return false;
    const auto& candidate = static_cast<const ReferenceNode&>(node);
    // An instance counts as content even without attributes or children, so such a reference
    // stays.
    return !candidate.hasChildren() && candidate.instances().empty();
}

// The name pending so far is kept in m_outer. With "A" pending and "B" given here, the next node
// is labelled "B"; passing no name leaves nodes unlabelled in the meantime.
NodeNaming::NodeNaming(std::optional<std::string> name) : m_outer(std::exchange(pendingName, std::move(name))) {}

NodeNaming::~NodeNaming()
{
    // Puts the outer name back whether or not the inner one was used, so objects of this type must
    // end in reverse order of their creation.
    pendingName = std::move(m_outer);
}

} // namespace Ks::Scene

/*
 * Links the children of a group into a list, and the references to a node into a chain. Each child
 * owns the next one, while the links to the parent, the previous child and the next reference are
 * plain pointers that have to be kept right by hand. `append` and `unlink` do so for children, the
 * constructor and destructor of `ReferenceNode` for the chain.
 */
#include "Platform/Scene/Node.h"

namespace Rhx::Graphics {

std::string ARenderNode::name() const
{
    if (const auto* label = m_attributes.find<Ks::Scene::Label>())
        return label->text;
    switch (m_clientType) {
    case Ks::Scene::kFaceGroupClientType:
        return "Faces";
    case Ks::Scene::kEdgeGroupClientType:
        return "Edges";
    default:
        return {};
    }
}

GroupNode::~GroupNode()
{
    // One by one: left to the links, the release would recurse as deep as there are children.
    while (m_last)
        unlink(*m_last);
}

std::vector<ARenderNode*> GroupNode::children() const
{
    std::vector<ARenderNode*> all;
    for (ARenderNode* child = m_first.get(); child; child = child->m_next.get())
        all.push_back(child);
    return all;
}

ARenderNode* GroupNode::findChild(std::string_view label) const
{
    for (ARenderNode* child = m_first.get(); child; child = child->m_next.get()) {
        if (child->name() == label)
            return child;
    }
    return nullptr;
}

// The child must not be in a group yet, since its old links are overwritten.
void GroupNode::append(ARenderNode& child)
{
    child.m_parent = this;
    child.m_previous = m_last;
    (m_last ? m_last->m_next : m_first) = &child;
    m_last = &child;
}

// With A, B, C and B taken out, C's back link is set to A while B still holds C; then A's link
// takes C over. That drops the list's hold on B and may destroy it, so it comes last.
void GroupNode::unlink(ARenderNode& child)
{
    ARenderNode* previous = std::exchange(child.m_previous, nullptr);
    child.m_parent = nullptr;
    (child.m_next ? child.m_next->m_previous : m_last) = previous;
    (previous ? previous->m_next : m_first) = std::move(child.m_next);
}

ReferenceNode::ReferenceNode(ARenderNode& target)
    : m_target(&target), m_nextReference(std::exchange(target.m_firstReference, this))
{}

ReferenceNode::~ReferenceNode()
{
    // The target is still held while this body runs, so its chain can be walked.
    ReferenceNode** link = &m_target->m_firstReference;
    while (*link != this)
        link = &(*link)->m_nextReference;
    *link = m_nextReference;
}

ReferenceNode* ReferenceNode::find(const GroupNode& parent, const ARenderNode& target)
{
    // Walks the references to the target, not the children of the parent, so the number of
    // siblings does not matter.
    ReferenceNode* reference = target.m_firstReference;
    while (reference && reference->parent() != &parent)
        reference = reference->m_nextReference;
    return reference;
}

ReferenceNode::Instance* ReferenceNode::findInstance(const Ks::UniqueString* name)
{
    // Names are matched by address, not by text.
    const auto found = std::ranges::find(m_instances, name, &Instance::name);
    return found != m_instances.end() ? &*found : nullptr;
}

} // namespace Rhx::Graphics

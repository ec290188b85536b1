#include "Platform/Scene/DirecOccurrencetNodeChange.h"

namespace Ks::Scene {
namespace {

bool useDirectChange = false;

} // namespace

bool DirecOccurrencetNodeChange::UseDirectChange()
{
    return useDirectChange;
}

void DirecOccurrencetNodeChange::UseDirectChange(bool use)
{
    useDirectChange = use;
}

void DirecOccurrencetNodeChange::PushOccurrencePath(std::span<const NodePath::value_type> path)
{
    m_path.assign(path.begin(), path.end());
}

void DirecOccurrencetNodeChange::PopOccurrence()
{
    *this = DirecOccurrencetNodeChange(m_root, static_cast<int>(m_type));
}

void DirecOccurrencetNodeChange::AddOccurrence()
{
    for (const auto& child : std::exchange(m_toAdd, {})) {
        NodeChange change(m_root);
        pushOverlay(change, *child);
        for (const AttributeSet::Entry& entry : m_attributes.entries())
            change.set(entry.value, entry.precedence);
    }
}

void DirecOccurrencetNodeChange::RemoveOccurrence()
{
    for (const auto& child : std::exchange(m_toRemove, {})) {
        NodeChange change(m_root);
        pushOverlay(change, *child);
        change.markRemoved();
    }
}

void DirecOccurrencetNodeChange::pushOverlay(NodeChange& change, Rhx::Graphics::ARenderNode& child) const
{
    change.pushReferenceNode(m_path);
    change.pushReferenceNode(child);
    change.pushRefInstance(kDefaultInstance);
}

} // namespace Ks::Scene

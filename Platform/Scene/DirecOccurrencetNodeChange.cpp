/*
 * Gathers a path, attributes and children, then writes each child as an overlay instance through a
 * `NodeChange` of its own. Path and attributes stay in force until `PopOccurrence` clears them,
 * while each call of `AddOccurrence` or `RemoveOccurrence` uses up its list of children. The
 * effect scenes and the switch for this route are shared by all objects.
 */
#include "Platform/Scene/DirecOccurrencetNodeChange.h"

#include "Platform/Scene/SceneAssetAdapter.h"

#include <map>

namespace Ks::Scene {
namespace {

bool useDirectChange = false;

std::map<OccurrenceOverride::EType, Rhx::Graphics::GroupNode*>& effectScenes()
{
    static std::map<OccurrenceOverride::EType, Rhx::Graphics::GroupNode*> scenes;
    return scenes;
}

} // namespace

DirecOccurrencetNodeChange::DirecOccurrencetNodeChange(int overrideType)
    : m_type(static_cast<OccurrenceOverride::EType>(overrideType))
{
    // Looked up once: a scene registered or forgotten later does not change where this object
    // writes.
    const auto scene = effectScenes().find(m_type);
    m_root = scene != effectScenes().end() ? findFacesChild(scene->second) : nullptr;
}

void DirecOccurrencetNodeChange::placeOverlaysBelow(OccurrenceOverride::EType type,
                                                    Rhx::Graphics::GroupNode* effectScene)
{
    effectScenes()[type] = effectScene;
}

void DirecOccurrencetNodeChange::forgetEffectScene(const Rhx::Graphics::GroupNode* effectScene)
{
    // Searched by scene, not by type, so a scene that serves several types is dropped from all of
    // them.
    std::erase_if(effectScenes(), [effectScene](const auto& entry) { return entry.second == effectScene; });
}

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
    m_path.clear();
    m_attributes = {};
    m_toAdd.clear();
    m_toRemove.clear();
}

void DirecOccurrencetNodeChange::AddOccurrence()
{
    // The exchange empties the list even without a root, so a second call does not add the same
    // children again.
    for (const auto& child : std::exchange(m_toAdd, {})) {
        if (!m_root)
            continue;
        NodeChange change(m_root);
        pushOverlay(change, *child);
        for (const AttributeSet::Entry& entry : m_attributes.entries())
            change.set(entry.value, entry.precedence);
    }
}

void DirecOccurrencetNodeChange::RemoveOccurrence()
{
    for (const auto& child : std::exchange(m_toRemove, {})) {
        if (!m_root)
            continue;
        NodeChange change(m_root);
        pushOverlay(change, *child);
        change.markRemoved();
    }
}

void DirecOccurrencetNodeChange::pushOverlay(NodeChange& change, Rhx::Graphics::ARenderNode& child) const
{
    // Adding and removing both come this way, so that with the same path and child a removal
    // addresses the instance that was added.
    change.pushReferenceNode(m_path);
    change.pushReferenceNode(child);
    change.pushRefInstance(kDefaultInstance);
}

} // namespace Ks::Scene

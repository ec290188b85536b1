#pragma once

#include "Platform/Scene/NodeChange.h"

namespace Ks::Scene {

/// Draws some of the children of an occurrence in another way, described first and then applied in one step.
///
/// Its overlays lie where those of a `NodeChange` do, so either can take away what the other added: below the faces of
/// the effect scene that the adorner framework last handed out for the override's type.
class KS_API DirecOccurrencetNodeChange {
public:
    /// `overrideType` is one of those of `OccurrenceOverride`.
    explicit DirecOccurrencetNodeChange(int overrideType);

    /// The adorner framework names the effect scene of each type as it hands it to the adorner that draws, and forgets
    /// it before the scene goes. A change of a type with none does nothing.
    static void placeOverlaysBelow(OccurrenceOverride::EType type, Rhx::Graphics::GroupNode* effectScene);
    static void forgetEffectScene(const Rhx::Graphics::GroupNode* effectScene);

    /// Whether this route is to be taken where it is supported. It is not at first.
    static bool UseDirectChange();
    static void UseDirectChange(bool use);

    void PushOccurrencePath(std::span<const NodePath::value_type> path);
    void PushPartialOccurrence(bool onTop) { set(OccurrenceOverride{m_type, onTop}); }
    void PopOccurrence();

    /// These describe how the children are drawn, as those of a `NodeChange` do.
    void objectID(bool overrides = false, int rank = 0) { set(ObjectId(), {overrides, rank}); }
    void depthPriority(int priority, bool overrides = false, int rank = 0)
    {
        set(DepthPriority{priority}, {overrides, rank});
    }
    void occludedEffect(std::wstring texture, const Color& color, float visibleOpacity, float occludedOpacity,
                        bool overrides = false, int rank = 0)
    {
        set(IOccludedEffectAttribute(std::move(texture), color, visibleOpacity, occludedOpacity, /*screenDoor=*/false),
            {overrides, rank});
    }

    void AddChildToPartialOccurrence(Rhx::Graphics::ARenderNode& child) { m_toAdd.emplace_back(&child); }
    void AddOccurrence();

    void RemoveChildFromPartialOccurrence(Rhx::Graphics::ARenderNode& child) { m_toRemove.emplace_back(&child); }
    void RemoveOccurrence();

private:
    void set(Attribute attribute, Precedence precedence = {}) { m_attributes.set({std::move(attribute), precedence}); }
    void pushOverlay(NodeChange& change, Rhx::Graphics::ARenderNode& child) const;

    Rhx::Graphics::GroupNode* m_root;
    OccurrenceOverride::EType m_type;
    NodePath m_path;
    AttributeSet m_attributes;
    std::vector<StrongRef<Rhx::Graphics::ARenderNode>> m_toAdd;
    std::vector<StrongRef<Rhx::Graphics::ARenderNode>> m_toRemove;
};

} // namespace Ks::Scene

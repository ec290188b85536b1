#pragma once

#include "Client/Components/Adorners/SelectionAdorner.h"
#include "Platform/Scene/Environment.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

/// What the edge and the face adorner share: each draws its selections once more over the model, in a style made of
/// bits. The scene finds an overlay by the selection's path, so the adornment handles are all null.
template <class T>
class KV_API OverlayAdorner : public SelectionAdorner<T, void*> {
public:
    /// The style bits that mean the same for edges and faces. Together they draw as highlighted.
    static constexpr int kSelected = 1;
    static constexpr int kHighlighted = 2;

    /// A new style or colour shows at once.
    int adornmentStyle() const { return m_style; }
    void adornmentStyle(int style) { redrawWith(m_style, style); }

    /// The custom colour, which counts only in a style that asks for it.
    Ks::Color color() const { return m_color; }
    void color(const Ks::Color& value) { redrawWith(m_color, value); }

protected:
    /// `errorBit` is the bit of the style that draws selections as faulty.
    OverlayAdorner(AdornerMgr* manager, const Ks::Color& customColor, int errorBit)
        : SelectionAdorner<T, void*>(manager), m_color(customColor), m_errorBit(errorBit)
    {}

    bool hasStyle(int bits) const { return (m_style & bits) == bits; }

    /// Where the style draws; nothing for one that names no state.
    std::optional<AdormentScene> scene() const
    {
        if (hasStyle(kHighlighted))
            return AdormentScene::Highlight;
        if (hasStyle(kSelected))
            return AdormentScene::Selection;
        return hasStyle(m_errorBit) ? std::optional(AdormentScene::Error) : std::nullopt;
    }

    Rhx::Graphics::GroupNode* sceneRoot() const { return scene() ? this->adornmentSceneRoot(*scene()) : nullptr; }

    /// What the colour scheme has for the style, or null.
    const Ks::Scene::ISelectEffectInfo* effectInfo() const
    {
        if (scene() == AdormentScene::Highlight)
            return &Ks::Scene::IEnvironment::GetHighlightParams();
        if (scene() == AdormentScene::Selection)
            return &Ks::Scene::IEnvironment::GetSelectParams();
        return scene() ? Ks::Scene::IEnvironment::GetErrorHighlightParams() : nullptr;
    }

    /// Nothing unless the scene draws the selection as geometry of this client type.
    static std::optional<Ks::Scene::SceneSelection> findInScene(const Ks::StrongRef<T>& selection, Ks::ClientType type)
    {
        auto found = Ks::Scene::LogicalToSceneSelectionFilter::filter(selection.get());
        if (!found || found->leaf().nodeType() != Ks::Scene::ENodeType::Geometry || found->leaf().clientType() != type)
            return std::nullopt;
        return found;
    }

    /// The way to the body that the selection is a part of.
    static auto bodyPathOf(const Ks::Scene::SceneSelection& target)
    {
        return std::span(target.scenePath()).first(target.scenePath().size() - 1);
    }

    /// Leaves the change standing on a visible overlay of `target`.
    static void addOverlay(Ks::Scene::NodeChange& change, const Ks::Scene::SceneSelection& target, int depthPriority)
    {
        change.pushReferenceNode(bodyPathOf(target));
        change.set(Ks::Scene::ObjectId());
        change.pushReferenceNode(target.leaf());
        change.pushRefInstance(Ks::Scene::kDefaultInstance);
        change.set(Ks::Scene::DepthPriority{depthPriority});
        change.set(Ks::Scene::Visibility{true});
    }

private:
    /// The old overlays lie below the old style's root, so they have to go before the setting changes.
    template <class Setting>
    void redrawWith(Setting& setting, const Setting& value)
    {
        if (setting != value)
            this->reactivate([&] { setting = value; });
    }

    int m_style = 0;
    Ks::Color m_color;
    int m_errorBit;
};

} // namespace Kv::Components

#include "Client/Components/Adorners/EdgeAdorner.h"

#include "Client/Components/Adorners/AdornedSelectionSessionFactory.h"
#include "Platform/Scene/SceneAssetAdapter.h"

namespace Kv::Components {

using namespace Ks::Scene;
using Ks::BREP::EdgeSelection;

namespace {

constexpr Ks::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr float kVisibleOpacity = 1.0f;
constexpr float kOccludedOpacity = 0.4f;
constexpr float kHighlightWeight = 1.4f;
constexpr int kDepthPriority = 1;
constexpr int kDepthPriorityOverSelection = 2;

AdornedSelectionSessionFactory<EdgeSelection, EdgeAdorner> sessionFactory("SelectedEdges", "HighlightedEdges",
                                                                          "SelectedAndHighlightedEdges");

/// `top` laid over an opaque `base`.
Ks::Color blend(const Ks::Color& top, const Ks::Color& base)
{
    const float rest = 1.0f - top.alpha;
    return {top.alpha * top.red + rest * base.red, top.alpha * top.green + rest * base.green,
            top.alpha * top.blue + rest * base.blue, rest + top.alpha};
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::EdgeAdorner, SelectionAdornerBase)

Ks::StrongRefCreator<EdgeAdorner> EdgeAdorner::make(AdornerMgr* manager)
{
    return new EdgeAdorner(manager);
}

EdgeAdorner::EdgeAdorner(AdornerMgr* manager) : OverlayAdorner(manager, kRed, kError) {}

void* EdgeAdorner::onApplyAdornment(const Ks::StrongRef<EdgeSelection>& edge)
{
    const std::optional<SceneSelection> target = findInScene(edge, Ks::kEdgeClientType);
    const ISelectEffectInfo* effect = effectInfo();
    if (!target || !effect)
        return nullptr;

    NodeChange change(findEdgesChild(sceneRoot()));
    addOverlay(change, *target, hasStyle(kSelected | kHighlighted) ? kDepthPriorityOverSelection : kDepthPriority);
    change.set(OccludedEffect{
        .color = edgeColor(*effect), .visibleOpacity = kVisibleOpacity, .occludedOpacity = kOccludedOpacity});
    if (hasStyle(kHighlighted))
        change.set(LineStyle{.weight = kHighlightWeight});
    return nullptr;
}

void EdgeAdorner::onUnapplyAdornment(const Ks::StrongRef<EdgeSelection>& edge, void*& /*handle*/)
{
    if (const std::optional<SceneSelection> target = findInScene(edge, Ks::kEdgeClientType))
        NodeChange(findEdgesChild(sceneRoot())).removeOverlay(target->scenePath());
}

Ks::Color EdgeAdorner::edgeColor(const ISelectEffectInfo& effect) const
{
    if (hasStyle(kCustomColor))
        return color();
    return scene() == AdormentScene::Selection ? blend(effect.edgeColor, effect.plainEdgeColor) : effect.edgeColor;
}

} // namespace Kv::Components

#include "Platform/Framework/Adorner.h"

#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CommandPreview.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Scene/DirecOccurrencetNodeChange.h"
#include "Platform/Scene/NodeChange.h"

#include <algorithm>

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Adorner, Ks::RefCounted)

namespace {

Rhx::Graphics::GroupNode* effectScene(const Ks::Scene::SceneAssetAdapter& scene, AdormentScene which)
{
    switch (which) {
    case AdormentScene::Selection:
        return scene.selectionEffectScene();
    case AdormentScene::Highlight:
        return scene.highlightEffectScene();
    case AdormentScene::Error:
        return scene.errorEffectScene();
    }
    return nullptr;
}

/// The overlays that the scene writes straight onto an occurrence for each of the roots.
Ks::Scene::OccurrenceOverride::EType overrideOf(AdormentScene which)
{
    using enum Ks::Scene::OccurrenceOverride::EType;
    switch (which) {
    case AdormentScene::Selection:
        return Selected;
    case AdormentScene::Highlight:
        return Highlighted;
    case AdormentScene::Error:
        return Error;
    }
    return Selected;
}

} // namespace

Adorner::~Adorner()
{
    for (auto& [which, root] : m_roots) {
        Ks::Scene::DirecOccurrencetNodeChange::forgetEffectScene(root.get());
        Ks::Scene::removeFromScene(root);
    }
}

void Adorner::reactivate()
{
    if (!m_active)
        return;
    // Taking it away runs code of other modules, which may take it out of its manager and let go of it. Out of its
    // manager it stays inactive.
    const Ks::StrongRef<Adorner> kept(this);
    deactivate();
    if (m_manager &&
        std::ranges::any_of(m_manager->adorners(), [this](const auto& held) { return held.get() == this; }))
        activate();
}

Rhx::Graphics::GroupNode* Adorner::adornmentSceneRoot(AdormentScene which) const
{
    const auto* scene = SceneUtilitiesDI::sceneOf(m_manager ? m_manager->assetSession() : nullptr);
    Rhx::Graphics::GroupNode* shared = scene ? effectScene(*scene, which) : nullptr;
    if (!shared)
        return nullptr;
    Ks::StrongRef<Rhx::Graphics::GroupNode>& own = m_roots[which];
    if (!own || own->parent() != shared) {
        Ks::Scene::DirecOccurrencetNodeChange::forgetEffectScene(own.get());
        Ks::Scene::removeFromScene(own);
        own = Ks::Scene::addOwnEffectScene(shared);
    }
    // An adorner asks for its root before it draws, so direct changes go where it draws.
    Ks::Scene::DirecOccurrencetNodeChange::placeOverlaysBelow(overrideOf(which), own.get());
    return own.get();
}

void Adorner::activate()
{
    if (std::exchange(m_active, true))
        return;
    // An outline names what a preview shows after the preview.
    const auto* preview = Ks::interfaceCast<CommandPreview>(this);
    const Ks::Scene::NodeNaming naming(preview ? std::optional(preview->name()) : std::nullopt);
    onActivate();
}

void Adorner::deactivate()
{
    if (std::exchange(m_active, false))
        onDeactivate();
}

} // namespace Kv

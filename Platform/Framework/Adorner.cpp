#include "Platform/Framework/Adorner.h"

#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Adorner, Ks::RefCounted)

void Adorner::reactivate(const std::function<void()>& change)
{
    const bool wasActive = m_active;
    deactivate();
    if (change)
        change();
    if (wasActive)
        activate();
}

Rhx::Graphics::GroupNode* Adorner::adornmentSceneRoot(AdormentScene which) const
{
    const auto* scene = SceneUtilitiesDI::sceneOf(m_manager ? m_manager->assetSession() : nullptr);
    if (!scene)
        return nullptr;
    switch (which) {
    case AdormentScene::Selection:
        return scene->selectionEffectScene();
    case AdormentScene::Highlight:
        return scene->highlightEffectScene();
    case AdormentScene::Error:
        return scene->errorEffectScene();
    }
    return nullptr;
}

void Adorner::activate()
{
    if (!std::exchange(m_active, true))
        onActivate();
}

void Adorner::deactivate()
{
    if (std::exchange(m_active, false))
        onDeactivate();
}

} // namespace Kv

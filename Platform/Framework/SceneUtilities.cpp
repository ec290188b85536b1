#include "Platform/Framework/SceneUtilities.h"

#include "Platform/Framework/SessionMgr.h"

namespace Kv::SceneUtilitiesDI {

Ks::Scene::SceneAssetAdapter* sceneOf(const AssetSession* session)
{
    const Ks::Asset* asset = session ? session->asset() : nullptr;
    return Ks::interfaceCast<Ks::Scene::SceneAssetAdapter>(asset ? asset->adapter() : nullptr);
}

Rhx::Graphics::GroupNode* getActiveEditNode()
{
    const auto* scene = sceneOf(ActiveAssetUtils::assetSession());
    return scene ? scene->editNode() : nullptr;
}

Rhx::Graphics::GroupNode* getActiveManipulatorSceneRoot()
{
    const auto* scene = sceneOf(ActiveAssetUtils::assetSession());
    return scene ? scene->manipulatorScene() : nullptr;
}

} // namespace Kv::SceneUtilitiesDI

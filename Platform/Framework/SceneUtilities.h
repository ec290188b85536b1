#pragma once

#include "Platform/Scene/SceneAssetAdapter.h"

namespace Kv {

class AssetSession;

namespace SceneUtilitiesDI {

/// Null without a session, and for one whose asset is not shown in a scene.
KS_API Ks::Scene::SceneAssetAdapter* sceneOf(const AssetSession* session);

/// Those of the active asset session, or null.
KS_API Rhx::Graphics::GroupNode* getActiveEditNode();
KS_API Rhx::Graphics::GroupNode* getActiveManipulatorSceneRoot();

} // namespace SceneUtilitiesDI
} // namespace Kv

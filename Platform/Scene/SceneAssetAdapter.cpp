#include "Platform/Scene/SceneAssetAdapter.h"

namespace Ks::Scene {

KS_DEFINE_INTERFACE(Ks::Scene::SceneAssetAdapter, AssetAdapter)

} // namespace Ks::Scene

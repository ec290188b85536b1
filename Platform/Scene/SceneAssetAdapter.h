#pragma once

#include "Platform/Data/Document.h"
#include "Platform/Data/OnkMgr.h"

namespace Ks::Scene {

/// The content of an asset that is shown in a scene, and whose objects a transcript can name.
class KS_API SceneAssetAdapter : public AssetAdapter, public IScriptableRootObject {
    KS_DECLARE_INTERFACE
};

} // namespace Ks::Scene

#pragma once

#include "Platform/Data/Document.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Scene/Node.h"

namespace Ks::Scene {

/// The content of an asset that is shown in a scene, and whose objects a transcript can name.
///
/// The scene holds what is drawn over the model, below a few roots that are always there.
class KS_API SceneAssetAdapter : public AssetAdapter, public IScriptableRootObject {
    KS_DECLARE_INTERFACE

public:
    /// The parent of the roots below.
    Rhx::Graphics::GroupNode* scene() const { return m_scene.get(); }

    /// Where commands show their previews, and where their handles.
    Rhx::Graphics::GroupNode* editNode() const { return m_editNode; }
    Rhx::Graphics::GroupNode* manipulatorScene() const { return m_manipulatorScene; }

    /// Each of these has one child for edges and one for faces.
    Rhx::Graphics::GroupNode* selectionEffectScene() const { return m_selectionEffectScene; }
    Rhx::Graphics::GroupNode* highlightEffectScene() const { return m_highlightEffectScene; }
    Rhx::Graphics::GroupNode* errorEffectScene() const { return m_errorEffectScene; }

protected:
    SceneAssetAdapter();

private:
    StrongRef<Rhx::Graphics::GroupNode> m_scene;
    Rhx::Graphics::GroupNode* m_editNode;
    Rhx::Graphics::GroupNode* m_manipulatorScene;
    Rhx::Graphics::GroupNode* m_selectionEffectScene;
    Rhx::Graphics::GroupNode* m_highlightEffectScene;
    Rhx::Graphics::GroupNode* m_errorEffectScene;
};

/// A root like the effect scenes, below one of them, for the overlays of one adorner. An outline shows its content in
/// its place.
KS_API StrongRef<Rhx::Graphics::GroupNode> addOwnEffectScene(Rhx::Graphics::GroupNode* effectScene);

/// The child of an effect scene that holds the overlays of edges, or of faces. Null for any other node. An effect scene
/// of this platform has one layer of edges, the layer 0; there is none of another number.
KS_API Rhx::Graphics::GroupNode* findEdgesChild(const Rhx::Graphics::GroupNode* effectScene, int layer);
KS_API Rhx::Graphics::GroupNode* findFacesChild(const Rhx::Graphics::GroupNode* effectScene);

} // namespace Ks::Scene

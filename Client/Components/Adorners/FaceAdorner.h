#pragma once

#include "Client/Components/Adorners/OverlayAdorner.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Design/BodySelections.h"

namespace Kv::Components {

/// Draws faces as selected, highlighted or faulty: in a see-through colour, or as the wireframe of their facets.
/// "Scene.Highlights /facets" has every face adorner draw wireframes from then on.
class KV_API FaceAdorner : public OverlayAdorner<Ks::BREP::FaceSelection> {
    KV_DECLARE_INTERFACE

public:
    /// The further bits of the style.
    static constexpr int kShowFacets = 4;
    static constexpr int kCustomColor = 8;
    static constexpr int kError = 16;

    /// The adorner draws once it is added to the manager.
    static Ks::StrongRefCreator<FaceAdorner> make(AdornerMgr* manager);

protected:
    explicit FaceAdorner(AdornerMgr* manager);

    void* onApplyAdornment(const Ks::StrongRef<Ks::BREP::FaceSelection>& face) override;
    void onUnapplyAdornment(const Ks::StrongRef<Ks::BREP::FaceSelection>& face, void*& handle) override;

private:
    /// The kinds of overlay that the scene writes straight onto an occurrence.
    static constexpr int kSelectedOverride = 2;
    static constexpr int kHighlightedOverride = 4;
    static constexpr int kErrorOverride = 5;

    struct Look {
        Ks::Color color = colorUnspecified();
        int overrideType = kSelectedOverride;
        AdormentScene scene = kSelectionScene;
        float visibleOpacity = 1.0f;
        float occludedOpacity = 1.0f;
    };

    /// Nothing for a style that draws nothing; without `withColors` the look reads no record.
    std::optional<Look> lookOf(int style, bool withColors) const;

    void addDirectly(const Ks::Scene::SceneSelection& target, const Look& look, int style) const;
    void removeDirectly(const Ks::Scene::SceneSelection& target, const Look& look) const;
    void addByNodeChange(Ks::Scene::NodeChange& change, const Ks::Scene::SceneSelection& target, const Look& look,
                         int style) const;
};

} // namespace Kv::Components

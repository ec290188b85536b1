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
    void addDirectly(const Ks::Scene::SceneSelection& target, const Ks::Scene::OccludedEffect& tint) const;
    void removeDirectly(const Ks::Scene::SceneSelection& target) const;
    void addByNodeChange(const Ks::Scene::SceneSelection& target, const Ks::Scene::OccludedEffect& tint) const;

    Ks::Scene::OccludedEffect tintOf(const Ks::Scene::ISelectEffectInfo& effect) const;
    Ks::Scene::OccurrenceOverride::EType overrideType() const;
    bool showsFacets() const;
};

} // namespace Kv::Components

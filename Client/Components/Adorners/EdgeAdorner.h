#pragma once

#include "Client/Components/Adorners/OverlayAdorner.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Design/BodySelections.h"

namespace Kv::Components {

/// Draws edges as selected, highlighted or faulty, also where they are hidden. The custom colour is red at first.
class KV_API EdgeAdorner : public OverlayAdorner<Ks::BREP::EdgeSelection> {
    KV_DECLARE_INTERFACE

public:
    /// The further bits of the style.
    static constexpr int kCustomColor = 4;
    static constexpr int kError = 8;

    /// The adorner draws once it is added to the manager.
    static Ks::StrongRefCreator<EdgeAdorner> make(AdornerMgr* manager);

protected:
    explicit EdgeAdorner(AdornerMgr* manager);

    void* onApplyAdornment(const Ks::StrongRef<Ks::BREP::EdgeSelection>& edge) override;
    void onUnapplyAdornment(const Ks::StrongRef<Ks::BREP::EdgeSelection>& edge, void*& handle) override;

private:
    struct Look {
        Ks::Color color = colorUnspecified();
        AdormentScene scene = kSelectionScene;
        int depthPriority = 1;
        float lineWeight = 1.0f;
    };

    /// Nothing for a style that draws nothing.
    std::optional<Look> lookOf(int style) const;

    /// Where a style draws; null for one that names no state.
    Rhx::Graphics::GroupNode* edgesOf(int style) const;
};

} // namespace Kv::Components

#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/Selection.h"
#include "Platform/Framework/CommandPreview.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

/// Draws an edge, a face or an occurrence once more, in a colour of the command's choosing. Any other selection, and
/// one that is no longer valid, shows nothing. What the setters change shows from the next activation on.
class KV_API EntitySelectionPreview : public CommandPreview {
    KV_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<EntitySelectionPreview> make(Ks::StrongRef<Ks::Selection> selection, Ks::Color color,
                                                             std::string name);

    void depthPriority(int priority) { m_depthPriority = priority; }
    void occludedOpacity(float opacity) { m_occludedOpacity = opacity; }
    void visibleOpacity(float opacity) { m_visibleOpacity = opacity; }

    /// These concern an edge only.
    void dottedline(bool dotted) { m_dotted = dotted; }
    void thickness(float weight) { m_thickness = weight; }

protected:
    EntitySelectionPreview(Ks::StrongRef<Ks::Selection> selection, Ks::Color color, std::string name);

    void onActivate() override;
    void onDeactivate() override;

private:
    Ks::Scene::LineStyle lineStyle() const;

    std::optional<Ks::Scene::SceneSelection> m_sceneSelection;
    bool m_isEdge = false;
    Ks::StrongRef<Ks::Selection> m_selection;
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_group;
    bool m_dotted = false;
    Ks::Color m_color;
    float m_occludedOpacity = -1.0f;
    float m_visibleOpacity = -1.0f;
    float m_thickness = 3.0f;
    int m_depthPriority = 1;

    /// The edit node that the last activation put the group in.
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_shownIn;
};

} // namespace Kv::Components

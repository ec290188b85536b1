#pragma once

#include "Client/Components/Adorners/AdornerSteps.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Previews/PreviewBody.h"
#include "Platform/Design/BodyFaceter.h"
#include "Platform/Framework/CommandPreview.h"

namespace Kv::Components {

/// Shows a kernel body as see-through facets and edges.
///
/// The preview does not keep its body alive: one that has died is reported as a bug, and nothing is drawn. The body is
/// faceted once for each activation, and what the setters change shows from the next one on.
class KV_API BodyPreview : public CommandPreview, public Ks::BREP::IBodyFaceterClient {
    KV_DECLARE_INTERFACE

public:
    /// With `makePreviewBody` the body can be selected too; the arguments after that one are the `PreviewBody`'s.
    static Ks::StrongRefCreator<BodyPreview> make(const Ks::GMKInterface::SafeEntityPtr& body, std::string name,
                                                  bool transient, bool twoSided, bool makePreviewBody = false,
                                                  bool showGridEntry = false, int qualifierId = 0,
                                                  PreviewBody::UsedPoints usedPoints = {});

    void setBody(const Ks::GMKInterface::SafeEntityPtr& body);

    /// Null unless one was asked for.
    PreviewBody* getPreviewBody() const { return m_previewBody.get(); }

    Ks::Color color() const { return m_color; }
    void color(const Ks::Color& value);

    /// Whether the faces have the colour's own alpha instead of the usual one.
    bool useOpacityFromColor() const { return m_opacityFromColor; }
    void useOpacityFromColor(bool use) { m_opacityFromColor = use; }

    bool twoSidedEffectForEntity() const { return m_twoSided; }
    void twoSidedEffectForEntity(bool twoSided) { m_twoSided = twoSided; }

    /// The opacity of the faces where other geometry hides them.
    void occludedOpacity(float opacity) { m_occludedOpacity = opacity; }
    void useDashedEdges(bool use) { m_dashedEdges = use; }

    /// The occurrence that a preview with a preview body is shown in, from the next showing on.
    void nodePath(const Ks::Scene::NodePath& path);

    /// Has a preview body show this colour, instead of the platform's highlight, while it is selected.
    void setSelectionColor(const Ks::Color& value);

    /// Has a preview body show its selection colour now, instead of the platform's highlight of `selection`.
    void updatePreview(const Ks::StrongRef<Ks::BREP::BodySelection>& selection);

    BODY* body() const override;
    Rhx::Scene::LODGeometryNode* entityNode(ENTITY* entity) const override;
    void removeDegenerateNodes(std::vector<FACE*>& faces, std::vector<EDGE*>& edges) override;

protected:
    BodyPreview(const Ks::GMKInterface::SafeEntityPtr& body, const std::string& name, bool transient, bool twoSided,
                bool makePreviewBody, bool showGridEntry, int qualifierId, PreviewBody::UsedPoints usedPoints);

    /// What the hooks below ask of the preview, such as taking it out of its manager, is done once the preview is
    /// shown, or taken away (see `AdornerSteps`).
    void onActivate() override;
    void onDeactivate() override;

    /// The change stands on the group of the whole preview.
    virtual void onCustomizeBodyEffect(Ks::Scene::NodeChange&) {}

    /// The change stands on the group of the edges, which get their colour here.
    virtual void onCustomizeEdgeEffect(Ks::Scene::NodeChange& change);

private:
    using Group = Ks::StrongRef<Rhx::Graphics::GroupNode>;

    static constexpr float kUsualOpacity = 0.4f;

    void show();
    void takeAway();

    /// Whether a hook took the preview out of its manager, as its command does when it ends. The rest of its showing
    /// is then left at once: it would be taken away again, and the body may have gone with the command.
    bool takenOut() const;

    Group createEntityGroup(Ks::Scene::NodeChange& change, std::uint64_t clientType) const;
    void createFacesGroup();
    void createEdgesGroup();
    void facet();
    void facetWithLegacyFaceter();

    std::unique_ptr<PreviewBody> m_previewBody;
    Group m_root;
    Group m_faces;
    Group m_edges;
    Ks::Color m_color;
    bool m_twoSided;
    bool m_opacityFromColor = false;
    bool m_dashedEdges = false;
    Ks::Scene::NodePath m_nodePath;
    Ks::GMKInterface::SafeEntityPtr m_body;

    /// The edit node and the path below it where the last activation put the root.
    Group m_shownIn;
    Ks::Scene::NodePath m_shownAt;
    float m_occludedOpacity = kUsualOpacity;
    AdornerSteps m_steps;
};

} // namespace Kv::Components

#include "Client/Components/Previews/BodyPreview.h"

#include "Client/Components/Previews/BodyChecks.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/Environment.h"

namespace Kv::Components {

using namespace Ks::GMKInterface;
using namespace Ks::Scene;
using namespace Rhx::Scene;

namespace {

constexpr float kDotScale = 25.0f;
constexpr int kDepthPriority = 1;

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::BodyPreview, CommandPreview)

Ks::StrongRefCreator<BodyPreview> BodyPreview::make(const SafeEntityPtr& body, std::string name, bool transient,
                                                    bool twoSided, bool makePreviewBody, bool showGridEntry,
                                                    int qualifierId, PreviewBody::UsedPoints usedPoints)
{
    checkGivenBody(body, "Kv::Components::BodyPreview::make");
    return new BodyPreview(body, name, transient, twoSided, makePreviewBody, showGridEntry, qualifierId,
                           std::move(usedPoints));
}

BodyPreview::BodyPreview(const SafeEntityPtr& body, const std::string& name, bool transient, bool twoSided,
                         bool makePreviewBody, bool showGridEntry, int qualifierId, PreviewBody::UsedPoints usedPoints)
    : CommandPreview(name, transient), m_color(IEnvironment::DmBodyPreviewColor()), m_twoSided(twoSided), m_body(body)
{
    if (makePreviewBody)
        m_previewBody = PreviewBody::make(body, m_color, showGridEntry, qualifierId, std::move(usedPoints));
}

void BodyPreview::setBody(const SafeEntityPtr& body)
{
    checkGivenBody(body, "Kv::Components::BodyPreview::setBody");
    m_body = body;
    if (m_previewBody)
        m_previewBody->setBody(body);
}

BODY* BodyPreview::body() const
{
    return fetchBody(m_body, "Kv::Components::BodyPreview::body");
}

void BodyPreview::color(const Ks::Color& value)
{
    m_color = value;
    if (m_previewBody)
        m_previewBody->setDefaultColor(value);
}

void BodyPreview::nodePath(const NodePath& path)
{
    m_nodePath = path;
    if (m_previewBody)
        m_previewBody->nodePath(path);
}

void BodyPreview::setSelectionColor(const Ks::Color& value)
{
    if (m_previewBody)
        m_previewBody->setSelectionColor(value);
}

void BodyPreview::updatePreview(const Ks::StrongRef<Ks::BREP::BodySelection>& selection)
{
    if (!m_previewBody)
        return;
    PreviewBody::removeDefaultSelectionEffect(selection.get());
    m_previewBody->updatePreview(m_previewBody->getSelectionColor());
}

void BodyPreview::onActivate()
{
    NodeChange root;
    m_root = root.createGroupNode(m_previewBody.get(), EWorldType::Own);
    root.clientType(Ks::kBodyClientType);
    root.set(Label{name()});
    root.set(Transform{nodeTransform()});

    createFacesGroup();
    createEdgesGroup();
    onCustomizeBodyEffect(root);
    root.addChild(m_edges);
    root.addChild(m_faces);

    NodeChange editNode(SceneUtilitiesDI::getActiveEditNode());
    if (m_previewBody) {
        m_previewBody->sceneNode(m_root);
        m_previewBody->realizeChildNodes(root);
        m_previewBody->realizeTransform(root);
        editNode.pushReferenceNode(m_nodePath);
    }
    editNode.addChild(m_root);

    if (GraphicsOptionGroup::get()->legacyFacetingAPI())
        facetWithLegacyFaceter();
    else
        facet();
}

void BodyPreview::onDeactivate()
{
    NodeChange root(m_root.get());
    if (m_previewBody)
        m_previewBody->removeGridEntry(root);
    root.markRemoved();
}

void BodyPreview::onCustomizeEdgeEffect(NodeChange& change)
{
    change.set(OccludedEffect{.color = IEnvironment::DmEdgePreviewColor()});
}

LODGeometryNode* BodyPreview::entityNode(ENTITY* entity) const
{
    const Group& parent = isEdge(entity) ? m_edges : isFace(entity) ? m_faces : m_root;
    if (!parent)
        return nullptr;

    NodeChange change;
    const Ks::StrongRef<LODGeometryNode> node = change.createLODGeometryNode(/*useClosestLOD=*/true);
    change.set(ModelBox{entityBox(entity, EBoxStrategy::Quick)});
    change.set(Visibility{true});
    change.set(DepthPriority{kDepthPriority}, {.overrides = true});
    NodeChange(parent.get()).addChild(node);
    return node.get();
}

void BodyPreview::removeDegenerateNodes(std::vector<FACE*>& faces, std::vector<EDGE*>& edges)
{
    const auto removeNodeOf = [this](ENTITY* entity) {
        NodeChange change(entityNode(entity));
        change.clearSource();
        change.markRemoved();
    };
    std::ranges::for_each(faces, removeNodeOf);
    std::ranges::for_each(edges, removeNodeOf);
}

BodyPreview::Group BodyPreview::createEntityGroup(NodeChange& change, std::string label, Ks::ClientType type) const
{
    Group group = change.createGroupNode(m_previewBody.get(), EWorldType::Parents);
    change.clientType(type);
    change.setGroupFlags(Rhx::Graphics::GroupNode::kConsolidated);
    change.set(Label{std::move(label)});
    return group;
}

void BodyPreview::createFacesGroup()
{
    NodeChange change;
    m_faces = createEntityGroup(change, "Faces", Ks::kFaceGroupClientType);
    const OccludedEffect effect{.color = m_opacityFromColor ? m_color : m_color.withAlpha(kUsualOpacity),
                                .visibleOpacity = 1.0f,
                                .occludedOpacity = m_occludedOpacity};
    change.set(SingleSidedFaceEffect{effect, m_twoSided ? Devices::ECull::None : Devices::ECull::Back});
}

void BodyPreview::createEdgesGroup()
{
    NodeChange change;
    m_edges = createEntityGroup(change, "Edges", Ks::kEdgeGroupClientType);
    onCustomizeEdgeEffect(change);
    if (m_dashedEdges)
        change.set(LineStyle{.pattern = LineStyle::kLineStyle_DOTX2, .xScale = kDotScale, .space = ESpace::Screen});
}

void BodyPreview::facet()
{
    if (const BODY* shown = body()) {
        const double diameter = 2.0 * entityBox(shown, EBoxStrategy::Quick).radius();
        Ks::BREP::BodyFaceter2(*this, ELevelOfDetail::Medium, Ks::BREP::kChordHeightOfLevel).facet(diameter);
    }
}

void BodyPreview::facetWithLegacyFaceter()
{
    const BODY* shown = fetchBody(m_body, "Kv::Components::BodyPreview::onActivate");
    if (!shown)
        return;
    Ks::BREP::BodyFaceter faceter(*this, getFacesFromBody(shown), getEdgesFromBody(shown));
    faceter.beginFaceting();
    faceter.facet(ELevelOfDetail::Finest, Ks::BREP::kChordHeightOfLevel);
    faceter.endFaceting();
}

} // namespace Kv::Components

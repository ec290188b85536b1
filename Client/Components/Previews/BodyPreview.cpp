#include "Client/Components/Previews/BodyPreview.h"

#include "Client/Components/Previews/BodyChecks.h"
#include "Client/Components/SceneValues.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/Environment.h"

namespace Kv::Components {

using namespace Ks::GMKInterface;
using namespace Ks::Scene;
using namespace SceneValues;
using Rhx::Scene::LODGeometryNode;

namespace {

constexpr float kUsualAlpha = 0.4f;

/// Leaves the opacities of the edges to the scene.
constexpr float kSceneOpacity = -1.0f;
constexpr float kVisibleOpacity = 1.0f;
constexpr float kDotScale = 25.0f;
constexpr int kDepthPriority = 1;
constexpr Devices::ECull kCullNothing{1};
constexpr Devices::ECull kCullBackFaces{3};

/// The consolidation flag of a group of faces or edges.
constexpr std::uint32_t kConsolidated = 0x800000;

/// The body's box that is quick to find.
constexpr EBoxStrategy kQuickBox{1};

/// The levels of detail of the two faceters, and the chord height that leaves it to the level.
constexpr Rhx::Scene::ELevelOfDetail kFaceterLevel{11};
constexpr Rhx::Scene::ELevelOfDetail kLegacyFaceterLevel{15};
constexpr double kChordHeightOfLevel = 0.0;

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
    // Asked for while the preview is shown, it counts from the next showing on, as every setting does: the root is
    // then taken away from where it was put.
    m_steps.run(*this, [this, path] {
        m_nodePath = path;
        if (m_previewBody)
            m_previewBody->nodePath(path);
    });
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
    m_previewBody->removeDefaultSelectionEffect(selection);
    m_previewBody->updatePreview(m_previewBody->getSelectionColor());
}

void BodyPreview::onActivate()
{
    m_steps.runActivationChange(*this, [this] { show(); });
}

void BodyPreview::onDeactivate()
{
    m_steps.runActivationChange(*this, [this] { takeAway(); });
}

void BodyPreview::show()
{
    if (takenOut())
        return;
    NodeChange root;
    m_root = root.createGroupNode(m_previewBody.get(), kOwnWorld, /*cached=*/true, /*pickable=*/true);
    root.clientType(kBodyClientType);
    root.transform(nodeTransform(), kGivesWay, kPlainRank, kNotUndoable);

    m_shownIn = SceneUtilitiesDI::getActiveEditNode();
    m_shownAt = m_nodePath;
    NodeChange onEditNode(m_shownIn.get());
    createFacesGroup();
    createEdgesGroup();
    if (takenOut())
        return;
    onCustomizeBodyEffect(root);
    if (takenOut())
        return;
    root.addChild(m_edges);
    root.addChild(m_faces);

    if (m_previewBody) {
        m_previewBody->sceneNode(m_root);
        m_previewBody->realizeChildNodes(root);
        m_previewBody->realizeTransform(root);
        m_previewBody->showSelectionAgain();
        onEditNode.pushReferenceNode(m_nodePath, kOwnWorld, kOwnWorld);
    }
    onEditNode.addChild(m_root);
    onEditNode.popToRootNode();

    if (GraphicsOptionGroup::get()->legacyFacetingAPI())
        facetWithLegacyFaceter();
    else
        facet();
}

bool BodyPreview::takenOut() const
{
    return !isActive();
}

void BodyPreview::takeAway()
{
    // From where it was shown: another document may be active by now, and the preview have another path.
    NodeChange root(m_root.get());
    NodeChange onEditNode(m_shownIn.get());
    if (m_previewBody) {
        m_previewBody->removeGridEntry(root);
        onEditNode.pushReferenceNode(m_shownAt, kOwnWorld, kOwnWorld);
    }
    onEditNode.removeChild(m_root.get());
    onEditNode.popToRootNode();
}

void BodyPreview::onCustomizeEdgeEffect(NodeChange& change)
{
    change.occludedEffect(L"", IEnvironment::DmEdgePreviewColor(), kSceneOpacity, kSceneOpacity, kGivesWay, kPlainRank,
                          kNotUndoable);
}

LODGeometryNode* BodyPreview::entityNode(ENTITY* entity) const
{
    const Group& parent = isEdge(entity) ? m_edges : isFace(entity) ? m_faces : m_root;
    if (!parent)
        return nullptr;

    NodeChange change(parent.get());
    const Ks::StrongRef<LODGeometryNode> node = change.createLODGeometryNode(/*source=*/nullptr, /*pickable=*/true);
    change.UseClosestLOD(true);
    // Once made, the node is where the change stands, so the parent takes it in a change of its own.
    NodeChange(parent.get()).addChild(node);
    change.modelBox(entityBox(entity, kQuickBox));
    change.visibility(true, kGivesWay, kPlainRank);
    change.depthPriority(kDepthPriority, kOverrides, kPlainRank, kNotUndoable);
    return node.get();
}

void BodyPreview::removeDegenerateNodes(std::vector<FACE*>& faces, std::vector<EDGE*>& edges)
{
    NodeChange facesChange(m_faces.get());
    NodeChange edgesChange(m_edges.get());
    const auto removeNodeOf = [this](ENTITY* entity, NodeChange& group) {
        if (LODGeometryNode* node = entityNode(entity)) {
            NodeChange(node).clearSource();
            group.removeChild(node);
        }
    };
    for (FACE* face : faces)
        removeNodeOf(face, facesChange);
    for (EDGE* edge : edges)
        removeNodeOf(edge, edgesChange);
}

BodyPreview::Group BodyPreview::createEntityGroup(NodeChange& change, std::uint64_t clientType) const
{
    Group group = change.createGroupNode(m_previewBody.get(), kParentsWorld, /*cached=*/true, /*pickable=*/true);
    change.clientType(clientType);
    change.SetFlags(kConsolidated, true);
    return group;
}

void BodyPreview::createFacesGroup()
{
    NodeChange change;
    m_faces = createEntityGroup(change, kFacesGroupClientType);
    const float alpha = m_opacityFromColor ? m_color.alpha : kUsualAlpha;
    const IOccludedEffectAttribute effect(L"", Ks::Color(m_color.red, m_color.green, m_color.blue, alpha),
                                          kVisibleOpacity, m_occludedOpacity, kBlended);
    change.singleSidedFaceEffect(effect, m_twoSided ? kCullNothing : kCullBackFaces, kGivesWay, kPlainRank,
                                 kNotUndoable);
}

void BodyPreview::createEdgesGroup()
{
    NodeChange change;
    m_edges = createEntityGroup(change, kEdgesGroupClientType);
    onCustomizeEdgeEffect(change);
    if (m_dashedEdges) {
        LineStyle dotted;
        dotted.SetPattern(LineStyle::kLineStyle_DOTX2, kDotScale, kScreenSpace);
        change.lineStyle(dotted, kGivesWay, kPlainRank, kNotUndoable);
    }
}

void BodyPreview::facet()
{
    if (BODY* shown = body(); shown && !takenOut()) {
        const Ks::BBox box = entityBox(shown, kQuickBox);
        Ks::BREP::BodyFaceter2 faceter(*this, kFaceterLevel, kChordHeightOfLevel, /*cached=*/true,
                                       /*onlyVisible=*/false);
        faceter.facet(2.0 * IBox::CalculateRadius(box));
    }
}

void BodyPreview::facetWithLegacyFaceter()
{
    BODY* shown = fetchBody(m_previewBody ? m_previewBody->m_body : m_body, "Kv::Components::BodyPreview::onActivate");
    if (!shown)
        return;
    Ks::BREP::BodyFaceter faceter(*this, getFacesFromBody(shown), getEdgesFromBody(shown), /*cached=*/true,
                                  /*onlyVisible=*/false, /*withNormals=*/false);
    faceter.beginFaceting();
    faceter.facet(kLegacyFaceterLevel, kChordHeightOfLevel);
    faceter.endFaceting();
}

} // namespace Kv::Components

#include "Client/Components/Previews/PreviewBody.h"

#include "Client/Components/Previews/BodyChecks.h"
#include "Platform/Framework/GridEntry.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/Environment.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

using namespace Ks::GMKInterface;
using namespace Ks::Scene;
using Ks::BREP::BodySelection;
using Rhx::Scene::EAttributeType;

namespace {

constexpr double kCenterAccuracy = 0.01;
constexpr float kOpaque = 1.0f;
constexpr Precedence kOverPreviewColor{.overrides = true, .rank = 1};

class PreviewBodyGridEntry final : public GridEntry {
public:
    explicit PreviewBodyGridEntry(std::uint64_t qualifierId) : m_qualifierId(qualifierId) {}

    std::uint64_t entryQualifierId() const override { return m_qualifierId; }

private:
    std::uint64_t m_qualifierId;
};

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::PreviewBody, Ks::Object, Ks::Scene::INodeSource, Ks::ILogicalSelectionSource)

std::unique_ptr<PreviewBody> PreviewBody::make(SafeEntityPtr body, Ks::Color defaultColor, bool showGridEntry,
                                               int qualifierId, UsedPoints usedPoints)
{
    return std::unique_ptr<PreviewBody>(
        new PreviewBody(std::move(body), defaultColor, showGridEntry, qualifierId, std::move(usedPoints)));
}

PreviewBody::PreviewBody(SafeEntityPtr body, Ks::Color defaultColor, bool showGridEntry, int qualifierId,
                         UsedPoints usedPoints)
    : m_body(std::move(body)),
      m_showGridEntry(showGridEntry),
      m_qualifierId(static_cast<std::uint64_t>(qualifierId)),
      m_defaultColor(defaultColor),
      m_selectionColor(IEnvironment::GetSelectParams().faceColor.withAlpha(kOpaque)),
      m_usedPoints(std::move(usedPoints))
{}

bool PreviewBody::findUniquePoint(ZaGePoint3d& point)
{
    const BODY* body = m_body.as<BODY>();
    point = ZaGePoint3d::kOrigin;
    bool hasPoint = getCenterOfGravityOfBody(body, point, kCenterAccuracy);
    if (hasPoint && takeIfUnique(point))
        return true;

    for (const FACE* face : getFacesFromBody(body)) {
        if (!getFacePoint(face, point))
            continue;
        if (takeIfUnique(point))
            return true;
        hasPoint = true;
    }
    return hasPoint;
}

bool PreviewBody::isPointUnique(const ZaGePoint3d& point) const
{
    return !m_usedPoints || std::ranges::find(*m_usedPoints, point) == m_usedPoints->end();
}

void PreviewBody::addUniquePoint(const ZaGePoint3d& point)
{
    if (m_usedPoints)
        m_usedPoints->push_back(point);
}

bool PreviewBody::takeIfUnique(const ZaGePoint3d& point)
{
    if (!isPointUnique(point))
        return false;
    addUniquePoint(point);
    return true;
}

void PreviewBody::realizeChildNodes(NodeChange& /*change*/)
{
    if (!m_showGridEntry)
        return;
    m_gridEntry = std::make_shared<PreviewBodyGridEntry>(m_qualifierId);
    m_gridEntry->setSuppressed(true, /*updateDisplay=*/false);

    NodeChange handles(SceneUtilitiesDI::getActiveManipulatorSceneRoot());
    handles.pushReferenceNode(m_nodePath);
    m_gridEntry->realizeEntryDisplay(this, handles);
    SelectionEventSource::get()->subscribe(this);
}

void PreviewBody::realizeTransform(NodeChange& /*change*/)
{
    if (!fetchBody(m_body, "Kv::Components::PreviewBody::realizeTransform") || !m_gridEntry)
        return;

    if (ZaGePoint3d point; findUniquePoint(point))
        NodeChange(m_gridEntry->geometryNode()).set(Transform{ZaGeMatrix3d().setToTranslation(point.asVector())});
}

void PreviewBody::removeGridEntry(NodeChange& /*change*/)
{
    if (m_gridEntry)
        m_gridEntry->removeEntryDisplay();
}

Ks::StrongRef<Ks::LogicalSelection> PreviewBody::onCreateLogicalSelection(const Ks::ObjectPath& path)
{
    BODY* body = fetchBody(m_body, "Kv::Components::PreviewBody::onCreateLogicalSelection");
    if (!body)
        return nullptr;
    Ks::ObjectPath bodyPath = path;
    bodyPath.leafClientType(Ks::kBodyClientType);
    bodyPath.leafQualifier(Ks::BREP::Body::kNoId);
    return Kv::interfaceCast<Ks::LogicalSelection>(
        BodySelection::make(std::move(bodyPath), body)->existingEquivalentSelection());
}

void PreviewBody::setSelectionColor(Ks::Color color)
{
    m_selectionColor = color;
    m_useSelectionColor = true;
}

void PreviewBody::onSelectionValueChanged(const SelectionEvent* event, bool selected)
{
    if (!m_gridEntry || !event || event->timing() == SelectionEvent::ETiming::Before)
        return;
    const auto* selection = Kv::interfaceCast<BodySelection>(event->selection());
    if (!isSelectedBy(selection))
        return;

    m_gridEntry->setSuppressed(!selected, /*updateDisplay=*/true);
    if (!selected) {
        removeSelectionColor();
    } else if (m_useSelectionColor) {
        removeDefaultSelectionEffect(selection);
        updatePreview(m_selectionColor);
    }
}

bool PreviewBody::isSelectedBy(const BodySelection* selection) const
{
    return selection && selection->isValid() &&
           fetchBody(m_body, "Kv::Components::PreviewBody::onSelectionValueChanged") &&
           selection->isBodyType(Ks::kBodyClientType) && selection->safeEntity() == m_body;
}

void PreviewBody::updatePreview(Ks::Color color)
{
    NodeChange change(m_sceneNode.get());
    change.removeAttribute(EAttributeType::Effect);
    change.pushAttributeSet(Ks::kFaceClientType);
    change.set(ColorEffect{color}, kOverPreviewColor);
    change.popAttributeSet();
}

void PreviewBody::removeSelectionColor()
{
    NodeChange change(m_sceneNode.get());
    change.pushAttributeSet(Ks::kFaceClientType);
    change.removeAttribute(EAttributeType::Effect);
    change.popAttributeSet();
}

void PreviewBody::removeDefaultSelectionEffect(const BodySelection* selection)
{
    const std::optional<SceneSelection> target = LogicalToSceneSelectionFilter::filter(selection);
    const SceneAssetAdapter* scene = SceneUtilitiesDI::sceneOf(ActiveAssetUtils::assetSession());
    if (target && scene)
        NodeChange(findFacesChild(scene->selectionEffectScene())).removeOverlay(target->scenePath());
}

} // namespace Kv::Components

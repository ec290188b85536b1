/*
 * Makes a previewed body selectable and shows whether it is selected, with a grid entry if one was
 * asked for. `realizeChildNodes` creates the entry hidden and subscribes to selection events,
 * `realizeTransform` then moves it to a point of the body, and `removeGridEntry` takes its display
 * away. `onCreateLogicalSelection` turns a path into a selection of the whole body. A selection
 * event reveals or hides the entry and, once a selection colour was set, swaps the platform's
 * highlight for that colour; `m_shownSelected` keeps the state for `showSelectionAgain`.
 */
#include "Client/Components/Previews/PreviewBody.h"

#include "Client/Components/Previews/BodyChecks.h"
#include "Client/Components/SceneValues.h"
#include "Platform/Framework/GridEntry.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/Environment.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

using namespace Ks::GMKInterface;
using namespace Ks::Scene;
using namespace SceneValues;
using Ks::BREP::BodySelection;

namespace {

constexpr double kCenterAccuracy = 0.01;
constexpr float kOpaque = 1.0f;

/// The selection colour holds over the preview's colour.
constexpr int kSelectionColorRank = 1;

/// The leaf qualifier of a body's own path.
constexpr std::uint64_t kWholeBody = 0;

/// The events that come before the selection changes.
constexpr SelectionEvent::ETiming kBeforeTheChange{1};

/// Every attribute set that is pushed here is popped at once.
constexpr int kOneSet = 1;

class PreviewBodyGridEntry final : public GridEntry {
public:
    explicit PreviewBodyGridEntry(std::uint64_t qualifierId) : m_qualifierId(qualifierId) {}

    std::uint64_t entryQualifierId() const override { return m_qualifierId; }

private:
    std::uint64_t m_qualifierId;
};

/// The colour of selected faces, opaque.
Ks::Color selectionColor()
{
    // The constructor calls this once, so a later change of the environment's colour doesn't reach
    // an existing preview body.
    const ISelectEffectInfo& selected = IEnvironment::GetSelectParams();
    return {floatAt(selected, 0), floatAt(selected, 1), floatAt(selected, 2), kOpaque};
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::PreviewBody, Ks::Object, Ks::Scene::INodeSource, Ks::ILogicalSelectionSource)

std::unique_ptr<PreviewBody> PreviewBody::make(SafeEntityPtr body, Ks::Color defaultColor, bool showGridEntry,
                                               int qualifierId, UsedPoints usedPoints)
{
    return std::unique_ptr<PreviewBody>(
        new PreviewBody(std::move(body), defaultColor, showGridEntry, qualifierId, std::move(usedPoints)));
}

// A negative id wraps in the cast to unsigned: -1 becomes 2^64 - 1.
PreviewBody::PreviewBody(SafeEntityPtr body, Ks::Color defaultColor, bool showGridEntry, int qualifierId,
                         UsedPoints usedPoints)
    : m_body(std::move(body)),
      m_showGridEntry(showGridEntry),
      m_qualifierId(static_cast<std::uint64_t>(qualifierId)),
      m_defaultColor(defaultColor),
      m_selectionColor(selectionColor()),
      m_usedPoints(std::move(usedPoints))
{}

// Tries the centre of gravity first, then one point for each face, and takes the first that isn't
// listed yet. If two equal bodies in one place use the same list, the first gets the centre and
// the second a face point. The body has to be alive, which `realizeTransform` checks before the
// call.
bool PreviewBody::findUniquePoint(ZaGePoint3d& point)
{
    const BODY* body = m_body.ptrAsBody();
    ZaGePoint3d center;
    const bool hasCenter = getCenterOfGravityOfBody(body, center, kCenterAccuracy);
    if (hasCenter && takeIfUnique(center)) {
        point = center;
        return true;
    }

    bool hasFacePoint = false;
    for (const FACE* face : getFacesFromBody(body)) {
        if (!getFacePoint(face, point))
            continue;
        if (takeIfUnique(point))
            return true;
        hasFacePoint = true;
    }
    if (!hasCenter) {
        point = ZaGePoint3d::kOrigin;
        return false;
    }

    // The body has a point, but every one is taken: the last face point, or else the centre, is answered again, so that
    // the grid entry stays on the body.
    if (!hasFacePoint)
        point = center;
    return true;
}

// Without a list, any point counts as unique. Otherwise points are compared within the global
// tolerance, as computed coordinates rarely agree to the last bit.
bool PreviewBody::isPointUnique(const ZaGePoint3d& point) const
{
    return !m_usedPoints || std::ranges::none_of(*m_usedPoints, [&](const ZaGePoint3d& used) {
        return used.isEqualTo(point, ZaGeContext::gTol);
    });
}

void PreviewBody::addUniquePoint(const ZaGePoint3d& point)
{
    if (m_usedPoints)
        m_usedPoints->push_back(point);
}

// Checks and records in one step, so a point that was handed out counts as taken in the next
// search of the same list.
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
    // Hidden until the body is selected, when `showAsSelected` lifts this.
    m_gridEntry->setSuppressed(true, /*updateDisplay=*/false);

    NodeChange handles(SceneUtilitiesDI::getActiveManipulatorSceneRoot());
    // The entry is displayed in the manipulator scene, not below the body, so the path of the
    // body's occurrence is pushed to put it in the right place.
    handles.pushReferenceNode(m_nodePath, kOwnWorld, kOwnWorld);
    m_gridEntry->realizeEntryDisplay(this, handles);
    SelectionEventSource::get()->subscribe(this, /*early=*/false);
}

void PreviewBody::realizeTransform(NodeChange& /*change*/)
{
    // The body is checked first, so a dead one is reported even without a grid entry. The entry
    // has to exist already, from `realizeChildNodes`.
    if (!fetchBody(m_body, "Kv::Components::PreviewBody::realizeTransform") || !m_showGridEntry || !m_gridEntry)
        return;

    // The point becomes a translation from the origin: (5, 0, 2) moves the entry by just that
    // much. If no point is found, the transform stays as it was.
    if (ZaGePoint3d point; findUniquePoint(point))
        NodeChange(m_gridEntry->geometryNode())
            .transform(ZaGeMatrix3d().setToTranslation(point - ZaGePoint3d::kOrigin), kGivesWay, kPlainRank,
                       kNotUndoable);
}

void PreviewBody::removeGridEntry(NodeChange& /*change*/)
{
    if (!m_showGridEntry || !m_gridEntry)
        return;
    NodeChange handles(SceneUtilitiesDI::getActiveManipulatorSceneRoot());
    // Has to be the path that `realizeChildNodes` pushed, since the display was added below that
    // reference.
    handles.pushReferenceNode(m_nodePath, kOwnWorld, kOwnWorld);
    m_gridEntry->removeEntryDisplay(handles);
}

Ks::StrongRef<Ks::LogicalSelection> PreviewBody::onCreateLogicalSelection(const Ks::ObjectPath& path)
{
    BODY* body = fetchBody(m_body, "Kv::Components::PreviewBody::onCreateLogicalSelection");
    if (!body)
        return nullptr;
    Ks::ObjectPath bodyPath = path;
    // The leaf is rewritten on a copy, so that a path ending in a part of the body names the whole
    // body.
    bodyPath.leafClientType(kBodyClientType);
    bodyPath.leafQualifier(kWholeBody);
    Ks::StrongRef<Ks::Selection> equivalent =
        BodySelection::make(std::move(bodyPath), body, /*shared=*/true)->existingEquivalentSelection();
    // The type test guards the static cast below; an equivalent of another type gives null, just
    // as a missing one does.
    if (!equivalent || !equivalent->isSameOrDerivedFrom(Ks::LogicalSelection::interfaceId()))
        return nullptr;
    return Ks::StrongRef<Ks::LogicalSelection>(static_cast<Ks::LogicalSelection*>(equivalent.get()));
}

// Only stores the colour, which shows when `showAsSelected` next runs.
void PreviewBody::setSelectionColor(Ks::Color color)
{
    m_selectionColor = color;
    m_useSelectionColor = true;
}

void PreviewBody::onSelectionValueChanged(const SelectionEvent* event, bool selected)
{
    if (!m_showGridEntry || !event || event->timing() == kBeforeTheChange)
        return;
    // A selection of another kind is cast to null, which `isSelectedBy` answers with false.
    const Ks::StrongRef<BodySelection> selection = Kv::interfaceCast<BodySelection>(event->selection());
    if (!isSelectedBy(selection.get()))
        return;

    m_shownSelected = selected;
    if (selected)
        return showAsSelected(selection);
    if (m_gridEntry)
        m_gridEntry->setSuppressed(true, /*updateDisplay=*/true);
    removeSelectionColor();
}

void PreviewBody::showAsSelected(const Ks::StrongRef<BodySelection>& selection)
{
    if (m_gridEntry)
        m_gridEntry->setSuppressed(false, /*updateDisplay=*/true);
    if (m_useSelectionColor) {
        // The platform's highlight goes first, or it would be shown along with the preview's own
        // colour.
        removeDefaultSelectionEffect(selection);
        updatePreview(m_selectionColor);
    }
}

void PreviewBody::showSelectionAgain()
{
    // The flag spares the search through the selection set if the body wasn't selected at its last
    // event.
    const Ks::SelectionSet* selected = m_shownSelected ? SelectionMgr::activeSessionSelectionSet() : nullptr;
    if (!selected)
        return;
    // Compared by the safe handles alone, which a dead body matches none of; it was reported as it was shown.
    for (const Ks::StrongRef<Ks::Selection>& each : selected->selections()) {
        const Ks::StrongRef<BodySelection> body = Kv::interfaceCast<BodySelection>(each.get());
        if (body && body->isValid() && body->isBodyType(kBodyClientType) && body->safeEntity() == m_body)
            return showAsSelected(body);
    }
    // The set no longer holds the body, so the next call needn't search.
    m_shownSelected = false;
}

bool PreviewBody::isSelectedBy(const BodySelection* selection) const
{
    if (!selection || !selection->isValid())
        return false;
    // A dead body is reported, and then matches no selection, since only the safe handles are compared.
    fetchBody(m_body, "Kv::Components::PreviewBody::onSelectionValueChanged");
    return selection->isBodyType(kBodyClientType) && selection->safeEntity() == m_body;
}

void PreviewBody::updatePreview(Ks::Color color)
{
    NodeChange change(m_sceneNode.get());
    change.removeAttribute(kEffectAttributes);
    change.pushAttributeSet({kFaceClientType}, {});
    change.colorEffect(color, kOverrides, kSelectionColorRank, kNotUndoable);
    change.popAttributeSet(kOneSet);
}

void PreviewBody::removeSelectionColor()
{
    NodeChange change(m_sceneNode.get());
    // The removal happens inside the set for faces, so that it concerns their effects and not the
    // node's others.
    change.pushAttributeSet({kFaceClientType}, {});
    change.removeAttribute(kEffectAttributes);
    change.popAttributeSet(kOneSet);
}

void PreviewBody::removeDefaultSelectionEffect(const Ks::StrongRef<BodySelection>& selection)
{
    const std::optional<SceneSelection> target = LogicalToSceneSelectionFilter::filter(selection);
    const AssetSession* session = ActiveAssetUtils::assetSession();
    const Ks::Asset* asset = session ? session->asset() : nullptr;
    const auto* scene = asset ? Kv::interfaceCast<SceneAssetAdapter>(asset->adapter()) : nullptr;
    // Without a scene path for the selection, or without an active asset and its scene, there is
    // no highlight to take away.
    if (!target || !scene)
        return;

    // Marks only this body's reference below the highlight's faces as removed; the selection set
    // isn't touched, so the body stays selected.
    NodeChange change(findFacesChild(scene->selectionEffectScene()));
    change.pushReferenceNode(target->scenePath(), kOwnWorld, kOwnWorld);
    change.pushRefInstance(kDefaultInstance);
    change.markRemoved();
}

} // namespace Kv::Components

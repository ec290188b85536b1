/*
 * Shows a selection a second time through a group below the active edit node. The group refers to
 * the selection's scene path and gives what it finds there its own colour, opacity and depth
 * priority; an edge also gets a line style. Activation first turns the logical selection into a
 * scene selection, as the reference needs its path, and deactivation takes the group out of the
 * same edit node again.
 */
#include "Client/Components/Previews/EntitySelectionPreview.h"

#include "Client/Components/SceneValues.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

using namespace Ks::BREP;
using namespace Ks::Scene;
using namespace SceneValues;

namespace {

constexpr float kDashScale = 40.0f;

/// Nothing but the preview's own settings decides whether it is picked.
constexpr int kPlainSelectability = 0;

/// Whether the body of an edge or a face still holds it.
bool isStillInItsBody(const EntitySelection& part)
{
    // A selection without a body passes on its validity alone. Otherwise the body has to know the
    // entity by an id: `kNoId` means that it no longer holds it.
    return part.isValid() && (!part.body() || part.body()->entityId(part.safeEntity()) != Body::kNoId);
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::EntitySelectionPreview, CommandPreview)

Ks::StrongRefCreator<EntitySelectionPreview> EntitySelectionPreview::make(Ks::StrongRef<Ks::Selection> selection,
                                                                          Ks::Color color, std::string name)
{
    return new EntitySelectionPreview(std::move(selection), color, std::move(name));
}

EntitySelectionPreview::EntitySelectionPreview(Ks::StrongRef<Ks::Selection> selection, Ks::Color color,
                                               std::string name)
    : CommandPreview(std::move(name), /*transient=*/false), m_selection(std::move(selection)), m_color(color)
{}

void EntitySelectionPreview::onActivate()
{
    if (!AdornerMgr::getSessionAdornerManager())
        return;
    if (Kv::isA<EdgeSelection>(m_selection) || Kv::isA<FaceSelection>(m_selection)) {
        if (!isStillInItsBody(*Kv::interfaceCast<EntitySelection>(m_selection.get())))
            return;
        m_sceneSelection = LogicalToSceneSelectionFilter::filter(m_selection);
        m_isEdge = Kv::isA<EdgeSelection>(m_selection);
    } else if (Kv::isA<Ks::Comp::ComponentInstanceSelection>(m_selection)) {
        m_sceneSelection = LogicalToSceneSelectionFilter::filter(m_selection);
    }
    if (!m_sceneSelection)
        return;

    NodeChange change;
    m_group = change.createGroupNode(/*source=*/nullptr, kOwnWorld, /*cached=*/false, /*pickable=*/true);
    m_shownIn = SceneUtilitiesDI::getActiveEditNode();
    // Added through a change of its own, so that `change` goes on standing on the group for the
    // attributes below.
    NodeChange(m_shownIn.get()).addChild(m_group);
    if (m_isEdge) {
        change.depthPriority(m_depthPriority, kGivesWay, kPlainRank, kNotUndoable);
        change.lineStyle(lineStyle(), kGivesWay, kPlainRank, kNotUndoable);
    }
    change.transform(nodeTransform(), kGivesWay, kPlainRank, kNotUndoable);
    // From here on the change stands on the reference to the selected geometry, so what belongs to
    // the group, such as the transform, has to come before.
    change.pushReferenceNode(m_sceneSelection->scenePath(), kOwnWorld, kOwnWorld);
    change.pushRefInstance(kDefaultInstance);
    change.visibility(true, kGivesWay, kPlainRank);
    // The copy itself can't be picked, although its group is created pickable.
    change.selectability(false, kPlainSelectability, /*qualifier=*/nullptr, kGivesWay, kPlainRank, kNotUndoable);
    change.occludedEffect(L"", m_color, m_visibleOpacity, m_occludedOpacity, kGivesWay, kPlainRank, kNotUndoable);
    change.depthPriority(m_depthPriority, kGivesWay, kPlainRank, kNotUndoable);
}

void EntitySelectionPreview::onDeactivate()
{
    // From where it was shown: another document may be active by now.
    if (m_group)
        NodeChange(m_shownIn.get()).removeChild(m_group.get());
}

LineStyle EntitySelectionPreview::lineStyle() const
{
    LineStyle style;
    style.SetWeight(m_thickness);
    // Only a dotted line gets a pattern, with its dashes scaled in screen space; a plain one has
    // just the weight.
    if (m_dotted)
        style.SetPattern(LineStyle::kLineStyle_DASHEDX2, kDashScale, kScreenSpace);
    return style;
}

} // namespace Kv::Components

#include "Client/Components/Previews/EntitySelectionPreview.h"

#include "Platform/Design/BodySelections.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

using namespace Ks::BREP;
using namespace Ks::Scene;

namespace {

constexpr float kDashScale = 40.0f;

bool isStillInItsBody(const EntitySelection& part)
{
    return part.isValid() && (!part.body() || part.body()->entityId(part.safeEntity()) != Body::kNoId);
}

bool canBeShown(const Ks::Selection* selection)
{
    if (Kv::isA<EdgeSelection>(selection) || Kv::isA<FaceSelection>(selection))
        return isStillInItsBody(*Kv::interfaceCast<EntitySelection>(selection));
    return Kv::isA<Ks::Comp::ComponentInstanceSelection>(selection);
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
    : CommandPreview(std::move(name), /*transient=*/false), m_selection(std::move(selection)), m_effect{.color = color}
{}

void EntitySelectionPreview::onActivate()
{
    if (!AdornerMgr::getSessionAdornerManager() || !canBeShown(m_selection.get()))
        return;
    const std::optional<SceneSelection> target = LogicalToSceneSelectionFilter::filter(m_selection.get());
    if (!target)
        return;

    NodeChange change;
    m_group = change.createGroupNode(/*source=*/nullptr, Rhx::Scene::EWorldType::Own);
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(m_group);
    change.set(Label{name()});
    if (Kv::isA<EdgeSelection>(m_selection)) {
        change.set(DepthPriority{m_depthPriority});
        change.set(lineStyle());
    }
    change.set(Transform{nodeTransform()});

    change.pushReferenceNode(target->scenePath());
    change.pushRefInstance(kDefaultInstance);
    change.set(Visibility{true});
    change.set(Selectability{.selectable = false});
    change.set(m_effect);
    change.set(DepthPriority{m_depthPriority});
}

void EntitySelectionPreview::onDeactivate()
{
    removeFromScene(m_group);
}

LineStyle EntitySelectionPreview::lineStyle() const
{
    if (!m_dotted)
        return {.weight = m_thickness};
    return {.weight = m_thickness,
            .pattern = LineStyle::kLineStyle_DASHEDX2,
            .xScale = kDashScale,
            .space = Rhx::Scene::ESpace::Screen};
}

} // namespace Kv::Components

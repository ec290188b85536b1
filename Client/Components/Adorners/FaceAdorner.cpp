#include "Client/Components/Adorners/FaceAdorner.h"

#include "Client/Components/Adorners/AdornedSelectionSessionFactory.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Scene/BatchNodeChangeManager.h"
#include "Platform/Scene/DirecOccurrencetNodeChange.h"
#include "Platform/Scene/SceneAssetAdapter.h"

namespace Kv::Components {

using namespace Ks::Scene;
using Ks::BREP::FaceSelection;

namespace {

constexpr int kDepthPriority = 2;
constexpr Precedence kOverOwnAppearance{.overrides = true, .rank = 15};
constexpr float kOpaque = 1.0f;
constexpr float kWireframeShininess = 5.0f;

bool highlightsShowFacets = false;

class TextCmdSceneHighlights final : public Ks::TextCommand {
public:
    TextCmdSceneHighlights()
        : TextCommand(L"Scene", L"Highlights", L"Selection highlight method [/facets | /nofacets]", "")
    {}

    Ks::TextCommandResult execute(const Ks::TextCommandParameters& parameters) const override
    {
        if (parameters.hasFlag(L"facets"))
            highlightsShowFacets = true;
        if (parameters.hasFlag(L"nofacets"))
            highlightsShowFacets = false;
        const std::wstring method =
            highlightsShowFacets ? L" /facets (show facets)" : L" /nofacets (normal highlights)";
        return Ks::TextCommandResult::success(L"Selection highlight method: " + method);
    }
};

bool takesDirectRoute()
{
    const SelectionMgr* selections = SelectionMgr::activeSessionSelectionMgr();
    return selections && selections->supportDirectNodeChange() && DirecOccurrencetNodeChange::UseDirectChange();
}

/// Runs `edit` on the current batch's change for the faces of an effect scene, or without a batch on one of its own.
template <class Edit>
void editFaces(const Rhx::Graphics::GroupNode* effectScene, const Edit& edit)
{
    Rhx::Graphics::GroupNode* faces = findFacesChild(effectScene);
    if (BatchNodeChangeManager* batch = BatchNodeChangeManager::get()) {
        edit(batch->Acquire(faces));
    } else {
        NodeChange change(faces);
        edit(change);
    }
}

} // namespace

static AdornedSelectionSessionFactory<FaceSelection, FaceAdorner> sessionFactory("SelectedFaces", "HighlightedFaces",
                                                                                 "SelectedAndHighlightedFaces");
KV_DEFINE_INTERFACE(Kv::Components::FaceAdorner, SelectionAdornerBase)
static const TextCmdSceneHighlights highlightsCommand;

Ks::StrongRefCreator<FaceAdorner> FaceAdorner::make(AdornerMgr* manager)
{
    return new FaceAdorner(manager);
}

FaceAdorner::FaceAdorner(AdornerMgr* manager) : OverlayAdorner(manager, Ks::Color(), kError) {}

void* FaceAdorner::onApplyAdornment(const Ks::StrongRef<FaceSelection>& face)
{
    const std::optional<SceneSelection> target = findInScene(face, Ks::kFaceClientType);
    const ISelectEffectInfo* effect = effectInfo();
    if (!target || !effect || !sceneRoot())
        return nullptr;

    if (takesDirectRoute())
        addDirectly(*target, tintOf(*effect));
    else
        addByNodeChange(*target, tintOf(*effect));
    return nullptr;
}

void FaceAdorner::onUnapplyAdornment(const Ks::StrongRef<FaceSelection>& face, void*& /*handle*/)
{
    const std::optional<SceneSelection> target = findInScene(face, Ks::kFaceClientType);
    if (!target || !sceneRoot())
        return;

    if (takesDirectRoute())
        removeDirectly(*target);
    else
        editFaces(sceneRoot(), [&](NodeChange& change) { change.removeOverlay(target->scenePath()); });
}

void FaceAdorner::addDirectly(const SceneSelection& target, const OccludedEffect& tint) const
{
    DirecOccurrencetNodeChange change(findFacesChild(sceneRoot()), overrideType());
    change.PushOccurrencePath(bodyPathOf(target));
    change.PushPartialOccurrence(adornerManager()->drawsOnTop());
    change.set(ObjectId());
    change.set(DepthPriority{kDepthPriority});
    if (!showsFacets())
        change.set(tint, kOverOwnAppearance);
    change.AddChildToPartialOccurrence(target.leaf());
    change.AddOccurrence();
    change.PopOccurrence();
}

void FaceAdorner::removeDirectly(const SceneSelection& target) const
{
    DirecOccurrencetNodeChange change(findFacesChild(sceneRoot()), overrideType());
    change.PushOccurrencePath(bodyPathOf(target));
    change.PushPartialOccurrence(adornerManager()->drawsOnTop());
    change.RemoveChildFromPartialOccurrence(target.leaf());
    change.RemoveOccurrence();
    change.PopOccurrence();
}

void FaceAdorner::addByNodeChange(const SceneSelection& target, const OccludedEffect& tint) const
{
    editFaces(sceneRoot(), [&](NodeChange& change) {
        addOverlay(change, target, kDepthPriority);
        if (showsFacets())
            change.set(
                WireframeMaterialEffect{{.diffuse = KsColorToKsFloat3(tint.color), .shininess = kWireframeShininess}});
        else
            change.set(tint, kOverOwnAppearance);
    });
}

OccludedEffect FaceAdorner::tintOf(const ISelectEffectInfo& effect) const
{
    return {.color = hasStyle(kCustomColor) ? color() : effect.faceColor.withAlpha(kOpaque),
            .visibleOpacity = effect.faceVisibleOpacity,
            .occludedOpacity = effect.faceOccludedOpacity};
}

OccurrenceOverride::EType FaceAdorner::overrideType() const
{
    if (scene() == AdormentScene::Highlight)
        return OccurrenceOverride::EType::Highlighted;
    return scene() == AdormentScene::Selection ? OccurrenceOverride::EType::Selected : OccurrenceOverride::EType::Error;
}

bool FaceAdorner::showsFacets() const
{
    return highlightsShowFacets || hasStyle(kShowFacets);
}

} // namespace Kv::Components

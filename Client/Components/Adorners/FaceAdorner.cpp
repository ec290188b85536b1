/*
 * Lays a tinted or wireframe overlay of a face into an effect scene and removes it again. Both
 * directions first turn a style into a look and then take one of two routes: a direct change on
 * the occurrence of the body, or a node change below the faces of the scene root, which joins the
 * current batch if there is one. Removal reads the look without colours, as it needs only the
 * scene and the override type. A text command sets a switch, shared by all face adorners, that
 * turns the tint off. The session factory ties the adorner to three named sets of faces.
 */
#include "Client/Components/Adorners/FaceAdorner.h"

#include "Client/Components/Adorners/AdornedSelectionSessionFactory.h"
#include "Client/Components/TextCommands/ResultCodes.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Scene/BatchNodeChangeManager.h"
#include "Platform/Scene/DirecOccurrencetNodeChange.h"
#include "Platform/Scene/Environment.h"

namespace Kv::Components {

using namespace Ks::Scene;
using namespace SceneValues;
using Ks::BREP::FaceSelection;

namespace {

constexpr int kDepthPriority = 2;

/// Over the face's own appearance.
constexpr int kTintRank = 15;
constexpr float kOpaque = 1.0f;
constexpr float kWireframeOpacity = 1.0f;
constexpr float kWireframeShininess = 5.0f;

/// Where a record keeps the face colour and the opacities of faces in sight and behind others.
constexpr int kFaceColorAt = 0;
constexpr int kVisibleOpacityAt = 3;
constexpr int kOccludedOpacityAt = 7;

// Read whenever an overlay is added. Setting it redraws nothing by itself, and removal does not
// consult it, so overlays drawn before a switch can still be taken away after it.
bool highlightsShowFacets = false;

class TextCmdSceneHighlights final : public Ks::TextCommand {
public:
    TextCmdSceneHighlights()
        : TextCommand(L"Scene", L"Highlights", L"Selection highlight method [/facets | /nofacets]",
                      /*parameterFormat=*/"", /*hidden=*/false, /*forDevelopers=*/false, Ks::MCPCmdType::None)
    {}

    Ks::TextCommandResult execute(const Ks::TextCommandParameters& parameters) const override
    {
        if (parameters.hasFlag(L"facets"))
            highlightsShowFacets = true;
        // Tested second, so it wins when both flags are given. With neither flag the command
        // changes nothing and just reports the current method.
        if (parameters.hasFlag(L"nofacets"))
            highlightsShowFacets = false;
        const std::wstring method =
            highlightsShowFacets ? L" /facets (show facets)" : L" /nofacets (normal highlights)";
        return {kCarriedOut, L"Selection highlight method: " + method};
    }
};

bool takesDirectRoute()
{
    // Without an active selection manager the node change route is taken.
    const SelectionMgr* selections = SelectionMgr::activeSessionSelectionMgr();
    return selections && selections->supportDirectNodeChange() && DirecOccurrencetNodeChange::UseDirectChange();
}

/// The way to the body that the face is a part of.
auto bodyPathOf(const SceneSelection& target)
{
    // Drops the last node, the face itself: a path of three nodes yields the first two. The path
    // must not be empty, which the callers ensure by getting their target through the leaf check.
    return NodePath(target.scenePath().begin(), target.scenePath().end() - 1);
}

/// How a change of the adorner's own ends once its edit is done.
enum class OwnChangeEnd { Release, PopToRootFirst };

/// Runs `edit` on the current batch's change for the faces of an effect scene, or without a batch on one of its own.
template <class Edit>
void editFaces(Rhx::Graphics::GroupNode* effectScene, OwnChangeEnd end, const Edit& edit)
{
    Rhx::Graphics::GroupNode* faces = findFacesChild(effectScene);
    // A batch's change is not this function's own, so `end` has no effect on it. The edit runs
    // before this function returns in either case, which lets callers capture their locals by
    // reference.
    if (BatchNodeChangeManager* batch = BatchNodeChangeManager::get()) {
        edit(batch->Acquire(Ks::ToBaseNode(faces)));
    } else {
        NodeChange change(faces, /*batched=*/false);
        edit(change);
        if (end == OwnChangeEnd::PopToRootFirst)
            change.popToRootNode();
    }
}

} // namespace

static const Ks::UniqueString* const selectedFacesId = Ks::UniqueString::find("SelectedFaces", /*create=*/true);
static const Ks::UniqueString* const highlightedFacesId = Ks::UniqueString::find("HighlightedFaces", /*create=*/true);
static const Ks::UniqueString* const selectedAndHighlightedFacesId =
    Ks::UniqueString::find("SelectedAndHighlightedFaces", /*create=*/true);

static AdornedSelectionSessionFactory<FaceSelection, FaceAdorner> sessionFactory(selectedFacesId, highlightedFacesId,
                                                                                 selectedAndHighlightedFacesId);
KV_DEFINE_INTERFACE(Kv::Components::FaceAdorner, SelectionAdornerBase)
static const TextCmdSceneHighlights highlightsCommand;

Ks::StrongRefCreator<FaceAdorner> FaceAdorner::make(AdornerMgr* manager)
{
    return new FaceAdorner(manager);
}

FaceAdorner::FaceAdorner(AdornerMgr* manager) : OverlayAdorner(manager, Ks::Color()) {}

void* FaceAdorner::onApplyAdornment(const Ks::StrongRef<FaceSelection>& face)
{
    const std::optional<SceneSelection> target = leafOfType(face, kFaceClientType);
    // Has to run on each application, whatever comes of it: it records the style that the removal
    // will look up.
    const int style = styleToDraw();
    std::optional<Look> look = target ? lookOf(style, /*withColors=*/true) : std::nullopt;
    Rhx::Graphics::GroupNode* root = look ? adornmentSceneRoot(look->scene) : nullptr;
    if (!root)
        return nullptr;
    // The bits differ from those of the edge adorner: here 8 asks for the custom colour and 4 for
    // facets. Style 5 is thus a selected face with facets, but a selected edge in the custom
    // colour.
    if (has(style, kCustomColor))
        look->color = color();

    if (takesDirectRoute())
        addDirectly(*target, *look, style);
    else
        editFaces(root, OwnChangeEnd::Release,
                  [&](NodeChange& change) { addByNodeChange(change, *target, *look, style); });
    return nullptr;
}

void FaceAdorner::onUnapplyAdornment(const Ks::StrongRef<FaceSelection>& face, void*& /*handle*/)
{
    const std::optional<SceneSelection> target = withLeaf(face);
    // Uses the style of the last drawing, since the current one may already lead to another scene
    // and override type.
    const std::optional<Look> look = target ? lookOf(drawnStyle(), /*withColors=*/false) : std::nullopt;
    Rhx::Graphics::GroupNode* root = look ? adornmentSceneRoot(look->scene) : nullptr;
    if (!root)
        return;

    if (takesDirectRoute())
        removeDirectly(*target, *look);
    else
        editFaces(root, OwnChangeEnd::PopToRootFirst,
                  [&](NodeChange& change) { removeOverlay(change, target->scenePath()); });
}

std::optional<FaceAdorner::Look> FaceAdorner::lookOf(int style, bool withColors) const
{
    const auto lookIn = [withColors](const ISelectEffectInfo* record, int overrideType,
                                     AdormentScene scene) -> std::optional<Look> {
        // Comes before the check for a missing record, so that an error overlay can be removed
        // even when the error record is no longer there. Style 16 then still gives the error
        // override and scene.
        if (!withColors)
            return Look{.overrideType = overrideType, .scene = scene};
        if (!record)
            return std::nullopt;
        // The colour itself is opaque; how far the face is see-through comes from the two
        // opacities, floats 3 and 7 of the record.
        return Look{Ks::Color(floatAt(*record, kFaceColorAt), floatAt(*record, kFaceColorAt + 1),
                              floatAt(*record, kFaceColorAt + 2), kOpaque),
                    overrideType, scene, floatAt(*record, kVisibleOpacityAt), floatAt(*record, kOccludedOpacityAt)};
    };

    // Gives the same look as a plain highlight, but must precede the test for selected, which
    // style 3 would pass as well. An error bit counts only when neither of the other two is set.
    if (has(style, kSelected | kHighlighted))
        return lookIn(&IEnvironment::GetHighlightParams(), kHighlightedOverride, kHighlightScene);
    if (has(style, kSelected))
        return lookIn(&IEnvironment::GetSelectParams(), kSelectedOverride, kSelectionScene);
    if (has(style, kHighlighted))
        return lookIn(&IEnvironment::GetHighlightParams(), kHighlightedOverride, kHighlightScene);
    if (has(style, kError))
        return lookIn(IEnvironment::GetErrorHighlightParams(), kErrorOverride, kErrorScene);
    return std::nullopt;
}

void FaceAdorner::addDirectly(const SceneSelection& target, const Look& look, int style) const
{
    // The override type, the body path and the on-top setting together say which partial
    // occurrence is meant; the removal names the same three. The face goes in as a child of it,
    // after the settings for the whole have been made.
    DirecOccurrencetNodeChange change(look.overrideType);
    change.PushOccurrencePath(bodyPathOf(target));
    change.PushPartialOccurrence(adornerManager()->drawsOnTop());
    change.objectID(kGivesWay, kPlainRank);
    change.depthPriority(kDepthPriority, kGivesWay, kPlainRank);
    // The shared switch or the adorner's own bit is enough to leave the tint out.
    if (!highlightsShowFacets && !has(style, kShowFacets))
        change.occludedEffect(L"", look.color, look.visibleOpacity, look.occludedOpacity, kOverrides, kTintRank);
    change.AddChildToPartialOccurrence(target.leaf());
    change.AddOccurrence();
    change.PopOccurrence();
}

void FaceAdorner::removeDirectly(const SceneSelection& target, const Look& look) const
{
    // Mirrors the steps of adding, with the override type from the drawn style: a face added as
    // highlighted is removed under override 4, even if the style now says selected.
    DirecOccurrencetNodeChange change(look.overrideType);
    change.PushOccurrencePath(bodyPathOf(target));
    change.PushPartialOccurrence(adornerManager()->drawsOnTop());
    change.RemoveChildFromPartialOccurrence(target.leaf());
    change.RemoveOccurrence();
    change.PopOccurrence();
}

void FaceAdorner::addByNodeChange(NodeChange& change, const SceneSelection& target, const Look& look, int style) const
{
    // First of all, because the settings that follow apply to the overlay that the change is left
    // standing on.
    pushOverlay(change, target.scenePath());
    change.depthPriority(kDepthPriority, kGivesWay, kPlainRank, kNotUndoable);
    change.visibility(true, kGivesWay, kPlainRank);
    // Tint and wireframe exclude each other, hence the early return.
    if (!highlightsShowFacets && !has(style, kShowFacets)) {
        change.occludedEffect(L"", look.color, look.visibleOpacity, look.occludedOpacity, kOverrides, kTintRank,
                              kNotUndoable);
        return;
    }
    // The wireframe takes its colour from the look, custom colour included, but not the look's
    // opacities: those serve only the tint.
    change.wireframeMaterialEffect(
        BasicColorMaterial{KsColorToKsFloat3(look.color), {}, {}, {}, kWireframeOpacity, kWireframeShininess},
        kGivesWay, kPlainRank, kNotUndoable);
}

} // namespace Kv::Components

/*
 * Lays an overlay of an edge into one of the effect scenes and takes it out again by the same
 * path. Drawing turns the style bits into a look, which settles colour, scene root, depth priority
 * and line weight, and then writes that look through one node change. Taking away needs no look,
 * only the root that the drawn style led to, so the two mappings from style to scene have to
 * agree. The session factory registered here ties the adorner to three named sets of edges.
 */
#include "Client/Components/Adorners/EdgeAdorner.h"

#include "Client/Components/Adorners/AdornedSelectionSessionFactory.h"
#include "Platform/Scene/Environment.h"

namespace Kv::Components {

using namespace Ks::Scene;
using namespace SceneValues;
using Ks::BREP::EdgeSelection;

namespace {

constexpr Ks::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr float kVisibleOpacity = 1.0f;
constexpr float kOccludedOpacity = 0.4f;
constexpr float kPlainWeight = 1.0f;
constexpr float kHighlightWeight = 1.4f;
constexpr int kDepthPriorityOverSelection = 2;

/// The edges of an effect scene that overlays are drawn in.
constexpr int kOverlayEdgesLayer = 0;

/// Where the records keep the colour of an edge in the state, and that of a plain edge.
constexpr int kEdgeColorAt = 16;
constexpr int kPlainEdgeColorAt = 8;
constexpr int kCoverageAt = 19;

const Ks::UniqueString* const selectedEdgesId = Ks::UniqueString::find("SelectedEdges", /*create=*/true);
const Ks::UniqueString* const highlightedEdgesId = Ks::UniqueString::find("HighlightedEdges", /*create=*/true);
const Ks::UniqueString* const selectedAndHighlightedEdgesId =
    Ks::UniqueString::find("SelectedAndHighlightedEdges", /*create=*/true);

// Takes the three identifiers by value, so it has to stay below them: objects of one source file
// are initialised in the order of their definitions.
AdornedSelectionSessionFactory<EdgeSelection, EdgeAdorner> sessionFactory(selectedEdgesId, highlightedEdgesId,
                                                                          selectedAndHighlightedEdgesId);

/// The edge colour of the record laid over the plain one, as far as its alpha says.
Ks::Color blendedEdgeColor(const ISelectEffectInfo& record)
{
    // The coverage is the fourth float of the edge colour, its alpha. With coverage 0.25, a state
    // channel of 1.0 over a plain one of 0.2 gives 0.25 + 0.15 = 0.4. The resulting alpha is rest
    // plus coverage, thus 1: the blend is opaque.
    const float coverage = floatAt(record, kCoverageAt);
    const auto rest = static_cast<float>(1.0 - static_cast<double>(coverage));
    const auto channel = [&](int i) {
        return coverage * floatAt(record, kEdgeColorAt + i) + rest * floatAt(record, kPlainEdgeColorAt + i);
    };
    return {channel(0), channel(1), channel(2), rest + coverage};
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::EdgeAdorner, SelectionAdornerBase)

Ks::StrongRefCreator<EdgeAdorner> EdgeAdorner::make(AdornerMgr* manager)
{
    return new EdgeAdorner(manager);
}

EdgeAdorner::EdgeAdorner(AdornerMgr* manager) : OverlayAdorner(manager, kRed) {}

void* EdgeAdorner::onApplyAdornment(const Ks::StrongRef<EdgeSelection>& edge)
{
    const std::optional<SceneSelection> target = leafOfType(edge, kEdgeClientType);
    // Noted even if nothing gets drawn below, since the removal goes by the style noted here and
    // not by the current one.
    const int style = styleToDraw();
    std::optional<Look> look = target ? lookOf(style) : std::nullopt;
    if (!look)
        return nullptr;
    // Replaces the colour alone; scene, priority and weight stay those of the state. Style 5 draws
    // a selected edge in the custom colour, while style 4 names no state and has already returned.
    if (has(style, kCustomColor))
        look->color = color();

    NodeChange change(findEdgesChild(adornmentSceneRoot(look->scene), kOverlayEdgesLayer), /*batched=*/false);
    pushOverlay(change, target->scenePath());
    change.depthPriority(look->depthPriority, kGivesWay, kPlainRank, kNotUndoable);
    change.visibility(true, kGivesWay, kPlainRank);
    change.occludedEffect(L"", look->color, kVisibleOpacity, kOccludedOpacity, kGivesWay, kPlainRank, kNotUndoable);
    if (look->lineWeight != kPlainWeight) {
        LineStyle thicker;
        thicker.SetWeight(look->lineWeight);
        change.lineStyle(thicker, kGivesWay, kPlainRank, kNotUndoable);
    }
    return nullptr;
}

void EdgeAdorner::onUnapplyAdornment(const Ks::StrongRef<EdgeSelection>& edge, void*& /*handle*/)
{
    // The path is enough to find the overlay, so the type of the leaf is not checked again as it
    // was for drawing.
    const auto target = LogicalToSceneSelectionFilter::filter(edge);
    if (!target)
        return;
    // A style without a scene root of its own drew nothing, so there is nothing to take away.
    Rhx::Graphics::GroupNode* edges = edgesOf(drawnStyle());
    if (!edges)
        return;
    NodeChange change(edges, /*batched=*/false);
    removeOverlay(change, target->scenePath());
}

std::optional<EdgeAdorner::Look> EdgeAdorner::lookOf(int style) const
{
    const ISelectEffectInfo& highlight = IEnvironment::GetHighlightParams();
    // The combined test comes first because style 3 would also pass each single one. It differs
    // from a plain highlight by depth priority 2 instead of 1.
    if (has(style, kSelected | kHighlighted))
        return Look{colorAt(highlight, kEdgeColorAt), kHighlightScene, kDepthPriorityOverSelection, kHighlightWeight};
    if (has(style, kSelected))
        return Look{blendedEdgeColor(IEnvironment::GetSelectParams()), kSelectionScene};
    if (has(style, kHighlighted))
        return Look{
            .color = colorAt(highlight, kEdgeColorAt), .scene = kHighlightScene, .lineWeight = kHighlightWeight};
    const ISelectEffectInfo* error = IEnvironment::GetErrorHighlightParams();
    // Reached only without a selected or highlighted bit: style 9 draws as selected. Without an
    // error record a faulty edge draws nothing.
    if (has(style, kError) && error)
        return Look{colorAt(*error, kEdgeColorAt), kErrorScene};
    return std::nullopt;
}

Rhx::Graphics::GroupNode* EdgeAdorner::edgesOf(int style) const
{
    // Highlighted is tested before selected so that style 3 leads to the highlight root, where its
    // look was drawn.
    if (has(style, kHighlighted))
        return findEdgesChild(adornmentSceneRoot(kHighlightScene), kOverlayEdgesLayer);
    if (has(style, kSelected))
        return findEdgesChild(adornmentSceneRoot(kSelectionScene), kOverlayEdgesLayer);
    return has(style, kError) ? findEdgesChild(adornmentSceneRoot(kErrorScene), kOverlayEdgesLayer) : nullptr;
}

} // namespace Kv::Components

/*
 * Checks how BodyPreview and its PreviewBody behave while a session shows, selects, changes and
 * removes them. A typical test makes a preview for a body, hands it to the session's adorner
 * manager, and then compares an outline of the scene as text or measures the meshes themselves.
 * Previews are given a raw body pointer while the test keeps the owning one, so a test can end a
 * body at a chosen moment. Grid entries share one list of used points, which the tests clear
 * themselves because taking a preview out does not give its point back. Helper classes run a
 * callback from inside a preview's hooks or from a selection listener, to disturb the preview
 * halfway through.
 */
#include "Client/Components/Previews/BodyPreview.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/Environment.h"
#include "Platform/Scene/Outline.h"
#include "Platform/Scene/SceneSelection.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

#include <regex>

namespace Kv::Test {
namespace {

using namespace Ks::GMKInterface;
using namespace Ks::Scene;
using namespace Rhx::Graphics;
using Components::BodyPreview;
using Rhx::Scene::ELevelOfDetail;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Gives mesh data the cross and dot products that enclosedVolume needs.
ZaGeVector3d toVector(const Ks::Float3& v)
{
    return {v.x, v.y, v.z};
}

// A node that is no GeometryNode, or whose shape holds something other than a mesh, throws here
// and so fails the test. The reference points into the node's shape and must not outlive it.
const Ks::Mesh& meshOf(const ARenderNode* node)
{
    return std::get<Ks::Mesh>(*dynamic_cast<const GeometryNode&>(*node).shape());
}

/// Right only when the triangles are in place and all face outwards, as their normals must.
double enclosedVolume(const GroupNode& faces)
{
    double volume = 0.0;
    // Summed over one face at a time, so that a face turned inside out cannot hide behind the
    // others.
    double normalsAlongWinding = 0.0;
    for (const ARenderNode* face : faces.children()) {
        const Ks::Mesh& mesh = meshOf(face);
        // Three indices make a triangle, so the corner lookup relies on an index count that is a
        // multiple of three.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return toVector(mesh.vertices[mesh.indices[i + k]]); };
            // The cross product points to the side from which the corners run anticlockwise, and
            // is twice the triangle's area long.
            const ZaGeVector3d winding = (corner(1) - corner(0)).crossProduct(corner(2) - corner(0));
            // Adds the signed volume of the tetrahedron between the triangle and the origin. For
            // corners (1,0,0), (0,1,0) and (0,0,1) the winding is (1,1,1) and the share 1/6.
            // Triangles facing the origin subtract, so over a closed surface the outside parts
            // cancel wherever the origin lies; a gap or a flipped triangle spoils the sum.
            volume += corner(0).dotProduct(winding) / 6.0;
            normalsAlongWinding += winding.dotProduct(toVector(mesh.normals[mesh.indices[i]]));
        }
        // The exchange resets the sum for the next face. A face without triangles fails as well,
        // since its sum stays 0.
        EXPECT_GT(std::exchange(normalsAlongWinding, 0.0), 0.0);
    }
    return volume;
}

/// A preview of another module, whose owner acts on it once, from inside one of its hooks.
class HookedPreview final : public BodyPreview {
public:
    // Body and EntityNode are reached while the faceter works on the body, which is why some acts
    // are not tried there.
    enum class Hook { BodyEffect, EdgeEffect, Body, EntityNode };

    static Ks::StrongRefCreator<HookedPreview> make(BODY* body) { return new HookedPreview(body); }

    // Must be called before the preview is added, or the hooks of the first showing have already
    // gone by. m_acted is not reset, so a second act on the same preview would find earlier hooks
    // recorded too.
    void actAt(Hook hook, std::function<void()> act)
    {
        m_hook = hook;
        m_act = std::move(act);
    }

    /// The hooks that were called once the act was taken, in order.
    std::vector<Hook> reachedAfterTheAct() const { return m_reachedAfter; }

protected:
    // Asks for a preview body with a grid entry, so that the acts also put the grid entry's
    // removal to the test. No list of used points is handed over, so these previews do not compete
    // for points with others.
    explicit HookedPreview(BODY* body)
        : BodyPreview(body, "Result", /*transient=*/true, /*twoSided=*/false, /*makePreviewBody=*/true,
                      /*showGridEntry=*/true, /*qualifierId=*/1, /*usedPoints=*/{})
    {}

    void onCustomizeBodyEffect(NodeChange& change) override
    {
        // The base goes first, so the act meets a change that the base has already customized.
        BodyPreview::onCustomizeBodyEffect(change);
        reached(Hook::BodyEffect);
    }

    void onCustomizeEdgeEffect(NodeChange& change) override
    {
        BodyPreview::onCustomizeEdgeEffect(change);
        reached(Hook::EdgeEffect);
    }

    BODY* body() const override
    {
        // Here the act comes before the base is asked, so the base answers for whatever state the
        // act has left behind.
        reached(Hook::Body);
        return BodyPreview::body();
    }

    Rhx::Scene::LODGeometryNode* entityNode(ENTITY* entity) const override
    {
        // The node is fetched before the act and returned after it, so the faceter gets its answer
        // even when the act has taken the preview out.
        Rhx::Scene::LODGeometryNode* node = BodyPreview::entityNode(entity);
        reached(Hook::EntityNode);
        return node;
    }

private:
    // Const because body() and entityNode() are, which is also why the members it changes are
    // mutable.
    void reached(Hook hook) const
    {
        // Tested before the act runs, so the call that triggers the act is not recorded itself,
        // while hooks called from within the act are.
        if (m_acted)
            m_reachedAfter.push_back(hook);
        if (hook == m_hook && m_act) {
            // Set before the call, so that hooks which the act causes in turn already count as
            // coming after it.
            m_acted = true;
            // Emptying m_act first keeps the act from running again when it leads back to the same
            // hook. The function being called is then a temporary, which lasts until the act
            // returns whatever becomes of the member.
            std::exchange(m_act, nullptr)();
        }
    }

    Hook m_hook = Hook::BodyEffect;
    mutable std::function<void()> m_act;
    mutable bool m_acted = false;
    mutable std::vector<Hook> m_reachedAfter;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the hooks when a matcher
// on a list of them fails.
void PrintTo(HookedPreview::Hook hook, std::ostream* out)
{
    using enum HookedPreview::Hook;
    *out << (hook == BodyEffect   ? "body effect"
             : hook == EdgeEffect ? "edge effect"
             : hook == Body       ? "body"
                                  : "entity node");
}

class BodyPreviews : public SessionTest {
protected:
    // The faceting option belongs to a shared option group, not to the fixture. Resetting it here
    // covers tests that switch it on and then stop early at a failure.
    ~BodyPreviews() override { GraphicsOptionGroup::get()->legacyFacetingAPI(false); }

    // Leaves the arguments for the preview body and grid entry at their defaults.
    static Ks::StrongRef<BodyPreview> plain(BODY* body)
    {
        return BodyPreview::make(body, "Result", /*transient=*/true, /*twoSided=*/false);
    }

    // Every preview made here shares the fixture's usedPoints, which is how several grid entries
    // learn of each other's places.
    Ks::StrongRef<BodyPreview> withGridEntry(BODY* body, int id)
    {
        return BodyPreview::make(body, "Result", /*transient=*/true, /*twoSided=*/false, /*makePreviewBody=*/true,
                                 /*showGridEntry=*/true, id, usedPoints);
    }

    static std::string scene() { return replay("Sample.Scene"); }
    static std::string gridEntries() { return outlineBelow(*SceneUtilitiesDI::getActiveManipulatorSceneRoot()); }

    // Looks only at the first child of the active edit node, so group() describes the right
    // preview only while a single one is shown. With nothing shown, at(0) throws.
    static const GroupNode& root()
    {
        return dynamic_cast<GroupNode&>(*SceneUtilitiesDI::getActiveEditNode()->children().at(0));
    }
    static const GroupNode& group(const char* label) { return dynamic_cast<GroupNode&>(*root().findChild(label)); }

    AdornerMgr& manager() { return *session().adornerManager(); }

    /// The last name of each function that has reported a bug with this text.
    std::vector<std::string> reporters(const std::wstring& text)
    {
        std::vector<std::string> functions;
        for (const Ks::BugAlert& alert : bugAlerts.take()) {
            EXPECT_EQ(alert.message,
                      text + L" This may be a case of Bad Input. Please check the status of the Brep Body.");
            // Cuts a fixed length without looking at the text: "Kv::Components::BodyPreview::body"
            // loses 16 characters and becomes "BodyPreview::body".
            functions.push_back(alert.function.substr(std::string_view("Kv::Components::").size()));
        }
        return functions;
    }

    // Measures 4 by 2 by 6, so its centre is (2,1,3), the point the first grid entry is expected
    // to take.
    static std::shared_ptr<BODY> newBox() { return prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0); }

    // Not const, because tests reset it to let the body die under a preview that still points to
    // it.
    std::shared_ptr<BODY> box = newBox();
    const std::shared_ptr<Points> usedPoints = std::make_shared<Points>();
};

TEST_F(BodyPreviews, SettingsShowFromTheNextActivationOn)
{
    const auto triangle = sheetBody({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    const auto preview = plain(triangle.get());
    // Set before the preview is added, so it already counts for the first showing; the settings
    // after add() do not.
    preview->nodeTransform(ZaGeMatrix3d().setToTranslation({1, 2, 3}));
    manager().add(preview);
    preview->color({1.0f, 0.5f, 0.0f, 0.7f});
    preview->useOpacityFromColor(true);
    preview->occludedOpacity(0.1f);
    preview->twoSidedEffectForEntity(true);
    preview->useDashedEdges(true);
    preview->updatePreview(Ks::interfaceCast<Ks::BREP::BodySelection>(selectionOf("Body1")));

    // Still the look from before the new settings: one face, three edges of two points each, and
    // the default colours. Only the transform shows.
    EXPECT_EQ(scene(), R"(Previews
  Result: at (1 2 3)
    Edges: color (0.1 0.2 0.4 1)
      Geometry: polyline of 2 points, visible, depth 1 overriding at 0
      Geometry: polyline of 2 points, visible, depth 1 overriding at 0
      Geometry: polyline of 2 points, visible, depth 1 overriding at 0
    Faces: front color (0.4 0.6 0.8 0.4) opacity 1/0.4
      Geometry: 1 triangles, visible, depth 1 overriding at 0)");
    EXPECT_THAT((std::vector{root().clientType(), group("Faces").clientType(), group("Edges").clientType()}),
                ElementsAre(8, 16, 32));
    EXPECT_EQ(group("Faces").flags(), 0x800000u);

    // Now the waiting settings take effect together: dashed edges, both sides coloured, the
    // opacity taken from the colour's 0.7 and the occluded one from 0.1.
    preview->reactivate();
    EXPECT_THAT(scene(), HasSubstr("Edges: color (0.1 0.2 0.4 1), weight 1 dotted 25\n"));
    EXPECT_THAT(scene(), HasSubstr("Faces: both sides color (1 0.5 0 0.7) opacity 1/0.1\n"));

    manager().remove(preview);
    EXPECT_EQ(scene(), "");
}

TEST_F(BodyPreviews, BothFacetersDrawEveryFaceAndEveryEdgeThatIsNotDegenerate)
{
    // Covers a curved closed surface, two real parts and a wire body, which has edges but no faces
    // to draw.
    const std::shared_ptr<BODY> bodies[] = {sphereBody(5.0), realPart("bottle.brep"), realPart("CrankArm.brep"),
                                            wireBody(regularPolygon(5))};
    for (const bool legacy : {false, true}) {
        // Has to be set before the preview is added, as showing it is what facets the body.
        GraphicsOptionGroup::get()->legacyFacetingAPI(legacy);
        for (const auto& body : bodies) {
            manager().add(plain(body.get()));

            const double volume = getMassProperties(body.get()).volume;
            // Facets cut across curves, hence a tolerance relative to the size: the sphere of
            // radius 5 has a volume of about 523.6 and may be off by about 13.1. For the wire body
            // the tolerance is 0, and no faces sum to exactly 0.
            EXPECT_NEAR(enclosedVolume(group("Faces")), volume, 0.025 * volume);
            EXPECT_EQ(group("Faces").children().size(), getFacesFromBody(body.get()).size());

            const auto edges = group("Edges").children();
            // An edge without a curve counts as degenerate and must get no node, so the predicate
            // is simply whether getEdgeCurve finds one.
            EXPECT_EQ(std::ssize(edges), std::ranges::count_if(getEdgesFromBody(body.get()), getEdgeCurve));
            const auto& edge = dynamic_cast<Rhx::Scene::LODGeometryNode&>(*edges.at(0));
            EXPECT_EQ(edge.levelOfDetail(), legacy ? ELevelOfDetail::Finest : ELevelOfDetail::Medium);
            EXPECT_TRUE(edge.usesClosestLOD());
            // Without this the next body's preview would come second, and group() would go on
            // reading this one.
            manager().removeAll();
        }
    }
}

TEST_F(BodyPreviews, ARoughSurfaceIsFacetedNoFinerThanItsSizeAsks)
{
    const auto terrain = realPart("terrain.brep");
    manager().add(plain(terrain.get()));
    // Caps the vertices of a single face, so a tolerance that followed the roughness of the
    // surface instead of its size would show up here.
    EXPECT_LT(meshOf(group("Faces").children().at(0)).vertices.size(), 20'000u);
}

TEST_F(BodyPreviews, ABodyThatDiesIsReportedAndNothingIsDrawn)
{
    const std::wstring dead = L"Attempting to fetch a DEAD ENTITY from BodyPreview.";
    const auto preview = withGridEntry(box.get(), 1);
    manager().add(preview);
    box.reset();

    preview->reactivate();
    // Two reports from one activation: the preview body asks for the entity to place its grid
    // entry, and the preview asks for it to draw. The order is part of the expectation.
    EXPECT_THAT(reporters(dead), ElementsAre("PreviewBody::realizeTransform", "BodyPreview::body"));
    EXPECT_FALSE(group("Faces").hasChildren() || group("Edges").hasChildren());

    // The legacy faceter takes another path to the body, so the second report now comes from
    // onActivate instead of body().
    GraphicsOptionGroup::get()->legacyFacetingAPI(true);
    preview->reactivate();
    EXPECT_THAT(reporters(dead), ElementsAre("PreviewBody::realizeTransform", "BodyPreview::onActivate"));

    // One report for the click, although it has subscribed three times by now.
    click("Body1");
    // Called directly, it must answer with no selection rather than one that refers to the dead
    // body.
    EXPECT_FALSE(preview->getPreviewBody()->onCreateLogicalSelection({}));
    EXPECT_THAT(reporters(dead),
                ElementsAre("PreviewBody::onSelectionValueChanged", "PreviewBody::onCreateLogicalSelection"));
    // This click unselects Body1 again, which is a change of the selection too and is reported
    // once.
    click("Body1");
    EXPECT_THAT(reporters(dead), ElementsAre("PreviewBody::onSelectionValueChanged"));

    // Both the creation and the later call are given null; each reports it and neither throws.
    plain(nullptr)->setBody(nullptr);
    EXPECT_THAT(reporters(L"Attempting to set a Invalid Entity."),
                ElementsAre("BodyPreview::make", "BodyPreview::setBody"));

    // Taking the preview out has to work without the body, since that is already gone.
    manager().removeAll();
    EXPECT_EQ(scene(), "");
}

TEST_F(BodyPreviews, GridEntriesKeepOutOfEachOthersWayInWhateverOrderTheyAreShown)
{
    const auto one = withGridEntry(box.get(), 1);
    const auto two = withGridEntry(box.get(), 2);
    // Runs both orders with the same two previews, to show that the place depends on who is shown
    // first and not on the id.
    for (const auto& [first, second] : {std::pair(one, two), std::pair(two, one)}) {
        // The points of the previous round are still in the list; left there, they would push both
        // entries to other places.
        usedPoints->clear();
        manager().add(first);
        manager().add(second);
        // The first entry takes the box's centre. The second finds that used and moves on to
        // (2,0,3), the middle of the side at y = 0.
        EXPECT_THAT(*usedPoints, ElementsAre(ZaGePoint3d(2, 1, 3), ZaGePoint3d(2, 0, 3)));
        // The text runs on into the next entry, which ties (2 1 3) to the entry listed first.
        EXPECT_THAT(gridEntries(), HasSubstr("hidden, at (2 1 3)\nGrid entry"));
        EXPECT_THAT(gridEntries(), testing::EndsWith("hidden, at (2 0 3)"));
        manager().removeAll();
        EXPECT_EQ(scene(), "");
    }
}

TEST_F(BodyPreviews, APointThatIsAnsweredAlwaysBelongsToTheBody)
{
    const auto wire = wireBody({{2, 0, 0}, {4, 0, 0}});
    const auto preview = withGridEntry(wire.get(), 1);
    // The second round asks while the preview's own point is already in the list. It must get the
    // same point again, and the list must not grow.
    for (int round = 0; round < 2; ++round) {
        // Starts away from the body, so an answer that leaves the argument untouched is noticed.
        ZaGePoint3d point(9, 9, 9);
        EXPECT_TRUE(preview->getPreviewBody()->findUniquePoint(point));
        // The middle of the wire that runs from x = 2 to x = 4.
        EXPECT_EQ(point, ZaGePoint3d(3, 0, 0));
        EXPECT_EQ(usedPoints->size(), 1u);
    }

    preview->setBody(box.get());
    box.reset();
    ZaGePoint3d point(9, 9, 9);
    EXPECT_FALSE(preview->getPreviewBody()->findUniquePoint(point));
    // On failure the argument is overwritten with the origin, so neither the old value nor a point
    // of the dead body comes back.
    EXPECT_EQ(point, ZaGePoint3d::kOrigin);
}

TEST_F(BodyPreviews, SelectingThePreviewShowsItsGridEntryAndItsOwnColour)
{
    rootComponent().addOccurrence(Ks::Comp::Component::make(L"Arm"), ZaGeMatrix3d());
    const auto preview = withGridEntry(box.get(), 1);
    // The path must be known before the preview is added, since that is when its place in the
    // scene is settled.
    preview->nodePath(LogicalToSceneSelectionFilter::filter(selectionOf("Arm:1"))->scenePath());
    manager().add(preview);
    // Body1 stays selected until the end of the test, so each later step can show that the
    // document's own highlight is left alone.
    click("Body1");
    const std::string withTheDocumentsBody = scene();
    EXPECT_THAT(withTheDocumentsBody, HasSubstr("Selected\n  Faces\n    Body1 as Default: color (0.1 0.4 0.9 0.6)"));
    EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, hidden, at (2 1 3)"));

    // A pick of the preview shown in the occurrence selects it there, apart from the document's own body.
    const auto& faces = dynamic_cast<const GroupNode&>(*preview->getPreviewBody()->sceneNode()).findChild("Faces");
    const auto pick = logicalSelectionAt(*dynamic_cast<const GroupNode&>(*faces).children().at(0),
                                         selectionOf("Arm:1")->logicalPath());
    EXPECT_EQ(pathOf(pick), "Arm:1");
    // The announcement that precedes a selection must change nothing; only the click that follows
    // may.
    SelectionEventSource::get()->fireSelected({pick, SelectionEvent::ETiming::Before});
    EXPECT_EQ(scene(), withTheDocumentsBody);

    const std::string defaultHighlight = "\n    Arm:1\n      Arm:1/ as Default: color (0.1 0.4 0.9 0.6)";
    selections().click(pick);
    EXPECT_THAT(scene(), HasSubstr(defaultHighlight));
    EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, visible, at (2 1 3)"));
    // Clicking the same pick again unselects it, and the outline must return exactly to the one
    // before.
    selections().click(pick);
    EXPECT_EQ(scene(), withTheDocumentsBody);

    preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
    selections().click(pick);
    // With a colour of its own the preview is recoloured at its root, and the platform's default
    // highlight is left out for it while Body1 keeps its own.
    EXPECT_THAT(scene(), HasSubstr("Result: at (0 0 0), color (0 1 0 1) overriding at 1 for type 64\n"));
    EXPECT_THAT(scene(), Not(HasSubstr(defaultHighlight)));
    EXPECT_THAT(scene(), HasSubstr("Body1 as Default"));
    selections().click(pick);
    EXPECT_EQ(scene(), withTheDocumentsBody);
    selections().selectionSet()->clear();
}

TEST_F(BodyPreviews, APreviewBodyWithoutGridEntryIgnoresSelectionsButStillAnswersForItsBody)
{
    const auto preview = BodyPreview::make(box.get(), "Result", /*transient=*/true, /*twoSided=*/false,
                                           /*makePreviewBody=*/true, /*showGridEntry=*/false, 1, usedPoints);
    // Set on purpose: without a grid entry even a selection colour must not make the preview
    // react.
    preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
    manager().add(preview);
    const std::string unselected = scene();
    EXPECT_THAT(unselected, Not(HasSubstr("Grid entry")));

    // A path down to a face comes back as a selection of the whole body, "Body1", because the
    // preview body answers for the body and not for its faces.
    const auto pick = preview->getPreviewBody()->onCreateLogicalSelection(selectionOf("Body1/Face3")->logicalPath());
    EXPECT_EQ(pathOf(pick), "Body1");
    selections().click(pick);
    const std::string selected = unselected + "\nSelected\n  Faces\n    Body1 as Default: color (0.1 0.4 0.9 0.6)";
    EXPECT_EQ(scene(), selected);

    // Told by the platform as if it had subscribed, it still keeps out of the selection.
    SelectionEvent told(pick, SelectionEvent::ETiming::After);
    preview->getPreviewBody()->selectionSelected(&told);
    EXPECT_EQ(scene(), selected);
    // No grid entry means no place is looked for, so the shared list stays untouched.
    EXPECT_TRUE(usedPoints->empty());
    selections().click(pick);

    manager().remove(preview);
    EXPECT_EQ(scene(), "");
}

/// Another module's listener, which lets go of the command's preview as soon as anything is selected or unselected.
class DropsThePreview final : public SelectionEventSite {
public:
    // Keeps a reference to the test's own variable, so dropping the preview empties that variable
    // too; it must outlive the listener.
    DropsThePreview(AdornerMgr& manager, Ks::StrongRef<BodyPreview>& preview) : m_manager(manager), m_preview(preview)
    {
        SelectionEventSource::get()->subscribe(this);
    }

    void selectionSelected(SelectionEvent* /*event*/) override { drop(); }
    void selectionUnselected(SelectionEvent* /*event*/) override { drop(); }

private:
    void drop()
    {
        // The variable is emptied before the manager is called, so an event that arrives during
        // the removal, or the later unselecting, finds nothing left to drop.
        if (m_preview)
            m_manager.remove(std::exchange(m_preview, nullptr));
    }

    AdornerMgr& m_manager;
    Ks::StrongRef<BodyPreview>& m_preview;
};

TEST_F(BodyPreviews, APreviewDroppedByAnotherListenerOfTheSelectionIsNotTouchedAgain)
{
    // Whether the listener subscribes before or after the preview is added decides which of them
    // hears the selection first. The preview may thus vanish before its own handler runs or just
    // after.
    for (const bool listensFirst : {true, false}) {
        Ks::StrongRef<BodyPreview> preview = withGridEntry(box.get(), 1);
        preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
        std::optional<DropsThePreview> listener;
        if (listensFirst)
            listener.emplace(manager(), preview);
        manager().add(preview);
        if (!listensFirst)
            listener.emplace(manager(), preview);

        // Must be made while the preview exists, as the click that uses it also drops the preview.
        const auto pick =
            preview->getPreviewBody()->onCreateLogicalSelection(selectionOf("Body1/Face3")->logicalPath());
        selections().click(pick);
        EXPECT_FALSE(preview) << listensFirst;
        EXPECT_THAT(scene(), Not(HasSubstr("Result"))) << listensFirst;
        // Unselects a pick whose preview is gone, which must neither fail nor bring anything back.
        selections().click(pick);
        EXPECT_EQ(scene(), "") << listensFirst;
        usedPoints->clear();
    }
}

/// Another module's listener, which acts the first time that anything is selected or unselected.
class ActsOnASelection final : public SelectionEventSite {
public:
    explicit ActsOnASelection(std::function<void()> act) : m_act(std::move(act))
    {
        SelectionEventSource::get()->subscribe(this);
    }

    void selectionSelected(SelectionEvent* /*event*/) override { act(); }
    void selectionUnselected(SelectionEvent* /*event*/) override { act(); }

private:
    void act()
    {
        // Emptied before it is called, so a selection event that the act itself causes does not
        // run it again.
        if (m_act)
            std::exchange(m_act, nullptr)();
    }

    std::function<void()> m_act;
};

TEST_F(BodyPreviews, AnotherListenerOfTheSelectionMayTakeThePreviewOutOrPutItBack)
{
    const struct {
        std::string act;
        // Both are references to the variables of the current round, so an act can let go of the
        // preview or end the body for good.
        std::function<void(Ks::StrongRef<BodyPreview>& preview, std::shared_ptr<BODY>& body)> run;
        bool shown;
    } acts[] = {
        {"takes it out", [this](Ks::StrongRef<BodyPreview>& preview, auto&) { manager().remove(preview); }, false},
        {"ends its command",
         [this](Ks::StrongRef<BodyPreview>& preview, std::shared_ptr<BODY>& body) {
             // The preview goes before the body does, so it is never shown with a dead one.
             manager().remove(std::exchange(preview, nullptr));
             body.reset();
         },
         false},
        {"puts it back",
         [this](Ks::StrongRef<BodyPreview>& preview, auto&) {
             manager().remove(preview);
             manager().add(preview);
         },
         true},
    };
    for (const auto& [act, run, shown] : acts) {
        for (const bool listensFirst : {true, false}) {
            SCOPED_TRACE(act + (listensFirst ? ", heard first" : ", heard after the preview"));
            std::shared_ptr<BODY> body = newBox();
            Ks::StrongRef<BodyPreview> preview = withGridEntry(body.get(), 1);
            preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
            const auto pick =
                preview->getPreviewBody()->onCreateLogicalSelection(selectionOf("Body1/Face3")->logicalPath());
            std::optional<ActsOnASelection> listener;
            // The callback refers to the round's variables by reference, so the listener is
            // declared after them and destroyed before them.
            const auto listen = [&] { listener.emplace([&] { run(preview, body); }); };
            if (listensFirst)
                listen();
            manager().add(preview);
            if (!listensFirst)
                listen();

            selections().click(pick);
            EXPECT_EQ(scene().find("Result") != std::string::npos, shown);
            // A preview put back may still look selected; clearing the selection lets the next
            // check expect a hidden grid entry. The listener hears this too, but its act is spent.
            selections().selectionSet()->clear();
            // Put back, the preview takes (2 0 3): its first point, (2 1 3), is still in
            // usedPoints because the removal did not free it.
            EXPECT_EQ(gridEntries(), shown ? "Grid entry 1: dot at (0 0 0) radius 1, hidden, at (2 0 3)" : "");
            manager().removeAll();
            EXPECT_EQ(scene(), "");
            usedPoints->clear();
        }
    }
}

TEST_F(BodyPreviews, OneShownInAnOccurrenceLeavesItEvenAfterItsPathHasChanged)
{
    rootComponent().addOccurrence(Ks::Comp::Component::make(L"Arm"), ZaGeMatrix3d());
    Ks::StrongRef<BodyPreview> preview = withGridEntry(box.get(), 7);
    preview->nodePath(LogicalToSceneSelectionFilter::filter(selectionOf("Arm:1"))->scenePath());
    manager().add(preview);
    EXPECT_THAT(scene(), HasSubstr("Previews\n  Arm:1\n    Result"));
    EXPECT_THAT(scene(), HasSubstr("Manipulators\n  Arm:1\n    Grid entry 7"));

    // The copy is taken while the grid entry is shown, and lives on after the preview is removed.
    Components::PreviewBody copy = *preview->getPreviewBody();
    // Clears the path while the preview is shown. Removal must therefore go by where the nodes
    // were put and not by the path as it is now.
    preview->nodePath({});
    manager().remove(std::move(preview));
    EXPECT_EQ(scene(), "");

    // Checked only by getting through: the copy is told to remove a grid entry that is no longer
    // there, and a click then follows.
    NodeChange nowhere;
    copy.removeGridEntry(nowhere);
    click("Body1");
}

TEST_F(BodyPreviews, WhatAHookAsksOfItsPreviewIsCarriedOutOnceThePreviewIsShown)
{
    using Hook = HookedPreview::Hook;
    // The platform's outline names a preview after the first node of each call that shows it, which a preview put
    // back from inside its own hook is not; the nodes are the same all the same.
    const auto unnamed = [](const std::string& outline) {
        // An empty outline does not match and stays empty, so this can also be applied where
        // nothing is expected to be shown.
        return std::regex_replace(outline, std::regex("^Previews\n  (Result|Group):"), "Previews\n  Preview:");
    };
    const ZaGeMatrix3d moved = ZaGeMatrix3d().setToTranslation({1, 2, 3});
    // Takes the expected text from a preview shown without an act, so the comparison holds the
    // disturbed showing to an undisturbed one. It removes its preview again and leaves the scene
    // empty for the rounds.
    const auto shownPlainly = [&](const ZaGeMatrix3d& placement) {
        const auto plain = HookedPreview::make(box.get());
        plain->nodeTransform(placement);
        manager().add(plain);
        const std::string outline = unnamed(scene());
        manager().remove(plain);
        return outline;
    };
    const struct {
        std::string act;
        std::function<void(Ks::StrongRef<Adorner>& owned, std::shared_ptr<BODY>& body)> run;
        std::string expected;
        bool whileFaceting = true; ///< also tried at the hooks that faceting calls
    } acts[] = {
        {"takes it out", [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(owned); }, ""},
        {"takes it out and lets go",
         [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(std::exchange(owned, nullptr)); }, ""},
        // As a command does that ends: no dead body is reported, nor a grid entry left behind.
        {"ends its command",
         [this](Ks::StrongRef<Adorner>& owned, std::shared_ptr<BODY>& body) {
             manager().remove(std::exchange(owned, nullptr));
             body.reset();
         },
         "",
         // The faceter works on the body while it asks for it and for nodes: a body that goes then waits for the
         // pending tasks.
         /*whileFaceting=*/false},
        {"puts it back",
         [this](Ks::StrongRef<Adorner>& owned, auto&) {
             manager().remove(owned);
             manager().add(owned);
         },
         shownPlainly({})},
        {"moves it",
         [&](Ks::StrongRef<Adorner>& owned, auto&) {
             // The owner holds a plain Adorner, so the transform is reached through the
             // CommandPreview interface.
             Kv::interfaceCast<CommandPreview>(owned.get())->nodeTransform(moved);
         },
         shownPlainly(moved)},
    };
    const std::pair<Hook, std::string> hooks[] = {
        {Hook::BodyEffect, "body effect"},
        {Hook::EdgeEffect, "edge effect"},
        {Hook::Body, "body"},
        {Hook::EntityNode, "entity node"},
    };

    // Makes sure the expected outlines do include the grid entry; otherwise one that went missing
    // would go unnoticed below.
    ASSERT_THAT(shownPlainly({}), HasSubstr("Grid entry 1"));
    for (const auto& [hook, hookName] : hooks) {
        for (const auto& [act, run, expected, whileFaceting] : acts) {
            if ((hook == Hook::Body || hook == Hook::EntityNode) && !whileFaceting)
                continue;
            // A fresh body for each round, since an act may have destroyed the last one.
            std::shared_ptr<BODY> body = newBox();
            // The manager is handed the owner's own reference, which the hook may let go of.
            Ks::StrongRef<Adorner> owned = HookedPreview::make(body.get());
            // The cast holds because the object was made as a HookedPreview just above. The
            // callback refers to this round's variables, which add() uses before they go.
            static_cast<HookedPreview*>(owned.get())->actAt(hook, [&run, &owned, &body] { run(owned, body); });
            manager().add(owned);

            EXPECT_EQ(unnamed(scene()), expected) << "at the " << hookName << ", the owner " << act;
            EXPECT_THAT(bugAlerts.take(), testing::IsEmpty()) << "at the " << hookName << ", the owner " << act;
            // The manager's list must agree with the owner's view: one entry while the owner still
            // holds an active preview, none after it was taken out or let go.
            EXPECT_EQ(manager().adorners().size(), owned && owned->isActive() ? 1u : 0u);
            manager().removeAll();
            EXPECT_EQ(scene(), "");
        }
    }
}

TEST_F(BodyPreviews, APreviewTakenOutFromInsideAHookCallsNoFurtherHookAndLeavesNothing)
{
    using Hook = HookedPreview::Hook;
    const struct {
        std::string act;
        std::function<void(Ks::StrongRef<Adorner>& owned, std::shared_ptr<BODY>& body)> run;
        bool whileFaceting = true; ///< also tried at the hooks that faceting calls
    } acts[] = {
        {"takes it out", [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(owned); }},
        {"takes it out and lets go",
         [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(std::exchange(owned, nullptr)); }},
        // The showing that putting it back asks for comes after the preview is taken out for good.
        {"puts it back, then ends its command",
         [this](Ks::StrongRef<Adorner>& owned, std::shared_ptr<BODY>& body) {
             // The add from inside the hook cannot finish while the outer showing is still
             // running, so the second removal has to cancel it as well.
             manager().remove(owned);
             manager().add(owned);
             manager().remove(std::exchange(owned, nullptr));
             body.reset();
         },
         /*whileFaceting=*/false},
        {"puts it back, then takes it out",
         [this](Ks::StrongRef<Adorner>& owned, auto&) {
             manager().remove(owned);
             manager().add(owned);
             manager().remove(owned);
         }},
    };
    const std::pair<Hook, std::string> hooks[] = {
        {Hook::BodyEffect, "body effect"},
        {Hook::EdgeEffect, "edge effect"},
        {Hook::Body, "body"},
        {Hook::EntityNode, "entity node"},
    };
    for (const auto& [hook, hookName] : hooks) {
        for (const auto& [act, run, whileFaceting] : acts) {
            if ((hook == Hook::Body || hook == Hook::EntityNode) && !whileFaceting)
                continue;
            SCOPED_TRACE("at the " + hookName + ", the owner " + act);
            std::shared_ptr<BODY> body = newBox();
            Ks::StrongRef<Adorner> owned = HookedPreview::make(body.get());
            // Kept apart from the owner's reference, to look at the preview once the owner has let go of it.
            const Ks::StrongRef<HookedPreview> watched(static_cast<HookedPreview*>(owned.get()));
            // Set through the second reference, while the act itself works on owned, just as the
            // preview's owner would.
            watched->actAt(hook, [&run, &owned, &body] { run(owned, body); });
            manager().add(owned);

            // The faceter that asked for a node goes on asking, and is answered; nothing else is called.
            std::vector<Hook> reached = watched->reachedAfterTheAct();
            // Further node requests are tolerated only when the act was taken at that very hook;
            // for the other hooks a request still counts as a failure.
            if (hook == Hook::EntityNode)
                std::erase(reached, Hook::EntityNode);
            EXPECT_THAT(reached, testing::IsEmpty());
            EXPECT_THAT(bugAlerts.take(), testing::IsEmpty());
            EXPECT_FALSE(watched->isActive());
            EXPECT_EQ(scene(), "");
            manager().removeAll();
        }
    }
}

TEST_F(BodyPreviews, APathSetFromInsideAHookCountsFromTheNextShowingOn)
{
    using Hook = HookedPreview::Hook;
    rootComponent().addOccurrence(Ks::Comp::Component::make(L"Arm"), ZaGeMatrix3d());
    const NodePath inTheArm = LogicalToSceneSelectionFilter::filter(selectionOf("Arm:1"))->scenePath();
    for (const auto& [hook, hookName] : {std::pair(Hook::BodyEffect, "body effect"),
                                         std::pair(Hook::EdgeEffect, "edge effect"), std::pair(Hook::Body, "body")}) {
        SCOPED_TRACE(std::string("at the ") + hookName);
        const auto preview = HookedPreview::make(box.get());
        // The act is used up in the first showing, so the second one below runs undisturbed with
        // the path that was set here.
        preview->actAt(hook, [&] { preview->nodePath(inTheArm); });
        manager().add(preview);
        // The showing under way keeps to the place where it began, for the preview and its grid
        // entry alike, although the path already names the occurrence.
        EXPECT_THAT(scene(), HasSubstr("Previews\n  Result"));
        EXPECT_THAT(scene(), HasSubstr("Manipulators\n  Grid entry 1"));

        manager().removeAll();
        // The path and the real place differ at this point, and the removal must still find both
        // nodes.
        EXPECT_EQ(scene(), "");
        manager().add(preview);
        EXPECT_THAT(scene(), HasSubstr("Previews\n  Arm:1\n    Result"));
        EXPECT_THAT(scene(), HasSubstr("Manipulators\n  Arm:1\n    Grid entry 1"));
        manager().removeAll();
        EXPECT_EQ(scene(), "");
    }
}

TEST_F(BodyPreviews, ASelectedPreviewShownAnewStillLooksSelected)
{
    // A selected look can come from the preview's own recolouring or from the platform's
    // highlight, and both must survive a new showing.
    for (const bool ownColour : {false, true}) {
        SCOPED_TRACE(ownColour ? "with its own selection colour" : "with the platform's highlight");
        const auto preview = withGridEntry(box.get(), 1);
        if (ownColour)
            preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
        manager().add(preview);
        const auto pick =
            preview->getPreviewBody()->onCreateLogicalSelection(selectionOf("Body1/Face3")->logicalPath());
        selections().click(pick);
        const std::string selected = scene();
        ASSERT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, visible"));
        // The recolouring has to be there exactly when a colour was set, which also proves that
        // the two rounds differ.
        ASSERT_EQ(selected.find("color (0 1 0 1) overriding at 1 for type 64") != std::string::npos, ownColour);

        // Moved, it is shown anew; its command frees the points of its grid entries first.
        usedPoints->clear();
        // The preview shows itself anew at once, without a call to reactivate(). With the points
        // freed, its grid entry can return to the same place.
        preview->nodeTransform(ZaGeMatrix3d().setToTranslation({1, 2, 3}));
        EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, visible"));
        // Only the position of the result may differ, so the highlight and the grid entry's place
        // are compared as well.
        EXPECT_EQ(scene(), std::regex_replace(selected, std::regex("Result: at \\(0 0 0\\)"), "Result: at (1 2 3)"));

        selections().click(pick);
        EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, hidden"));
        EXPECT_THAT(scene(), Not(HasSubstr("overriding at 1 for type 64")));
        EXPECT_THAT(scene(), Not(HasSubstr("Selected")));

        // Unselected, it is shown anew as it was made.
        usedPoints->clear();
        // Moves it back to force another showing, which must not bring back the selected look that
        // the click has just ended.
        preview->nodeTransform({});
        EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, hidden"));
        EXPECT_THAT(scene(), Not(HasSubstr("overriding at 1 for type 64")));
        manager().removeAll();
        usedPoints->clear();
    }
}

TEST_F(BodyPreviews, APreviewBodyAskedBeforeItsPreviewIsShownChangesNothing)
{
    const auto preview = withGridEntry(box.get(), 1);
    preview->setSelectionColor({0.0f, 1.0f, 0.0f, 1.0f});
    Components::PreviewBody& previewBody = *preview->getPreviewBody();
    // Belongs to no showing, so the calls below have nothing to place or remove.
    NodeChange nowhere;
    previewBody.realizeTransform(nowhere);
    previewBody.removeGridEntry(nowhere);

    const auto pick = previewBody.onCreateLogicalSelection(selectionOf("Body1/Face3")->logicalPath());
    ASSERT_EQ(pathOf(pick), "Body1");
    SelectionEvent told(pick, SelectionEvent::ETiming::After);
    // Both events reach a preview body whose grid entry does not exist yet; they must neither
    // create it nor reserve a point.
    previewBody.selectionSelected(&told);
    previewBody.selectionUnselected(&told);
    EXPECT_EQ(scene(), "");
    EXPECT_TRUE(usedPoints->empty());

    manager().add(preview);
    // The entry is hidden and gets the box's centre, so the earlier events left no selected state
    // and no used point behind.
    EXPECT_THAT(gridEntries(), HasSubstr("Grid entry 1: dot at (0 0 0) radius 1, hidden, at (2 1 3)"));
    manager().remove(preview);
    EXPECT_EQ(scene(), "");
}

TEST_F(BodyPreviews, TheExtrudeSampleShowsItsProfileAtTheCurrentDistance)
{
    // Volume is area times distance, so the meshes can be checked without knowing the shape of the
    // profile.
    constexpr double kProfileArea = 150.0;
    replay("Sample.Start Extrude");
    // The sample starts at a distance of 10, which gives 1500.
    EXPECT_NEAR(enclosedVolume(group("Faces")), kProfileArea * 10.0, 1e-3);

    // An extrusion of no height has no body to show, so the preview must disappear instead of
    // keeping its last shape.
    replay("Commands.SetDouble Distance 0");
    EXPECT_EQ(scene(), "");

    replay("Commands.SetDouble Distance -4");
    // A negative distance extrudes to the other side. The volume must come out as +600, which
    // fails if the faces were turned inwards along with it.
    EXPECT_NEAR(enclosedVolume(group("Faces")), kProfileArea * 4.0, 1e-3);

    // Ending the command must take its preview along, so the outline asked for in the same replay
    // is empty.
    EXPECT_EQ(replay("Sample.End\nSample.Scene"), "");
}

} // namespace
} // namespace Kv::Test

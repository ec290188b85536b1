/*
 * Exercises adorners, which draw overlays for the selections they hold, mostly by comparing the
 * printed scene with an expected outline. The fixture hovers and clicks through a session and
 * reads the scene with the `Sample.Scene` text command. The adorner classes among the tests record
 * the apply and unapply calls or run a test's code from inside them, so that a test can change the
 * adorner, its manager or the selections in the middle of a step. The checks then set what the
 * adorner holds against what is drawn and whether the manager lists it.
 */
#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/Adorners/FaceAdorner.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Scene/DirecOccurrencetNodeChange.h"
#include "Tests/Support/ChainTest.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

#include <set>

namespace Kv::Test {
namespace {

using Components::EdgeAdorner;
using Components::FaceAdorner;
using Ks::BREP::EdgeSelection;
using Ks::BREP::FaceSelection;
using Ks::Scene::DirecOccurrencetNodeChange;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// An adorner of another module, which looks at itself each time that it applies or takes away an adornment.
class SelfWatchingAdorner final : public SelectionAdorner<EdgeSelection, void*> {
public:
    static Ks::StrongRefCreator<SelfWatchingAdorner> make(AdornerMgr* manager)
    {
        return new SelfWatchingAdorner(manager);
    }

    std::vector<std::string> seen;

protected:
    using SelectionAdorner::SelectionAdorner;

    void* onApplyAdornment(const Ks::StrongRef<EdgeSelection>& edge) override
    {
        note("apply", edge);
        return nullptr;
    }

    void onUnapplyAdornment(const Ks::StrongRef<EdgeSelection>& edge, void*& /*handle*/) override
    {
        note("unapply", edge);
    }

private:
    void note(const std::string& what, const Ks::StrongRef<EdgeSelection>& edge)
    {
        // `size()` and `contains()` are read during the call, so the text tells whether the
        // adorner already, or still, counted the selection at that moment.
        seen.push_back(what + " " + pathOf(edge) + ": holds " + std::to_string(size()) +
                       (contains(edge.get()) ? ", this one among them" : ""));
    }
};

/// An adorner of another module that runs something of its owner's each time that it applies or takes away an
/// adornment.
class HookedAdorner final : public SelectionAdorner<EdgeSelection, void*> {
public:
    static Ks::StrongRefCreator<HookedAdorner> make(AdornerMgr* manager) { return new HookedAdorner(manager); }

    std::function<void(const std::string& what)> hook;
    std::vector<std::string> seen;

protected:
    using SelectionAdorner::SelectionAdorner;

    void* onApplyAdornment(const Ks::StrongRef<EdgeSelection>& edge) override
    {
        note("apply " + pathOf(edge));
        return nullptr;
    }

    void onUnapplyAdornment(const Ks::StrongRef<EdgeSelection>& edge, void*& /*handle*/) override
    {
        note("unapply " + pathOf(edge));
    }

private:
    void note(const std::string& what)
    {
        // Recorded before the hook runs, so that calls which the hook sets off come after this one
        // in `seen`.
        seen.push_back(what);
        if (hook)
            hook(what);
    }
};

/// An edge adorner of another module, whose owner acts on it once, right after it has drawn its first overlay.
class HookedEdgeAdorner final : public EdgeAdorner {
public:
    static Ks::StrongRefCreator<HookedEdgeAdorner> make(AdornerMgr* manager) { return new HookedEdgeAdorner(manager); }

    std::function<void()> afterFirstOverlay;

protected:
    using EdgeAdorner::EdgeAdorner;

    void* onApplyAdornment(const Ks::StrongRef<EdgeSelection>& edge) override
    {
        // The base draws first, so the owner's action finds the overlay in place. The handle is
        // returned afterwards even if the action took the adorner out or restyled it.
        void* handle = EdgeAdorner::onApplyAdornment(edge);
        // The exchange empties the member before the action is called. An action that makes the
        // adorner draw again therefore does not run itself a second time.
        if (afterFirstOverlay)
            std::exchange(afterFirstOverlay, nullptr)();
        return handle;
    }
};

/// An edge adorner of another module that is given its look and its edge while it is made, and lets go of the edge
/// while it is destroyed.
class SetUpWhileMade final : public EdgeAdorner {
public:
    static Ks::StrongRefCreator<SetUpWhileMade> make(AdornerMgr* manager, EdgeSelection* edge, int& destroyed)
    {
        return new SetUpWhileMade(manager, edge, destroyed);
    }

    // `remove` is called in this body because the `EdgeAdorner` part is still whole here. It is
    // given the raw `m_edge`, so the edge must outlive the adorner.
    ~SetUpWhileMade() override
    {
        remove(m_edge);
        ++m_destroyed;
    }

protected:
    // The style, the colour and the edge are set before a StrongRef holds the new object. If one
    // of these calls took a counted reference and dropped it again, the object could be destroyed
    // inside its own constructor; `destroyed` lets the test see that.
    SetUpWhileMade(AdornerMgr* manager, EdgeSelection* edge, int& destroyed)
        : EdgeAdorner(manager), m_edge(edge), m_destroyed(destroyed)
    {
        adornmentStyle(kHighlighted | kCustomColor);
        color({0.0f, 1.0f, 0.0f, 1.0f});
        add(edge);
    }

private:
    EdgeSelection* m_edge;
    int& m_destroyed;
};

/// An edge or face adorner of another module, which runs its owner's code after each adornment that it applies or takes
/// away.
template <class Base, class Part>
class HookedOverlays final : public Base {
public:
    static Ks::StrongRefCreator<HookedOverlays> make(AdornerMgr* manager) { return new HookedOverlays(manager); }

    /// Told "apply" or "unapply".
    std::function<void(const std::string& what)> hook;

protected:
    using Base::Base;

    void* onApplyAdornment(const Ks::StrongRef<Part>& part) override
    {
        // The hook comes after the base has drawn, and the handle is kept in a local meanwhile, so
        // whatever the hook asks for meets a finished overlay.
        void* handle = Base::onApplyAdornment(part);
        if (hook)
            hook("apply");
        return handle;
    }

    void onUnapplyAdornment(const Ks::StrongRef<Part>& part, void*& handle) override
    {
        // The overlay is already gone when the hook hears of it, so a hook that prints or changes
        // the scene does not meet the old one.
        Base::onUnapplyAdornment(part, handle);
        if (hook)
            hook("unapply");
    }
};

class Adorners : public SessionTest {
protected:
    // These three settings are static and would carry over into the next test. The first two go
    // back to fixed values, the error look to the copy taken when the fixture was made.
    ~Adorners() override
    {
        run("Scene.Highlights /nofacets");
        DirecOccurrencetNodeChange::UseDirectChange(false);
        Ks::Scene::IEnvironment::SetErrorHighlightParams(m_errorParams);
    }

    static std::string scene() { return replay("Sample.Scene"); }

    /// The outline of a scene with one overlay on a part of the block.
    static std::string overlay(const std::string& root, const std::string& part, const std::string& look)
    {
        // The group's name is made from the first four letters of the part: `Edge2` is listed
        // below `Edges` and `Face3` below `Faces`. This fits only parts whose kind has four
        // letters.
        return root + "\n  " + part.substr(0, 4) + "s\n    Body1: object id\n      Body1/" + part +
               " as Default: " + look;
    }

    Ks::StrongRef<EdgeSelection> edge(const std::string& path)
    {
        return Ks::interfaceCast<EdgeSelection>(selectionOf(path));
    }

    AdornerMgr& manager() { return *session().adornerManager(); }

    // Makes an adorner, gives it its style and only then hands it to the manager, so it is active
    // when it is returned. Selections that the test adds afterwards are drawn at once.
    template <class A>
    Ks::StrongRef<A> activeAdorner(int style)
    {
        const Ks::StrongRef<A> adorner = A::make(&manager());
        adorner->adornmentStyle(style);
        manager().add(adorner);
        return adorner;
    }

    std::vector<std::string> adornerIds()
    {
        std::vector<std::string> ids;
        for (const auto& adorner : manager().adorners())
            ids.push_back(adorner->id()->name());
        return ids;
    }

private:
    // A copy, not a pointer, because one test sets the parameters to none. It is taken while the
    // fixture is constructed, before a test body can change them, and needs them to be set then.
    const Ks::Scene::ISelectEffectInfo m_errorParams = *Ks::Scene::IEnvironment::GetErrorHighlightParams();
};

TEST_F(Adorners, FollowTheUserThroughHoveringSelectingAndUnselecting)
{
    hover("Body1/Edge2");
    EXPECT_THAT(adornerIds(), ElementsAre("HighlightedEdges"));
    EXPECT_EQ(scene(),
              overlay("Highlighted", "Edge2", "depth 1, visible, color (0.3 0.7 1 0.9) opacity 1/0.4, weight 1.4"));

    for (const char* path : {"Body1/Edge2", "Body1/Edge5", "Body1/Face3", "WorkPlane1"})
        click(path);
    // The work plane is clicked too but brings no adorner. Clicking does not move the hover, so
    // `Body1/Edge2` is now both selected and hovered: `HighlightedEdges` has given way to
    // `SelectedAndHighlightedEdges`, and the highlight is drawn at depth 2 instead of 1.
    EXPECT_THAT(adornerIds(), ElementsAre("SelectedEdges", "SelectedAndHighlightedEdges", "SelectedFaces"));
    EXPECT_EQ(scene(), R"(Selected
  Edges
    Body1: object id
      Body1/Edge2 as Default: depth 1, visible, color (0.05 0.35 0.8 1) opacity 1/0.4
      Body1/Edge5 as Default: depth 1, visible, color (0.05 0.35 0.8 1) opacity 1/0.4
  Faces
    Body1: object id
      Body1/Face3 as Default: depth 2, visible, color (0.1 0.4 0.9 1) opacity 0.6/0.2 overriding at 15
Highlighted
  Edges
    Body1: object id
      Body1/Edge2 as Default: depth 2, visible, color (0.3 0.7 1 0.9) opacity 1/0.4, weight 1.4)");

    hover("Body1/Face3");
    // The hover has moved from a selected edge to a selected face, so the combined adorner for
    // edges is gone and the one for faces takes its place at the end of the list.
    EXPECT_THAT(adornerIds(), ElementsAre("SelectedEdges", "SelectedFaces", "SelectedAndHighlightedFaces"));

    // Clearing the selection leaves the hover alone, so the face is now merely highlighted and
    // moves to the adorner for that.
    selections().selectionSet()->clear();
    EXPECT_THAT(adornerIds(), ElementsAre("HighlightedFaces"));
    EXPECT_EQ(scene(), overlay("Highlighted", "Face3",
                               "depth 2, visible, color (0.5 0.8 1 1) opacity 0.5/0.1 overriding at 15"));

    selections().hover(nullptr);
    EXPECT_THAT(adornerIds(), IsEmpty());
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, AnotherModulesAdornerKeepsItsOverlayWhileTheUserHoversTheSameEdge)
{
    const auto green = activeAdorner<EdgeAdorner>(EdgeAdorner::kHighlighted | EdgeAdorner::kCustomColor);
    green->color({0.0f, 1.0f, 0.0f, 1.0f});
    // An adorner does not keep an added selection alive, so the test has to hold this reference
    // for as long as the overlay is wanted.
    const auto held = edge("Body1/Edge2");
    green->add(held.get());
    const std::string greenOverlay =
        overlay("Highlighted", "Edge2", "depth 1, visible, color (0 1 0 1) opacity 1/0.4, weight 1.4");
    ASSERT_EQ(scene(), greenOverlay);

    hover("Body1/Edge2");
    EXPECT_THAT(scene(), HasSubstr("color (0.3 0.7 1 0.9)"));
    EXPECT_THAT(scene(), HasSubstr("color (0 1 0 1)"));

    selections().hover(nullptr);
    // The adorner made for the hover is gone, while the green one keeps both its place in the
    // manager and its hold on the edge. Dropping the hover must not reach selections that another
    // adorner holds, even equal ones.
    EXPECT_THAT(manager().adorners(), ElementsAre(green));
    EXPECT_TRUE(green->contains(held.get()));
    EXPECT_EQ(scene(), greenOverlay);

    manager().remove(green);
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, OnTheDirectRouteEachFaceAdornerDrawsAndTakesAwayItsOwnOverlay)
{
    // Switched on before anything is drawn, so the green overlay and that of the hover both take
    // the direct route.
    DirecOccurrencetNodeChange::UseDirectChange(true);
    const auto green = activeAdorner<FaceAdorner>(FaceAdorner::kHighlighted | FaceAdorner::kCustomColor);
    green->color({0.0f, 1.0f, 0.0f, 1.0f});
    const auto face = Ks::interfaceCast<FaceSelection>(selectionOf("Body1/Face3"));
    green->add(face.get());
    // Taken from the scene rather than built with `overlay`, because the direct route is printed
    // in another form. Only the ending is checked, and the whole text then serves for the
    // comparison after the hover.
    const std::string greenOverlay = scene();
    ASSERT_THAT(greenOverlay,
                EndsWith("direct 4, object id, depth 2, color (0 1 0 1) opacity 0.5/0.1 overriding at 15"));

    hover("Body1/Face3");
    EXPECT_THAT(scene(), HasSubstr("color (0.5 0.8 1 1)"));
    EXPECT_THAT(scene(), HasSubstr("color (0 1 0 1)"));

    selections().hover(nullptr);
    EXPECT_EQ(scene(), greenOverlay);
    manager().remove(green);
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, EachOccurrenceOfABodyHasOverlaysOfItsOwn)
{
    const auto pin = Ks::Comp::Component::make(L"Pin");
    pin->addBody(cylinderBody(1.0, 5.0));
    rootComponent().addOccurrence(pin, ZaGeMatrix3d());
    rootComponent().addOccurrence(pin, ZaGeMatrix3d().setToTranslation({9, 0, 0}));

    // The third click unselects the edge of `Pin:1` again. Both occurrences show the same body, so
    // an overlay kept by body instead of by occurrence would vanish for `Pin:2` as well, or stay
    // below `Pin:1`.
    for (const char* path : {"Pin:1/Body1/Edge1", "Pin:2/Body1/Edge1", "Pin:1/Body1/Edge1"})
        click(path);
    EXPECT_THAT(scene(), testing::StartsWith(R"(Selected
  Edges
    Pin:2
      Pin:2/Body1: object id
        Pin:2/Body1/Edge1 as Default)"));
}

TEST_F(Adorners, TheOverlaysOfADeletedBodyGoWithItsSelections)
{
    click("Body1/Edge2");
    click("Body1/Face3");
    rootComponent().bodies().front()->deleteEntity();
    // Deleting the body does not drop its selections: the scene still lists them, now below a
    // deleted part. The overlays go when the selection set is cleared.
    EXPECT_THAT(scene(), HasSubstr("Body1/(deleted)"));

    selections().selectionSet()->clear();
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, ANewEdgeStyleOrColourLeavesNothingOfTheOld)
{
    const auto shown = edge("Body1/Edge2");
    const auto adorner = activeAdorner<EdgeAdorner>(0);
    adorner->add(shown.get());

    const std::pair<int, std::string> cases[] = {
        {4, ""},
        {8, overlay("Errors", "Edge2", "depth 1, visible, color (0.8 0 0 1) opacity 1/0.4")},
        {0, ""},
        {2 | 4 | 8, overlay("Highlighted", "Edge2", "depth 1, visible, color (1 0 0 1) opacity 1/0.4, weight 1.4")},
        {1 | 4 | 8, overlay("Selected", "Edge2", "depth 1, visible, color (1 0 0 1) opacity 1/0.4")},
    };
    // The adorner is not taken out between styles, and the whole scene is compared, so an overlay
    // left from the style before would show as extra text. From `2 | 4 | 8` to `1 | 4 | 8`, for
    // instance, the edge has to move from below `Highlighted` to below `Selected`.
    for (const auto& [style, expected] : cases) {
        adorner->adornmentStyle(style);
        EXPECT_EQ(scene(), expected) << "style " << style;
    }

    // The style is still `1 | 4 | 8` from the last case. A new colour alone has to redraw the edge
    // at once, with its alpha of 0.5 kept.
    adorner->color({0.0f, 1.0f, 0.0f, 0.5f});
    EXPECT_THAT(scene(), EndsWith("color (0 1 0 0.5) opacity 1/0.4"));

    // Without error parameters the error style has no look to draw with, so the edge gets no
    // overlay. The fixture's destructor puts the parameters back.
    Ks::Scene::IEnvironment::SetErrorHighlightParams(std::nullopt);
    adorner->adornmentStyle(EdgeAdorner::kError);
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, FacesAreDrawnByStyleOnEitherRoute)
{
    const auto face = Ks::interfaceCast<FaceSelection>(selectionOf("Body1/Face3"));
    const auto adorner = activeAdorner<FaceAdorner>(0);
    adorner->color({0.0f, 1.0f, 0.0f, 0.5f});
    adorner->add(face.get());
    // This shows only on the direct route: the expected texts of the direct cases say `on top`,
    // the others do not.
    manager().drawsOnTop(true);

    const struct {
        bool direct;
        int style;
        std::string ending;
    } cases[] = {
        {false, 16,
         overlay("Errors", "Face3", "depth 2, visible, color (0.9 0.1 0.1 1) opacity 0.7/0.3 overriding at 15")},
        {false, 1 | 4 | 8, overlay("Selected", "Face3", "depth 2, visible, wireframe (0 1 0)")},
        {true, 3, "direct 4 on top, object id, depth 2, color (0.5 0.8 1 1) opacity 0.5/0.1 overriding at 15"},
        {true, 1 | 4, "direct 2 on top, object id, depth 2"},
        {true, 16 | 8, "direct 5 on top, object id, depth 2, color (0 1 0 0.5) opacity 0.7/0.3 overriding at 15"},
    };
    for (const auto& [direct, style, ending] : cases) {
        // The route may change between drawing and taking away. An overlay drawn directly has to
        // go even when the direct route has been switched off since, and the other way round, so
        // each case is run with both settings for the removal.
        for (const bool removedDirectly : {false, true}) {
            DirecOccurrencetNodeChange::UseDirectChange(direct);
            adorner->adornmentStyle(style);
            EXPECT_THAT(scene(), EndsWith(ending));

            DirecOccurrencetNodeChange::UseDirectChange(removedDirectly);
            adorner->adornmentStyle(0);
            EXPECT_EQ(scene(), "") << "style " << style;
        }
    }
}

TEST_F(Adorners, TheHighlightsCommandChangesWhatTheNextFaceGets)
{
    const std::string normal = "Selection highlight method:  /nofacets (normal highlights)";
    EXPECT_EQ(replay("Scene.Highlights"), normal);
    click("Body1/Face1");
    // The second line holds no word that the command knows, so it leaves the method alone and
    // still reports `/facets`.
    EXPECT_EQ(replay("Scene.Highlights /facets\nScene.Highlights other /words"),
              "Selection highlight method:  /facets (show facets)");
    click("Body1/Face2");

    // Face1 was clicked before the switch and keeps its coloured look; only Face2, clicked after
    // it, is drawn as a wireframe. The switch does not redraw what is already shown.
    EXPECT_THAT(scene(), HasSubstr("Face1 as Default: depth 2, visible, color"));
    EXPECT_THAT(scene(), HasSubstr("Face2 as Default: depth 2, visible, wireframe (0.1 0.4 0.9)"));
    // With both words given, `/nofacets` wins although `/facets` comes last.
    EXPECT_EQ(replay("Scene.Highlights /nofacets /facets"), normal);
}

TEST_F(Adorners, AnAdornerCanBeSetUpWhileItIsMadeAndEmptiedWhileItIsDestroyed)
{
    const auto shown = edge("Body1/Edge2");
    int destroyed = 0;
    Ks::StrongRef<SetUpWhileMade> adorner = SetUpWhileMade::make(&manager(), shown.get(), destroyed);
    // The adorner has to survive the calls that its constructor makes on itself. The rest of the
    // test would use a destroyed object otherwise, hence ASSERT.
    ASSERT_EQ(destroyed, 0);
    EXPECT_EQ(adorner->size(), 1u);

    manager().add(adorner);
    EXPECT_EQ(scene(), overlay("Highlighted", "Edge2", "depth 1, visible, color (0 1 0 1) opacity 1/0.4, weight 1.4"));
    // Taking the adorner out of the manager does not destroy it, as `adorner` still holds it. The
    // destructor runs at the reset below and then removes the edge from an adorner that is no
    // longer active.
    manager().remove(adorner);
    adorner = nullptr;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, EqualSelectionsAreHeldOnceWhicheverIsShared)
{
    const auto adorner = activeAdorner<EdgeAdorner>(EdgeAdorner::kSelected);
    const auto shared = edge("Body1/Edge1");
    const auto sharedLater = edge("Body1/Edge2");
    // A selection that is shared before it is added is held among the unique ones. `sharedLater`
    // is added first and shared afterwards, so it stays among the ordered ones; this gives one of
    // each below.
    shared->existingEquivalentSelection();
    adorner->add(shared.get());
    adorner->add(sharedLater.get());
    sharedLater->existingEquivalentSelection();

    // Four more adds, two of the same objects and two of new but equal ones. None may be held a
    // second time, whichever of the two collections has its equal.
    for (const auto& again : {shared, sharedLater, edge("Body1/Edge1"), edge("Body1/Edge2")})
        adorner->add(again.get());
    EXPECT_EQ(adorner->adornedUniqueSelections().size(), 1u);
    EXPECT_EQ(adorner->adornedSelections().size(), 1u);

    // Removal goes by equality, not identity: a fresh, unshared edge takes out the shared one. The
    // next line removes an edge that is shared by now but was filed as an ordered one.
    adorner->remove(edge("Body1/Edge1").get());
    adorner->remove(sharedLater.get());
    EXPECT_EQ(adorner->size(), 0u);
    EXPECT_EQ(scene(), "");
}

TEST_F(Adorners, ASelectionIsObservedForExactlyAsLongAsItIsHeld)
{
    auto diesWhileInactive = edge("Body1/Edge1");
    auto diesWhileActive = edge("Body1/Edge2");
    const auto removedWhileInactive = edge("Body1/Edge3");
    const auto outlivesTheAdorner = edge("Body1/Edge4");
    diesWhileActive->existingEquivalentSelection();

    Ks::StrongRef<EdgeAdorner> adorner = EdgeAdorner::make(&manager());
    adorner->adornmentStyle(EdgeAdorner::kSelected);
    for (const auto& selection : {diesWhileInactive, diesWhileActive, outlivesTheAdorner})
        adorner->add(selection.get());
    // The last reference goes while the adorner is not in the manager. The adorner still has to
    // hear of it: three held become two, with nothing drawn before or after.
    diesWhileInactive = nullptr;
    EXPECT_EQ(adorner->size(), 2u);
    EXPECT_THAT(adorner->adornedSelections(), IsEmpty());
    EXPECT_EQ(scene(), "");

    manager().add(adorner);
    EXPECT_THAT(scene(), HasSubstr("Edge2"));
    // This one is unique and has an overlay. Its end must take the overlay away too, which leaves
    // only Edge4 in the scene.
    diesWhileActive = nullptr;
    EXPECT_EQ(scene(), overlay("Selected", "Edge4", "depth 1, visible, color (0.05 0.35 0.8 1) opacity 1/0.4"));

    // The two that are left die after the adorner, and must not call it.
    adorner->add(removedWhileInactive.get());
    manager().remove(adorner);
    // Removed through an equal edge while the adorner is inactive, which leaves only Edge4 held.
    // `removedWhileInactive` itself lives on, so the adorner must have stopped observing it.
    adorner->remove(edge("Body1/Edge3").get());
    EXPECT_EQ(adorner->size(), 1u);
    adorner = nullptr;
}

TEST_F(Adorners, ASelectionIsHeldWhileItsAdornmentIsAppliedOrTakenAway)
{
    const auto first = edge("Body1/Edge1");
    const auto second = edge("Body1/Edge2");
    const auto unique = edge("Body1/Edge3");
    unique->existingEquivalentSelection();
    const Ks::StrongRef<SelfWatchingAdorner> adorner = SelfWatchingAdorner::make(&manager());
    adorner->add(first.get());
    adorner->add(second.get());

    manager().add(adorner);
    adorner->add(unique.get());
    adorner->remove(edge("Body1/Edge1").get());
    manager().remove(adorner);
    adorner->remove(second.get());

    // While the adorner is switched on or off, `size()` counts only the selections whose turn is
    // over: 0 and then 1, both times. The single add and remove in between call the hook with the
    // selection among the three held, so both say 3.
    EXPECT_THAT(adorner->seen, ElementsAre("apply Body1/Edge1: holds 0", "apply Body1/Edge2: holds 1",
                                           "apply Body1/Edge3: holds 3, this one among them",
                                           "unapply Body1/Edge1: holds 3, this one among them",
                                           "unapply Body1/Edge2: holds 0", "unapply Body1/Edge3: holds 1"));
    EXPECT_EQ(adorner->size(), 1u);
}

TEST_F(Adorners, ASelectionLetGoOfWhileTheAdornerIsActivatedOrDeactivatedIsNotTouchedAgain)
{
    for (const bool whileActivating : {true, false}) {
        // Made anew in each round, because the hook lets go of the second one.
        const auto first = edge("Body1/Edge1");
        auto second = edge("Body1/Edge2");
        const Ks::StrongRef<HookedAdorner> adorner = HookedAdorner::make(&manager());
        adorner->add(first.get());
        adorner->add(second.get());
        if (!whileActivating)
            manager().add(adorner);

        // Its owner lets go of the second selection while the first one's adornment is applied or taken away.
        adorner->hook = [&](const std::string& what) {
            if (what == (whileActivating ? "apply Body1/Edge1" : "unapply Body1/Edge1"))
                second = nullptr;
        };
        // In the deactivating round, putting the adorner into the manager has already recorded two
        // applies, which do not belong to the step under test.
        adorner->seen.clear();
        if (whileActivating)
            manager().add(adorner);
        else
            manager().remove(adorner);

        EXPECT_FALSE(second);
        EXPECT_EQ(adorner->size(), 1u) << whileActivating;
        EXPECT_TRUE(adorner->contains(first.get())) << whileActivating;
        if (whileActivating) {
            // The activation has the second edge in hand and still applies its adornment, then
            // takes it away again, so each apply has its unapply. On deactivation the unapply that
            // was due anyway is enough, and there must not be a second one.
            EXPECT_THAT(adorner->seen, ElementsAre("apply Body1/Edge1", "apply Body1/Edge2", "unapply Body1/Edge2"));
            manager().remove(adorner);
        } else {
            EXPECT_THAT(adorner->seen, ElementsAre("unapply Body1/Edge1", "unapply Body1/Edge2"));
        }
    }
}

TEST_F(Adorners, ASelectionLetGoOfWhileItsAdornmentIsAppliedIsNotTouchedAgain)
{
    const Ks::StrongRef<HookedAdorner> adorner = HookedAdorner::make(&manager());
    manager().add(adorner);
    auto added = edge("Body1/Edge3");
    adorner->hook = [&](const std::string& what) {
        if (what == "apply Body1/Edge3")
            added = nullptr;
    };
    // The adorner gets a raw pointer, and the hook drops the only reference that the test has. The
    // adorner must therefore hold the edge itself until the call is over, and then treat it as
    // gone: applied, unapplied, no longer held.
    adorner->add(added.get());

    EXPECT_EQ(adorner->size(), 0u);
    EXPECT_THAT(adorner->seen, ElementsAre("apply Body1/Edge3", "unapply Body1/Edge3"));
}

/// What the owner of an adorner does to it from inside one of its hooks.
enum class Act {
    TakesItOut,
    TakesItOutAndLetsGo,
    PutsItBack,
    RedrawsIt,
    HoldsTheSame,
    DropsTheSame,
    // This act and the next concern Edge2, which is not the subject of a step, so their effect can
    // be told apart from that of the step.
    HoldsAHeldOne,
    DropsAHeldOne
};

// Crosses nine steps with eight acts and both orders of destruction, 144 runs in all. Each run
// lets the hook act once in the middle of a step, works out what should be held and active by
// laying the act's effect over that of the step, and compares this with the adorner, its manager
// and the count of drawings.
TEST_F(Adorners, WhatAHookAsksOfItsAdornerIsCarriedOutOnceTheStepInHandIsOver)
{
    // Edge1 and Edge2 are ordered, Edge3 is unique; the adorner holds those three, and the steps bring in the others.
    const std::vector<std::string> universe = {"Edge1", "Edge2", "Edge3", "Edge4", "Edge5"};
    const std::set<std::string> unique = {"Edge3", "Edge5"};
    const struct Step {
        std::string name;
        // Whether the adorner is put into the manager before the step. Only the activation starts
        // without, as putting it in is the step itself.
        bool activeBefore;
        std::string hookedAt;
        std::string same; ///< the selection that the step is about, or that the hook is called for first
        int change;       ///< +1 when the step adds `same`, -1 when it removes it or `same` dies
    } steps[] = {
        {"activation", false, "apply Body1/Edge1", "Edge1", 0},
        {"deactivation", true, "unapply Body1/Edge1", "Edge1", 0},
        {"reactivation", true, "unapply Body1/Edge1", "Edge1", 0},
        {"adding", true, "apply Body1/Edge4", "Edge4", +1},
        {"adding a unique one", true, "apply Body1/Edge5", "Edge5", +1},
        {"removing", true, "unapply Body1/Edge1", "Edge1", -1},
        {"removing a unique one", true, "unapply Body1/Edge3", "Edge3", -1},
        {"a selection's deletion", true, "unapply Body1/Edge1", "Edge1", -1},
        {"a unique selection's deletion", true, "unapply Body1/Edge3", "Edge3", -1},
    };
    const std::pair<Act, std::string> acts[] = {
        {Act::TakesItOut, "takes it out"},         {Act::TakesItOutAndLetsGo, "takes it out and lets go"},
        {Act::PutsItBack, "puts it back"},         {Act::RedrawsIt, "redraws it"},
        {Act::HoldsTheSame, "holds the same"},     {Act::DropsTheSame, "drops the same"},
        {Act::HoldsAHeldOne, "holds Edge2 again"}, {Act::DropsAHeldOne, "drops Edge2"},
    };

    for (const Step& step : steps) {
        for (const auto& [act, actName] : acts) {
            for (const bool selectionsGoFirst : {true, false}) {
                SCOPED_TRACE("during " + step.name + ", the hook " + actName +
                             (selectionsGoFirst ? "; the selections go first" : "; the adorner goes first"));
                std::map<std::string, Ks::StrongRef<EdgeSelection>> edges;
                // All five edges are made, though the adorner is given only three. The unique ones
                // are shared before they are added, since that decides how they are held.
                for (const std::string& name : universe) {
                    edges[name] = edge("Body1/" + name);
                    if (unique.contains(name))
                        edges[name]->existingEquivalentSelection();
                }
                // The manager is handed the owner's own reference, which the hook may let go of.
                Ks::StrongRef<Adorner> adorner = HookedAdorner::make(&manager());
                // A raw pointer that owns nothing. Once the hook has taken the adorner out and let
                // go of it, this pointer dangles, so the checks below use it only where `gone` is
                // false.
                auto* const hooked = static_cast<HookedAdorner*>(adorner.get());
                for (const char* name : {"Edge1", "Edge2", "Edge3"})
                    hooked->add(edges[name].get());
                std::map<std::string, int> drawn; // applications less removals, by edge
                bool acted = false;
                hooked->hook = [&](const std::string& what) {
                    const bool applies = what.starts_with("apply ");
                    // `apply Body1/Edge4` adds one to the entry `Edge4`, and its unapply takes one
                    // off. Counting comes before the early return, so the calls that the act
                    // itself sets off are counted as well.
                    drawn[what.substr(what.find("Edge"))] += applies ? 1 : -1;
                    // The act runs at the first matching call only. Putting the adorner back
                    // during an activation, for example, applies Edge1 again and would otherwise
                    // start the act over and over.
                    if (what != step.hookedAt || std::exchange(acted, true))
                        return;
                    switch (act) {
                    case Act::TakesItOut:
                        manager().remove(hooked);
                        break;
                    case Act::TakesItOutAndLetsGo:
                        manager().remove(hooked);
                        // The owner's reference goes while the adorner's own hook is still
                        // running, so the step in hand has to keep the adorner alive until it is
                        // finished.
                        adorner = nullptr;
                        break;
                    case Act::PutsItBack:
                        manager().remove(hooked);
                        manager().add(hooked);
                        break;
                    case Act::RedrawsIt:
                        hooked->reactivate();
                        break;
                    case Act::HoldsTheSame:
                        // In the deletion steps this entry is already null, so the adorner is
                        // asked to hold nothing and must stay as it is. The expectation below
                        // tests the entry for the same reason.
                        hooked->add(edges[step.same].get());
                        break;
                    case Act::DropsTheSame:
                        hooked->remove(edges[step.same].get());
                        break;
                    case Act::HoldsAHeldOne:
                        hooked->add(edges["Edge2"].get());
                        break;
                    case Act::DropsAHeldOne:
                        hooked->remove(edges["Edge2"].get());
                        break;
                    }
                };
                if (step.activeBefore)
                    manager().add(adorner);

                // The expected state. The step's own effect is entered around the step, that of
                // the act afterwards.
                std::set<std::string> held = {"Edge1", "Edge2", "Edge3"};
                bool active = step.activeBefore;
                if (step.name == "activation") {
                    active = true;
                    manager().add(adorner);
                } else if (step.name == "deactivation") {
                    active = false;
                    manager().remove(hooked);
                } else if (step.name == "reactivation") {
                    hooked->reactivate();
                } else if (step.name.ends_with("deletion")) {
                    // The owner lets go of it; while it goes, the hook finds no reference to hold it again by.
                    held.erase(step.same);
                    const Ks::StrongRef<EdgeSelection> dying = std::exchange(edges[step.same], nullptr);
                } else if (step.change > 0) {
                    held.insert(step.same);
                    hooked->add(edges[step.same].get());
                } else {
                    held.erase(step.same);
                    hooked->remove(edges[step.same].get());
                }
                ASSERT_TRUE(acted);

                // The act has the last word, as it is asked for during the step and carried out
                // after it. Removing Edge1 while the hook adds it again leaves three edges held; a
                // deactivation during which the hook puts the adorner back leaves it active.
                // Redrawing, and holding Edge2 again, change nothing.
                switch (act) {
                case Act::TakesItOut:
                case Act::TakesItOutAndLetsGo:
                    active = false;
                    break;
                case Act::PutsItBack:
                    active = true;
                    break;
                case Act::HoldsTheSame:
                    if (edges[step.same])
                        held.insert(step.same);
                    break;
                case Act::DropsTheSame:
                    held.erase(step.same);
                    break;
                case Act::DropsAHeldOne:
                    held.erase("Edge2");
                    break;
                default:
                    break;
                }

                const bool gone = !adorner;
                EXPECT_EQ(gone, act == Act::TakesItOutAndLetsGo);
                // The expectation is a bool compared with a count, so it must be exactly 1 for a
                // held edge of an active adorner and 0 otherwise. An edge drawn twice gives 2, one
                // taken away too often -1, and both fail. An edge that was never drawn gets an
                // entry of 0 here.
                for (const std::string& name : universe)
                    EXPECT_EQ(drawn[name], !gone && active && held.contains(name)) << name << " drawn";
                if (!gone) {
                    EXPECT_EQ(hooked->isActive(), active);
                    // Counted rather than searched for, so that an adorner put back from inside
                    // the step is not listed twice.
                    EXPECT_EQ(std::ranges::count(manager().adorners(), adorner), active ? 1 : 0);
                    EXPECT_EQ(hooked->size(), held.size());
                    // The two lists show only what is adorned now. An inactive adorner still
                    // counts its selections in `size()`, but both lists are empty.
                    EXPECT_EQ(hooked->adornedSelections().size() + hooked->adornedUniqueSelections().size(),
                              active ? held.size() : 0u);
                    // After a deletion the entry of the deleted edge is null. `contains` then has
                    // to say no, in line with `held`.
                    for (const std::string& name : universe)
                        EXPECT_EQ(hooked->contains(edges[name].get()), held.contains(name)) << name << " held";
                }

                // Every held selection is observed, and none other: whichever goes first, the other is left alone.
                if (selectionsGoFirst) {
                    // Dropping the references deletes the edges, and the adorner has to let go of
                    // each. If it is still active, the hook hears an unapply for each held edge,
                    // which brings the counts to 0.
                    edges.clear();
                    if (!gone) {
                        EXPECT_EQ(hooked->size(), 0u);
                        for (const std::string& name : universe)
                            EXPECT_EQ(drawn[name], 0) << name << " drawn once gone";
                    }
                }
                if (adorner) {
                    hooked->hook = nullptr;
                    manager().remove(adorner);
                }
                adorner = nullptr;
                edges.clear();
            }
        }
    }
}

TEST_F(Adorners, AnEdgeAdornerActedOnWhileItDrawsEndsAsItWasLeft)
{
    const auto edgesToShow = [this] {
        return std::vector{edge("Body1/Edge1"), edge("Body1/Edge2"), edge("Body1/Edge3")};
    };
    // Gets the expected outline by drawing the same edges with a plain adorner that nobody
    // interferes with. It takes that adorner out again, so the scene is empty before the cases are
    // run.
    const auto shownPlainly = [&](int style) {
        const auto edges = edgesToShow();
        const auto plain = activeAdorner<EdgeAdorner>(style);
        for (const auto& shown : edges)
            plain->add(shown.get());
        const std::string outline = scene();
        manager().remove(plain);
        return outline;
    };
    const struct {
        std::string act;
        std::function<void(Ks::StrongRef<Adorner>& owned)> run;
        std::string expected;
    } cases[] = {
        {"takes it out", [this](Ks::StrongRef<Adorner>& owned) { manager().remove(owned); }, ""},
        {"takes it out and lets go",
         [this](Ks::StrongRef<Adorner>& owned) { manager().remove(std::exchange(owned, nullptr)); }, ""},
        {"puts it back",
         [this](Ks::StrongRef<Adorner>& owned) {
             manager().remove(owned);
             manager().add(owned);
         },
         shownPlainly(EdgeAdorner::kSelected)},
        {"restyles it",
         [](Ks::StrongRef<Adorner>& owned) {
             Kv::interfaceCast<EdgeAdorner>(owned.get())
                 ->adornmentStyle(EdgeAdorner::kSelected | EdgeAdorner::kHighlighted);
         },
         shownPlainly(EdgeAdorner::kSelected | EdgeAdorner::kHighlighted)},
    };
    for (const auto& [act, run, expected] : cases) {
        auto edges = edgesToShow();
        Ks::StrongRef<Adorner> owned = HookedEdgeAdorner::make(&manager());
        auto* const adorner = static_cast<HookedEdgeAdorner*>(owned.get());
        adorner->adornmentStyle(EdgeAdorner::kSelected);
        for (const auto& shown : edges)
            adorner->add(shown.get());
        // This runs when Edge1 has been drawn and Edge2 and Edge3 are still to come. The
        // activation must then either stop and clean up or end with all three in the look last
        // asked for, never with a mixture.
        adorner->afterFirstOverlay = [&] { run(owned); };

        manager().add(owned);
        EXPECT_EQ(scene(), expected) << act;
        if (owned) {
            // All three or none: an adorner that is active again must not have skipped the edges
            // that were waiting when it was interrupted.
            EXPECT_EQ(adorner->adornedSelections().size(), adorner->isActive() ? 3u : 0u) << act;
        }

        // Their overlays go with the edges, and the adorner holds none of them any more.
        edges.clear();
        EXPECT_EQ(scene(), "") << act;
        if (owned) {
            EXPECT_EQ(adorner->size(), 0u) << act;
            EXPECT_THAT(adorner->adornedSelections(), IsEmpty()) << act;
            manager().remove(owned);
        }
    }
}

TEST_F(Adorners, AnotherModulesAdornerOfTheSelectedEdgesMayActWhileItDrawsTheUsersPick)
{
    using Run = std::function<void(Ks::StrongRef<Adorner> & owned, SelectionCommandInput & input)>;
    const struct {
        // The four flags tell apart what a single check would confuse. An adorner that was taken
        // out still holds the edge, which stays selected, but draws nothing. One that only dropped
        // the edge remains in the manager, empty. Ending the command, destroying its set or
        // disabling the input unselects the edge, and with it the adorner goes as well.
        std::string act;
        Run run;
        bool stillSelected;
        bool held;
        bool drawn;
        bool inManager;
    } acts[] = {
        {"ends the command", [this](auto&, auto&) { endCommand(); }, false, false, false, false},
        {"destroys the command's set", [](auto&, SelectionCommandInput& input) { input.commandInputSet()->destroy(); },
         false, false, false, false},
        {"disables the input", [](auto&, SelectionCommandInput& input) { input.disable(); }, false, false, false,
         false},
        {"takes it out", [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(owned); }, true, true, false,
         false},
        {"takes it out and lets go",
         [this](Ks::StrongRef<Adorner>& owned, auto&) { manager().remove(std::exchange(owned, nullptr)); }, true, true,
         false, false},
        {"puts it back",
         [this](Ks::StrongRef<Adorner>& owned, auto&) {
             manager().remove(owned);
             manager().add(owned);
         },
         true, true, true, true},
        {"drops the edge",
         [this](Ks::StrongRef<Adorner>& owned, auto&) {
             Kv::interfaceCast<EdgeAdorner>(owned.get())->remove(edge("Body1/Edge2").get());
         },
         true, false, false, true},
    };
    for (const auto& [act, run, stillSelected, held, drawn, inManager] : acts) {
        // It stands in for the library's own adorner of the selected edges.
        Ks::StrongRef<Adorner> owned = HookedEdgeAdorner::make(&manager());
        auto* const adorner = static_cast<HookedEdgeAdorner*>(owned.get());
        adorner->adornmentStyle(EdgeAdorner::kSelected);
        adorner->id(Ks::UniqueString::find("SelectedEdges", /*create=*/true));
        manager().add(owned);
        SelectionCommandInput* input = nullptr;
        // The command has one selection input, which the lambda stores for the act. Three of the
        // acts end or disable it while the click that it is receiving is still being drawn.
        startCommand({.createInputs = [&](CommandInputSet& set) {
            input = SelectionCommandInput::make(&set, 1, info(L"Edge"), /*needCommandLevelFiltering=*/false);
        }});
        // `run` and `input` are captured by reference and `input` is dereferenced only when the
        // overlay is drawn, at which time the command is still running.
        adorner->afterFirstOverlay = [&] { run(owned, *input); };

        click("Body1/Edge2");
        EXPECT_EQ(selections().selectionSet()->size(), stillSelected ? 1u : 0u) << act;
        EXPECT_EQ(scene().empty(), !drawn) << act;
        EXPECT_EQ(manager().adorners().size(), inManager ? 1u : 0u) << act;
        if (owned) {
            EXPECT_EQ(adorner->size(), held ? 1u : 0u) << act;
        }

        // Whatever it did, the edge leaves it once it is no longer selected, and an adorner left empty goes.
        endCommand();
        selections().selectionSet()->clear();
        EXPECT_EQ(scene(), "") << act;
        EXPECT_THAT(manager().adorners(), IsEmpty()) << act;
        if (owned) {
            EXPECT_EQ(adorner->size(), 0u) << act;
        }
    }
}

TEST_F(Adorners, ANewStyleAskedForFromAHookLeavesNothingOfTheOldWhateverTheHookAsksAfterIt)
{
    // Plays the steps for one kind of part. `Base` and `Part` appear in no parameter and so cannot
    // be deduced, which is why the calls at the end name them outright.
    const auto play = [this]<class Base, class Part>(const std::string& partKind) {
        using Hooked = HookedOverlays<Base, Part>;
        const auto part = [&](int number) {
            return Ks::interfaceCast<Part>(selectionOf("Body1/" + partKind + std::to_string(number)));
        };
        // The parts are held in a local vector because the adorner does not keep them alive:
        // without it each would be gone, overlay and all, before the outline is printed.
        const auto shownPlainly = [&](int style, const std::vector<int>& numbers) {
            std::vector<Ks::StrongRef<Part>> held;
            const auto plain = activeAdorner<Base>(style);
            for (const int number : numbers) {
                held.push_back(part(number));
                plain->add(held.back().get());
            }
            const std::string outline = scene();
            manager().remove(plain);
            return outline;
        };
        constexpr int kSelected = Base::kSelected;
        constexpr int kHighlighted = Base::kHighlighted;
        const struct {
            std::string step;
            std::string hookedAt; ///< the first call of this hook acts
            int hookAsks;         ///< drawn below another root than the style that the adorner draws in meanwhile
            std::vector<int> heldAfter;
        } steps[] = {
            {"activation", "apply", kHighlighted, {1, 2, 3, 4}},
            {"remove of the second part", "unapply", kHighlighted, {1, 3, 4}},
            {"new style asked for from outside", "unapply", kSelected, {1, 2, 3, 4}},
            {"reactivation", "apply", kHighlighted, {1, 2, 3, 4}},
        };
        for (const auto& [step, hookedAt, hookAsks, heldAfter] : steps) {
            SCOPED_TRACE(partKind + " adorner, during its " + step);
            // Drawn and taken out before the hooked adorner exists, so the outline contains
            // nothing but the parts expected at the end, in the style that the hook asks for.
            const std::string expected = shownPlainly(hookAsks, heldAfter);
            std::map<int, Ks::StrongRef<Part>> parts;
            // The fourth part is made here but not given to the adorner. The hook adds it right
            // after asking for the new style, so it tests a request that arrives while the
            // restyling is still pending.
            for (const int number : {1, 2, 3, 4})
                parts[number] = part(number);
            const Ks::StrongRef<Hooked> adorner = Hooked::make(&manager());
            adorner->adornmentStyle(kSelected);
            for (const int number : {1, 2, 3})
                adorner->add(parts[number].get());
            if (step != "activation")
                manager().add(adorner);

            // Its owner asks for another look, then has it hold one more part.
            bool acted = false;
            adorner->hook = [&](const std::string& what) {
                if (what != hookedAt || std::exchange(acted, true))
                    return;
                // The style asked for here must win over the step's own. In the case named `new
                // style asked for from outside`, the caller asks for the highlighted look, and the
                // hook, heard later, asks to go back to the selected one.
                adorner->adornmentStyle(hookAsks);
                adorner->add(parts[4].get());
            };
            if (step == "activation")
                manager().add(adorner);
            else if (step.starts_with("remove"))
                adorner->remove(parts[2].get());
            else if (step == "reactivation")
                adorner->reactivate();
            else
                adorner->adornmentStyle(kHighlighted);
            ASSERT_TRUE(acted);
            adorner->hook = nullptr;

            EXPECT_EQ(adorner->adornmentStyle(), hookAsks);
            // Part 4 is among the held ones in each case. After the removal of part 2 these are 1,
            // 3 and 4; after the other steps, all four.
            EXPECT_EQ(adorner->size(), heldAfter.size());
            // The two styles are listed below different roots, so a part still drawn in the old
            // one would add text to the outline and fail the comparison.
            EXPECT_EQ(scene(), expected);
            manager().remove(adorner);
            EXPECT_EQ(scene(), "");
        }
    };
    play.template operator()<EdgeAdorner, EdgeSelection>("Edge");
    play.template operator()<FaceAdorner, FaceSelection>("Face");
}

TEST_F(Adorners, TheSelectedEdgesAdornerIsKeptOrDroppedForWhatItHoldsOnceItsStepIsOver)
{
    using HookedEdges = HookedOverlays<EdgeAdorner, EdgeSelection>;
    const struct {
        std::string act;
        std::string at; ///< the hook that acts: "apply" or "unapply"
        int atCall;     ///< the how many-th of its calls
        bool both;      ///< unselects both edges, else Body1/Edge2
    } cases[] = {
        {"unselects Body1/Edge2 as the first overlay is taken away", "unapply", 1, false},
        {"unselects Body1/Edge2 as the first overlay is drawn again", "apply", 1, false},
        {"unselects both as the second overlay is drawn again", "apply", 2, true},
        // Between being taken away and drawn again, it is still its manager's.
        {"unselects both as the first overlay is taken away", "unapply", 1, true},
    };
    for (const auto& [act, at, atCall, both] : cases) {
        SCOPED_TRACE("while the adorner is drawn anew, its owner " + act);
        // It stands in for the library's own adorner of the selected edges.
        Ks::StrongRef<Adorner> owned = HookedEdges::make(&manager());
        auto* const adorner = static_cast<HookedEdges*>(owned.get());
        adorner->adornmentStyle(EdgeAdorner::kSelected);
        adorner->id(Ks::UniqueString::find("SelectedEdges", /*create=*/true));
        manager().add(owned);
        click("Body1/Edge2");
        click("Body1/Edge5");
        ASSERT_EQ(adorner->size(), 2u);

        int calls = 0;
        adorner->hook = [&](const std::string& what) {
            // Only calls of the wanted kind are counted, because the second test is skipped for
            // the others. With `apply` and 2, the first apply makes the count 1 and returns, the
            // second makes it 2 and acts, and later ones go past it, so the act happens once.
            if (what != at || ++calls != atCall)
                return;
            if (both)
                selections().selectionSet()->clear();
            else
                click("Body1/Edge2");
        };
        // Drawing anew takes both overlays away and then draws them again, which gives the cases
        // their two kinds of call. In between, the adorner has no overlay but must not be mistaken
        // for one that holds nothing.
        adorner->reactivate();
        adorner->hook = nullptr;

        const std::vector<std::string> selectedAfter =
            both ? std::vector<std::string>{} : std::vector<std::string>{"Body1/Edge5"};
        ASSERT_EQ(pathsOf(selections().selectionSet()->selections()), selectedAfter);
        const bool kept = !both;
        // What counts is what is held when the whole step is over. With Body1/Edge5 left, the
        // adorner stays active and listed once; with neither edge left, it is taken out of its
        // manager.
        EXPECT_EQ(adorner->isActive(), kept);
        EXPECT_EQ(std::ranges::count(manager().adorners(), owned), kept ? 1 : 0);
        EXPECT_EQ(adorner->size(), selectedAfter.size());
        EXPECT_EQ(scene(),
                  kept ? overlay("Selected", "Edge5", "depth 1, visible, color (0.05 0.35 0.8 1) opacity 1/0.4") : "");

        selections().selectionSet()->clear();
        EXPECT_THAT(manager().adorners(), IsEmpty());
        EXPECT_EQ(scene(), "");
        // The checks above do not stop the test when they fail, so an adorner that was left behind
        // is removed here and cannot disturb the next case.
        manager().removeAll();
    }
}

/// An adorner of another module that draws chains, and counts what it draws.
class ChainAdorner final : public SelectionAdorner<Components::ChainSelection, void*> {
public:
    static Ks::StrongRefCreator<ChainAdorner> make(AdornerMgr* manager) { return new ChainAdorner(manager); }

    // Applications less removals: the number of chains that have an adornment now.
    int drawn = 0;

protected:
    using SelectionAdorner::SelectionAdorner;

    void* onApplyAdornment(const Ks::StrongRef<Components::ChainSelection>& /*chain*/) override
    {
        ++drawn;
        return nullptr;
    }

    void onUnapplyAdornment(const Ks::StrongRef<Components::ChainSelection>& /*chain*/, void*& /*handle*/) override
    {
        --drawn;
    }
};

using ChainAdorners = ChainTest;

TEST_F(ChainAdorners, AChainThatChangedWhileHeldIsFoundByWhatItIsNow)
{
    openSketch(zigzag(7));
    const Ks::StrongRef<ChainAdorner> adorner = ChainAdorner::make(session().adornerManager());
    session().adornerManager()->add(adorner);
    const Chain shrinking = chainOfCurves({1, 2, 3, 4});
    const Chain others[] = {chainOfCurves({2}), chainOfCurves({6})};
    for (const Chain& chain : {shrinking, others[0], others[1]})
        adorner->add(chain.get());

    // Now between the others in order, though it was held before them.
    for (const int gone : {1, 2, 3})
        EXPECT_THAT(shrinking->removeSelection(curve(gone)), IsEmpty());
    // Another chain object with the one curve that `shrinking` has left. The held chain was filed
    // as 1 to 4, before {2}, and now belongs between {2} and {6}. A search that relied on the old
    // order would miss it and hold the equal chain as a fourth.
    const Chain equal = chainOfCurves({4});
    ASSERT_EQ(outline(shrinking), outline(equal));
    EXPECT_TRUE(adorner->contains(equal.get()));
    adorner->add(equal.get());
    EXPECT_EQ(adorner->size(), 3u);
    EXPECT_EQ(adorner->drawn, 3);

    // Removing by the equal chain takes out the shrunken one together with its adornment, so both
    // counts fall from 3 to 2 and the two other chains stay.
    adorner->remove(equal.get());
    EXPECT_FALSE(adorner->contains(shrinking.get()));
    EXPECT_EQ(adorner->size(), 2u);
    EXPECT_EQ(adorner->drawn, 2);
    session().adornerManager()->remove(adorner);
}

} // namespace
} // namespace Kv::Test

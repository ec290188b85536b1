// Gestures that reach the module where the others do not: rails that keep to a plane, panels with sets of their own,
// the show/hide command's check after it ran, an input registered outside the command, a bounded point placed outside
// its range, and the path sample on rails.

#include "Client/Components/Adorners/AdornedSelectionSessionFactory.h"
#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/ExtentCommandInput.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/AngleValueCommandInput.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Framework/RegisteredCmdInputs.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Scene/GlobalVisibilityOverride.h"
#include "Tests/OtherModule/OtherClasses.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Sweep/Catalogue.h"

#include <memory>

namespace Kv::Test {

using namespace Components;
using Other::Module;

namespace {

/// Rails of another module, which its handler chains; the handler's questions reach the module.
RailHandler& planeRails()
{
    // The static makes registration happen once per process, at the first call.
    // registerModuleRails makes and registers a new handler each time, so calling it directly from
    // several set-ups would pile handlers up in the chaining manager. Here each gesture with rails
    // shares the same one.
    static RailHandler* const handler = registerModuleRails();
    return *handler;
}

// The occurrence whose rails the gestures pick. layTrack overwrites it in each set-up and rail()
// dereferences it unchecked, so layTrack has to run before the first rail() of a gesture.
Ks::Comp::ComponentInstance* g_track = nullptr;

void layTrack(Sweep& t)
{
    // Called for its effect alone: the handler is registered before a command starts or a rail is
    // picked.
    planeRails();
    g_track = t.rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"),
                                              ZaGeMatrix3d().setToTranslation({0, 5, 0}));
}

// A pick of one rail of the track. The path comes from a selection looked up by the name the
// instance has now, not by the literal "Track", so it still fits if the instance was given another
// name. The number only qualifies the rail: rail(t, 1) and rail(t, 2) share one path and one
// handler and differ in nothing else.
Ks::StrongRef<Ks::Selection> rail(Sweep& t, Ks::Qualifier number)
{
    return Rail::make(t.selectionOf(Ks::ToHString(g_track->name()))->logicalPath(), number, &planeRails());
}

// Meant to be called inside the callback given to startWith, while the command's set is being
// filled. The key "Chains" is the one by which pickWithoutGrowing finds the input again and by
// which chainsHeld names it, so the three must change together.
ChainSelectionCommandInput& chainInput(Sweep& t, CommandInputSet& set)
{
    auto* chains = ChainSelectionCommandInput::make(&set, 1, t.info(L"Chains"), /*selectWholeChain=*/true);
    chains->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
    return *chains;
}

// Changes the settings of the input that chainInput made, overriding the whole-chain choice it was
// made with. It looks the input up in the active command and dereferences it unchecked, so
// startWith must have run first. Making it the target comes last, when the input is fully set.
void pickWithoutGrowing(Sweep& t)
{
    auto& chains = *t.find<ChainSelectionCommandInput>(L"Chains");
    chains.needChainBehavior(false);
    chains.needCommandLevelFiltering(true);
    chains.needValidationBeforeChainingEntries(true);
    t.target(L"Chains");
}

std::vector<Gesture> chainGestures()
{
    std::vector<Gesture> gestures;
    // The chain that takes the pick seeks its plane anew, and asks the handler for the curves of its rails.
    gestures.push_back({
        .name = "chains: a click that extends a run of rails in a plane",
        .setUp =
            [](Sweep& t) {
                t.openSketch(zigzag(7));
                layTrack(t);
                t.startWith([&t](CommandInputSet& set) { chainInput(t, set); });
                pickWithoutGrowing(t);
                auto& chains = *t.find<ChainSelectionCommandInput>(L"Chains");
                // The coplanar rule holds for the first rail only. It is switched off again before
                // set-up ends, so the run is begun under one rule and the click in play is the
                // first to be handled under the other.
                chains.needCoplanar(true);
                t.selections().click(rail(t, 1));
                chains.needCoplanar(false);
            },
        .play =
            [](Sweep& t) {
                t.selections().click(rail(t, 2));
                return std::string();
            },
        .result = chainsHeld,
    });
    // The search for another input that holds the chain asks each panel for its inputs, and the second may destroy
    // the set of the first while it is asked.
    for (const auto& [story, before, pick, offers] : {std::tuple{"makes a chain", std::vector<int>{}, 4, true},
                                                      std::tuple{"extends a chain", std::vector<int>{3}, 4, false}}) {
        // The loop yields two gestures that both click curve 4. With nothing picked before, the
        // click has to make a chain; with curve 3 picked in set-up, it extends the one that is
        // there. Only the first counts as offering its picks. The lambdas capture copies, because
        // they run long after the loop's tuples are gone.
        gestures.push_back({
            .name = std::string("chains: a click beside panels with sets of their own that ") + story,
            .setUp =
                [before](Sweep& t) {
                    t.openSketch(zigzag(7));
                    t.startWith([&t](CommandInputSet& set) {
                        chainInput(t, set);
                        Other::Panel::make(&set, 2, t.info(L"Panel1"), t.info(L"Inner1"));
                        Other::Panel::make(&set, 3, t.info(L"Panel2"), t.info(L"Inner2"));
                    });
                    pickWithoutGrowing(t);
                    for (const int number : before)
                        t.selections().click(t.curve(number));
                },
            .play =
                [pick](Sweep& t) {
                    t.selections().click(t.curve(pick));
                    return std::string();
                },
            .result = chainsHeld,
            .offers = offers,
        });
    }
    return gestures;
}

/// The display setting that keeps work points hidden, while a gesture needs it.
std::unique_ptr<Ks::Scene::GlobalVisibilityOverride> g_hidingWorkPoints;
// Plain pointers, filled in set-up and read by the result. The list is cleared at the start of
// each set-up, since the gesture may be played many times and would otherwise also report the
// points of earlier plays.
std::vector<Other::Toggled*> g_points;

std::vector<Gesture> showHideGestures()
{
    return {{
        .name = "show and hide: work points of the module that the display settings keep hidden",
        .setUp =
            [](Sweep& t) {
                g_points.clear();
                for (const wchar_t* name : {L"Toggled1", L"Toggled2"})
                    g_points.push_back(t.rootComponent().addChild<Other::Toggled>(Other::Toggled::makeWorkPoint(name)));
                // Kept in a global because the setting has to outlast set-up: it must be in force
                // while the command runs in play, and the result drops it.
                g_hidingWorkPoints = std::make_unique<Ks::Scene::GlobalVisibilityOverride>(
                    std::set<Ks::Scene::GlobalVisibilityOverride::Kind>{"WorkPoint"});
                t.startWith([&t](CommandInputSet& set) {
                    SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
                });
                t.target(L"Plain");
                // Both points are put into the selection first, as the command works on what is
                // selected. It is then run twice over the gesture: the run in set-up hides the
                // points, and the same command in play shows them again.
                t.selections().selectionSet()->batchChange({t.selectionOf("Toggled1"), t.selectionOf("Toggled2")}, {});
                t.run("KvClientComponents.VisibilityToggleCmd"); // hides them
                Module::get().present(t.session().alerts());
            },
        // Shown again, they stay hidden under the setting, which the command warns of after it ran.
        .play = [](Sweep&) { return Sweep::answerOf("KvClientComponents.VisibilityToggleCmd"); },
        .result =
            [](Sweep& t) {
                // The text is taken before the override is dropped, so that it describes the
                // points as the gesture left them; dropping it afterwards keeps the setting from
                // reaching the next gesture.
                const std::string text = visibilityOf(t, g_points);
                g_hidingWorkPoints.reset();
                return text;
            },
    }};
}

/// An input that transcripts name although it is in no command's set, which outlives the command.
std::unique_ptr<CommandInputSet> g_elsewhere;

std::vector<Gesture> registeredGestures()
{
    return {{
        .name = "values: two integers typed for a registered input",
        .setUp =
            [](Sweep& t) {
                // The set belongs to no command, so the global is what keeps it and its input
                // alive. Ending the command started below does not destroy them.
                g_elsewhere = CommandInputSet::make(/*command=*/nullptr);
                auto* ints = RangeCommandIntInput::make(g_elsewhere.get(), 1, t.info(L"Registered"));
                RegisteredCmdInputs::add(*ints);
                t.startWith([&t](CommandInputSet& set) {
                    SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
                });
                // The module is given the input directly. A lookup by key through find() searches
                // only the active command's set, which holds "Plain" but not "Registered".
                Module::get().target(ints);
            },
        .play = [](Sweep&) { return Sweep::answerOf("Commands.SetIntValues Registered 3 4"); },
        .result =
            [](Sweep&) {
                // The input is looked up by name again instead of being remembered from set-up, so
                // no stale pointer is read if it went away during play. A lookup that gives null,
                // or an input of another type, answers "gone"; with both typed values taken the
                // answer is "3 4".
                auto* ints = dynamic_cast<RangeCommandIntInput*>(RegisteredCmdInputs::cmdInput(L"Registered"));
                const std::string values =
                    ints ? std::to_string(ints->value(0)) + " " + std::to_string(ints->value(1)) : "gone";
                // The input goes before the platform's listeners do, at the end of the process.
                g_elsewhere.reset();
                // The values were copied into the string before the reset above, which destroys
                // the input they came from.
                return values;
            },
    }};
}

std::string pointState(Sweep& t)
{
    auto* point = t.find<PointOnPathCommandInput>(L"Point");
    if (!point)
        return "gone";
    const ZaGePoint3d at = point->getCurrentPointPosition();
    return std::to_string(point->value()) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
           std::to_string(at.z);
}

std::vector<Gesture> pointGestures()
{
    // Placed at the start of the corner, which is out of its range: the range takes it to 0.2.
    return {{
        .name = "points: a drag past its bound of a bounded point placed outside its range",
        .setUp =
            [](Sweep& t) {
                // Shared, because the hook stored in t.place captures it and is called after
                // set-up has returned.
                auto placement = std::make_shared<PointOnPathManipulatorPlacementData>();
                placement->setCurveChain(corner());
                placement->setIntialPositionParameterValue(0.0);
                placement->markAnswered();
                // Set before startWith, so that the answer is there when the new input asks for
                // its placement. The hook may be called with records of other kinds; the cast lets
                // those pass untouched, and only a point's record is overwritten as a whole.
                t.place = [placement](CommandInputBase&, ManipulatorPlacementData& record) {
                    if (auto* point = dynamic_cast<PointOnPathManipulatorPlacementData*>(&record))
                        *point = *placement;
                };
                t.startWith([&t](CommandInputSet& set) {
                    auto* point = BoundedPointOnPathCommandInput::make(&set, 1, t.info(L"Point"), nullptr,
                                                                       PointOnPathCommandInput::ImageType::Default, 0u);
                    if (point) {
                        // The range 0.2 to 0.8 leaves out the 0.0 that the placement gives, which
                        // is what puts the point outside its range from the start.
                        point->setMinimumParameterValue(0.2);
                        point->setMaximumParameterValue(0.8);
                    }
                });
                t.target(L"Point");
            },
        .play =
            [](Sweep& t) {
                auto* point = t.find<PointOnPathCommandInput>(L"Point");
                // Without the input or a dragger for it there is nothing to drag. The empty answer
                // is the same as after a full drag, so the difference shows only in pointState.
                if (!point || !Samples::PathHandleDragger::of(*point))
                    return std::string();
                // The module may act during any step of the drag, and the handle may be destroyed
                // by it. The watch does not keep the handle alive; it is asked before each further
                // step, so that neither the handle nor the input behind it is touched once the
                // handle is gone.
                const Ks::Lifetime::Watch handle = point->getPointOnPathManipulator()->watch();
                Samples::PathHandleDragger::of(*point)->beginDrag();
                if (!handle.expired())
                    Samples::PathHandleDragger::of(*point)->dragTo({10.5, 9, 0});
                if (!handle.expired())
                    Samples::PathHandleDragger::of(*point)->endDrag();
                return std::string();
            },
        .result = pointState,
        .placedAnew = true,
    }};
}

/// The sample's extent inputs after they reached an object, which only the library holds and the module watches:
/// whoever lets go of it last runs the module's code at its deletion.
std::vector<Gesture> objectGestures()
{
    // Builds one gesture from transcript lines: `before` is run in set-up, `played` is the
    // gesture, `key` names the input whose object is watched, and `shown` is the line whose answer
    // is the result. An empty `shown` gives an empty result. The lambdas hold copies, as they
    // outlive this call.
    const auto watched = [](std::string name, std::vector<std::string> before, std::string played, std::wstring key,
                            std::string shown) {
        return Gesture{
            .name = std::move(name),
            .setUp =
                [before, key](Sweep& t) {
                    for (const std::string& line : before)
                        t.run(line);
                    t.target(key);
                    CommandInputBase* input = t.find(key);
                    // This reference ends with set-up. During play it therefore does not keep the
                    // object alive, and the last release can fall within the gesture.
                    Ks::StrongRef<Ks::Selection> object;
                    // The key may name either kind of input, and the two are separate template
                    // instances, so each is tried in turn. At most one cast succeeds; if neither
                    // does, or the key finds nothing, the object stays null.
                    if (auto* distance =
                            dynamic_cast<ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance>*>(
                                input))
                        object = distance->toSelection();
                    if (auto* angle =
                            dynamic_cast<ExtentCommandInput<AngleValueCommandInput, RevolveExtentType::Angle>*>(input))
                        object = angle->toSelection();
                    Module::get().watch(object.get());
                },
            .play = [played](Sweep&) { return Sweep::answerOf(played); },
            .result = [shown](Sweep&) { return shown.empty() ? std::string() : Sweep::answerOf(shown); },
        };
    };
    const std::string extrude = "Sample.Start Extrude";
    // Used both as a set-up line and, in the second gesture, as the played line: there the input
    // already reaches this very face when it is told to reach it again.
    const std::string toFace = "Commands.SetInferSelection1 Distance Body1/Face3 20,15,10";
    const std::string revolve = "Sample.Start Revolve";
    const std::string revolveToFace = "Commands.SetInferSelection Body1/Face3 20,15,10";
    // The two gestures that play "Sample.End" pass no line to show, so their result is the empty
    // string; the others ask the sample for the input that was changed.
    return {
        watched("extrude: a typed distance after a face that the module watches", {extrude, toFace},
                "Commands.SetDouble Distance 25", L"Distance", "Sample.Show Distance"),
        watched("extrude: the face that the module watches reached anew", {extrude, toFace}, toFace, L"Distance",
                "Sample.Show Distance"),
        watched("extrude: its end while it reaches a face that the module watches", {extrude, toFace}, "Sample.End",
                L"Distance", ""),
        watched("revolve: a typed angle after a face that the module watches", {revolve, revolveToFace},
                "Commands.SetDouble Angle 1.5", L"Angle", "Sample.Show Angle"),
        watched("revolve: its end while it reaches a face that the module watches", {revolve, revolveToFace},
                "Sample.End", L"Angle", ""),
    };
}

/// The module's body preview, with a preview body of its own, beside an occurrence, into which a hook may move it.
std::vector<Gesture> previewGestures()
{
    return {{
        .name = "previews: the module's body preview with a body of its own shown beside an occurrence",
        .setUp =
            [](Sweep& t) {
                t.rootComponent().addOccurrence(Ks::Comp::Component::make(L"Arm"), ZaGeMatrix3d());
                // Static, so one body serves every play and lives until the process ends. The
                // preview is given only a plain pointer to it, and must not outlive it.
                static const std::shared_ptr<BODY> box = prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0);
                // The reference that make returns lasts only to the end of this statement. After
                // it, play reaches the preview through what the module keeps.
                Module::get().keep(Other::Previewing::make(box.get(), /*ownBody=*/true).get());
            },
        .play =
            [](Sweep& t) {
                t.session().adornerManager()->add(Module::get().kept());
                return std::string();
            },
        .atHooks = true,
    }};
}

/// The sessions of the selected and highlighted edges of another module, whose shared adorners are the module's.
void adornEdgesOfTheModule()
{
    // Only the construction matters; the pointer is not used again. Being static, the factory is
    // made at the first call and never deleted, so both gestures and their repeated plays share a
    // single one.
    static const auto* factory = new AdornedSelectionSessionFactory<Ks::BREP::EdgeSelection, Other::EdgeAdorning>(
        Ks::UniqueString::find("OtherSelectedEdges", /*create=*/true),
        Ks::UniqueString::find("OtherHighlightedEdges", /*create=*/true),
        Ks::UniqueString::find("OtherSelectedAndHighlightedEdges", /*create=*/true));
    (void)factory;
}

std::vector<Gesture> sessionGestures()
{
    return {
        {.name = "adorners: the module's shared edge adorners, as a click selects",
         .setUp = [](Sweep&) { adornEdgesOfTheModule(); },
         .play =
             [](Sweep& t) {
                 t.click("Body1/Edge2");
                 return std::string();
             },
         .atHooks = true},
        {.name = "adorners: the module's shared edge adorners, as a click unselects",
         .setUp =
             [](Sweep& t) {
                 // The factory comes before the first click, so that the edge is already adorned
                 // by the module when the click in play unselects it.
                 adornEdgesOfTheModule();
                 t.click("Body1/Edge2");
             },
         .play =
             [](Sweep& t) {
                 t.click("Body1/Edge2");
                 return std::string();
             },
         .atHooks = true},
    };
}

/// The module's edge adorner shown with Body1's second and third edges, drawn anew from outside its own steps.
std::vector<Gesture> redrawGestures()
{
    return {
        {.name = "adorners: the module's Edge adorner reactivated while shown",
         .setUp =
             [](Sweep& t) {
                 const Ks::StrongRef<Other::EdgeAdorning> adorner =
                     Other::EdgeAdorning::make(t.session().adornerManager(), "Edge");
                 adorner->adornmentStyle(Other::EdgeAdorning::kSelected);
                 for (const char* path : {"Body1/Edge2", "Body1/Edge3"}) {
                     // This reference ends with each turn of the loop, so the selection is handed
                     // to the module to hold before the adorner is given its plain pointer.
                     const auto held = Ks::interfaceCast<Ks::BREP::EdgeSelection>(t.selectionOf(path));
                     Module::get().hold(held.get());
                     adorner->add(held.get());
                 }
                 // Shown only once its style and both edges are set, so that the reactivation in
                 // play redraws a complete adorner.
                 t.session().adornerManager()->add(adorner);
                 Module::get().keep(adorner.get());
             },
         .play =
             [](Sweep&) {
                 // The reference in the condition keeps the adorner alive throughout reactivate(),
                 // even if the module lets go of it meanwhile. If nothing is kept any more, the
                 // gesture does nothing.
                 if (const Ks::StrongRef<Adorner> kept = Module::get().kept())
                     kept->reactivate();
                 return std::string();
             },
         .atHooks = true},
        // The sample's extrude, whose handle is asked to show another distance, as its companions hear.
        {.name = "extrude: its handle shown at another distance",
         .setUp =
             [](Sweep& t) {
                 t.run("Sample.Start Extrude");
                 t.target(L"Distance");
             },
         .play =
             [](Sweep& t) {
                 // The new distance goes straight to the handle, not through a typed line as in
                 // the gestures of objectGestures. The result then asks the sample what the input
                 // shows. An input that is gone is skipped.
                 if (auto* distance = t.find<ExtrudeDistanceCommandInput>(L"Distance"))
                     distance->updateDistanceManipulator(25.0);
                 return std::string();
             },
         .result = [](Sweep&) { return Sweep::answerOf("Sample.Show Distance"); }},
    };
}

/// The path sample on a rail of the track, whose curve the module's handler gives.
std::vector<Gesture> pathGestures()
{
    // Shared by both gestures. The order counts: the track must exist before rail() can name it,
    // and the sample must be running, with "Path" the target, before the click that gives it the
    // rail.
    const auto onARail = [](Sweep& t) {
        layTrack(t);
        t.run("Sample.Start Path");
        t.target(L"Path");
        t.selections().click(rail(t, 2));
    };
    // Both gestures end by showing the position. After the report this tells whether merely asking
    // disturbed it; after the typed 0.5 it tells what became of that value.
    return {
        {.name = "path: the report of a chain of rails",
         .setUp = onARail,
         .play = [](Sweep&) { return Sweep::answerOf("Sample.Show Path"); },
         .result = [](Sweep&) { return Sweep::answerOf("Sample.Show Position"); }},
        {.name = "path: a typed position on a chain of rails",
         .setUp = onARail,
         .play = [](Sweep&) { return Sweep::answerOf("Commands.SetDouble Position 0.5"); },
         .result = [](Sweep&) { return Sweep::answerOf("Sample.Show Position"); }},
    };
}

} // namespace

// Only builds the gestures. Each call makes new ones, and no scene is set up until a gesture's own
// functions are run.
std::vector<Gesture> furtherGestures()
{
    std::vector<Gesture> all;
    // The groups are taken by value on purpose: the elements of the braced list are const, and
    // moving out of a const group would copy each gesture with its strings and functions. The
    // order of the calls here is the order of the gestures in the result.
    for (auto group : {chainGestures(), showHideGestures(), registeredGestures(), pointGestures(), objectGestures(),
                       previewGestures(), sessionGestures(), redrawGestures(), pathGestures()})
        std::ranges::move(group, std::back_inserter(all));
    return all;
}

} // namespace Kv::Test

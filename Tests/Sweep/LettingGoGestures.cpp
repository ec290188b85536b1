// Gestures that let go of what the module alone watches or holds: the object that an extent reaches, dragged, reset
// or replaced; the selections that show/hide walks after it ran; the parts that a shared adorner of the session
// holds while it draws them anew; and a task of the module's that waits for the application to be idle.

#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Scene/GlobalVisibilityOverride.h"
#include "Samples/ExtentDrags.h"
#include "Tests/OtherModule/OtherClasses.h"
#include "Tests/OtherModule/OtherLoft.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Sweep/Catalogue.h"

#include <memory>
#include <sstream>

namespace Kv::Test {

using namespace Components;
using Other::Module;

namespace {

/// A selection of the part at this path, hit at `point`, as a drag over it gives.
Ks::StrongRef<Ks::LogicalSelection> hit(Sweep& t, const std::string& path, const ZaGePoint3d& point)
{
    const auto selection = t.selectionOf(path);
    selection->hitInfo(point, selection->logicalPath().occurrenceTransform(),
                       Ks::LogicalSelection::EHitInfoType::Selection);
    return selection;
}

/// The sample's extent input, its handle and the drag that the sample relays to the handle.
template <class Input, class Handle, class Drag>
struct Extent {
    Input* input = nullptr;
    Handle* handle = nullptr;
    Drag* drag = nullptr;

    static Extent of(Sweep& t, const std::wstring& key)
    {
        Extent found;
        found.input = t.find<Input>(key);
        found.handle = found.input ? found.input->template findManipulator<Handle>() : nullptr;
        found.drag = found.handle ? found.handle->template findCompanion<Drag>() : nullptr;
        return found;
    }
};

using Extrusion = Extent<ExtrudeDistanceCommandInput, ExtrudeDistancemanipulator, Samples::ExtrudeDrag>;
using Revolution = Extent<RevolveAngleCommandInput, RevolveAngleManipulator, Samples::RevolveDrag>;

/// Where the extent and its handle hold the object, which the module watches and no one else holds.
enum class Held { ByBoth, ByTheInput, ByTheHandle };

template <class Parts>
Gesture letGo(std::string name, std::string start, std::wstring key, std::string show, std::string path,
              ZaGePoint3d point, Held held, double offTheObject, std::function<void(Sweep&, Parts&)> step)
{
    return {
        .name = std::move(name),
        .setUp =
            [start, key, path, point, held, offTheObject](Sweep& t) {
                t.run(start);
                t.target(key);
                Parts parts = Parts::of(t, key);
                if (!parts.drag)
                    return;
                const Ks::StrongRef<Ks::LogicalSelection> object = hit(t, path, point);
                Module::get().watch(object.get());
                if (held == Held::ByTheHandle) {
                    parts.handle->inferedSelection(object);
                    return;
                }
                parts.drag->snapTo(object);
                if (held == Held::ByTheInput)
                    parts.drag->moveTo(offTheObject); // the handle lets go of it, the input keeps it
            },
        .play =
            [key, step](Sweep& t) {
                Parts parts = Parts::of(t, key);
                if (!parts.drag)
                    return std::string("no drag");
                step(t, parts);
                return std::string();
            },
        .result = [show](Sweep&) { return Sweep::answerOf(show); },
    };
}

std::vector<Gesture> extentGestures()
{
    const std::string extrude = "Sample.Start Extrude";
    const std::string revolve = "Sample.Start Revolve";
    const std::string distance = "Sample.Show Distance";
    const std::string angle = "Sample.Show Angle";
    const ZaGePoint3d onThePlane{3, 4, 15};
    const ZaGePoint3d onTheFace{20, 15, 10};
    const auto extrusion = [&](std::string story, Held held, std::function<void(Sweep&, Extrusion&)> step) {
        return letGo<Extrusion>("extrude: " + story, extrude, L"Distance", distance, "WorkPlane1", onThePlane, held,
                                7.0, std::move(step));
    };
    const auto revolution = [&](std::string story, Held held, std::function<void(Sweep&, Revolution&)> step) {
        return letGo<Revolution>("revolve: " + story, revolve, L"Angle", angle, "Body1/Face3", onTheFace, held, 1.0,
                                 std::move(step));
    };
    return {
        extrusion("a drag from an object that the module watches onto another", Held::ByBoth,
                  [](Sweep& t, Extrusion& parts) {
                      parts.drag->snapTo(hit(t, "Body2/Face1", {70, 4, 0.1}));
                  }),
        extrusion("All chosen over an object that the module watches", Held::ByBoth,
                  [](Sweep&, Extrusion& parts) { parts.drag->choose(ExtrudeExtentType::All); }),
        extrusion("an object that the module watches reset", Held::ByBoth,
                  [](Sweep&, Extrusion& parts) { parts.input->resetToSelection(); }),
        extrusion("an object that the module watches reset, which the input alone holds", Held::ByTheInput,
                  [](Sweep&, Extrusion& parts) { parts.input->resetToSelection(); }),
        extrusion("another object replayed over one that the module watches", Held::ByBoth,
                  [](Sweep& t, Extrusion& parts) {
                      parts.input->setInferenceSelectionFromTranscript(t.selectionOf("Body1/Face1"));
                  }),
        extrusion("another object replayed over one that the module watches, which the handle alone holds",
                  Held::ByTheHandle,
                  [](Sweep& t, Extrusion& parts) {
                      parts.input->setInferenceSelectionFromTranscript(t.selectionOf("Body1/Face1"));
                  }),
        revolution("Full chosen over an object that the module watches", Held::ByBoth,
                   [](Sweep&, Revolution& parts) { parts.drag->choose(RevolveExtentType::Full); }),
        revolution("an object that the module watches reset, which the input alone holds", Held::ByTheInput,
                   [](Sweep&, Revolution& parts) { parts.input->resetToSelection(); }),
        revolution("a drag off an object that the module watches, which the handle alone holds", Held::ByTheHandle,
                   [](Sweep&, Revolution& parts) { parts.drag->moveTo(1.0); }),
    };
}

/// The display setting that keeps work points hidden, while a gesture needs it.
std::unique_ptr<Ks::Scene::GlobalVisibilityOverride> g_hidingWorkPoints;
std::vector<Other::Toggled*> g_points;

/// Work points of the module, the first shown and the second hidden, which only the command's input and the
/// selection hold: once toggled, the first stays hidden and the second is shown but kept hidden by the setting, so
/// that the check after the command ran asks both.
std::vector<Gesture> showHideGestures()
{
    return {{
        .name = "show and hide: the check after it ran of selections that the command alone holds",
        .setUp =
            [](Sweep& t) {
                g_points.clear();
                for (const wchar_t* name : {L"Toggled1", L"Toggled2"})
                    g_points.push_back(t.rootComponent().addChild<Other::Toggled>(Other::Toggled::makeWorkPoint(name)));
                g_points[1]->setVisible(t.selectionOf("Toggled2")->logicalPath(), false);
                g_hidingWorkPoints = std::make_unique<Ks::Scene::GlobalVisibilityOverride>(
                    std::set<Ks::Scene::GlobalVisibilityOverride::Kind>{"WorkPoint"});
                t.startWith([&t](CommandInputSet& set) {
                    SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
                });
                t.target(L"Plain");
                for (const char* path : {"Toggled1", "Toggled2"})
                    t.click(path);
                Module::get().present(t.session().alerts());
            },
        .play = [](Sweep&) { return Sweep::answerOf("KvClientComponents.VisibilityToggleCmd"); },
        .result =
            [](Sweep& t) {
                const std::string text = visibilityOf(t, g_points);
                g_hidingWorkPoints.reset();
                return text;
            },
    }};
}

/// The module's edge adorner as the session's adorner of the selected edges, which holds the selected Body1/Edge2 and
/// Body1/Edge5 and draws them anew; the command's input selects them.
std::vector<Gesture> sharedAdornerGestures()
{
    const auto gesture = [](std::vector<const char*> selected) {
        return Gesture{
            .name = "adorners: the module's adorner of the selected edges drawn anew while it holds two",
            .setUp =
                [selected](Sweep& t) {
                    const Ks::StrongRef<Other::EdgeAdorning> adorner =
                        Other::EdgeAdorning::make(t.session().adornerManager(), "Edge");
                    adorner->adornmentStyle(Other::EdgeAdorning::kSelected);
                    adorner->id(Ks::UniqueString::find("SelectedEdges", /*create=*/true));
                    t.session().adornerManager()->add(adorner);
                    Module::get().keep(adorner.get());
                    t.startWith([&t](CommandInputSet& set) {
                        SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
                    });
                    t.target(L"Plain");
                    for (const char* path : selected)
                        t.click(path);
                },
            .play =
                [](Sweep&) {
                    if (const Ks::StrongRef<Adorner> kept = Module::get().kept())
                        kept->reactivate();
                    return std::string();
                },
            .atHooks = true,
        };
    };
    return {gesture({"Body1/Edge2", "Body1/Edge5"})};
}

/// A task of the module's, waiting for the application to be idle, which a line of selections lets run first.
std::vector<Gesture> taskGestures()
{
    const auto waiting = [](Sweep& t) {
        t.startWith([&t](CommandInputSet& set) {
            SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
        });
        t.target(L"Plain");
        Ks::Application::get()->pendingTasks().add([] { Module::get().call("pending task", "a task run when idle"); });
    };
    const auto held = [](Sweep& t) {
        auto* plain = t.find<SelectionCommandInput>(L"Plain");
        return plain ? std::to_string(plain->value().selections().size()) : std::string("gone");
    };
    // Where the task leaves the input no longer enabled, the line applies nothing of its list and answers 0.
    return {{
        .name = "tasks: a task of the module's pending as a line sets the selections",
        .setUp = waiting,
        .play = [](Sweep&) { return Sweep::answerOf("Commands.SetSelections Plain Body1/Edge3 0,0,0"); },
        .result = held,
        .offers = true,
        .playLeft = [](Sweep&) { return std::string("0:"); },
        .takenFrom = "listener: selected",
    }};
}

/// A loft from a circle over a slot to a point, hosted by the module's handler of its profiles, whose params of each
/// profile's points the gesture may change.
struct Loft {
    std::vector<CurveChain> profiles;
    std::vector<std::vector<double>> params{{0.1, 0.3, 0.6, 0.9}, {0.2, 0.4, 0.7, 0.0}, {0.0, 0.0, 0.0, 0.0}};

    Loft()
    {
        const auto arc = [](double x, double fromY) {
            return std::make_shared<ZaGeCircArc3d>(ZaGePoint3d(x, 0, 20), ZaGeVector3d::kZAxis,
                                                   ZaGePoint3d(x, fromY, 20), ZaGePoint3d(x, -fromY, 20));
        };
        const CurveChain slot{linesThrough({{-10, -5, 20}, {10, -5, 20}})[0], arc(10, -5),
                              linesThrough({{10, 5, 20}, {-10, 5, 20}})[0], arc(-10, 5)};
        profiles = {circle(), slot, linesThrough({{1, 2, 40}, {1, 2, 40}})};
    }

    /// The record of the first `count` profiles.
    LoftPOPManipulatorPlacementData record(std::size_t count) const
    {
        LoftPOPManipulatorPlacementData placement;
        placement.markAnswered();
        placement.profileCurveChains.assign(profiles.begin(), profiles.begin() + static_cast<long>(count));
        for (std::size_t k = 0; k < params[0].size(); ++k) {
            for (std::size_t profile = 0; profile < count; ++profile) {
                ZaGePoint3d point;
                CurveChainUtil::getPositionFromParamValue(profiles[profile], params[profile][k], point);
                placement.allMappedPoints.push_back(point);
            }
        }
        return placement;
    }
};

void feed(Components::LoftProfilesHandler& handler, const LoftPOPManipulatorPlacementData& record)
{
    handler.setPointProfileIndices({2});
    handler.setProfileIndicesDoNotNeedManipulators({});
    handler.setPlacementData(record);
}

/// The handler's value, its mapped points and the keys of its profiles' inputs.
std::string loftState(Sweep& t)
{
    auto* handler = t.find<Components::LoftProfilesHandler>(L"Mapping");
    if (!handler)
        return "gone";
    // Disabled, it has forgotten its profiles and points, as its command expects.
    if (!handler->enabled())
        return "disabled";
    std::vector<CommandInputBase*> children;
    handler->childCommandInputs(children, /*visibleOnly=*/false);
    // Enabled again by another than its command, it has no profiles until the command sets them anew.
    if (children.empty())
        return "enabled without profiles";
    std::ostringstream text;
    text << handler->value() << ":";
    for (const ZaGePoint3d& point : handler->getLoftPOPOutputData())
        text << " (" << point.x << " " << point.y << " " << point.z << ")";
    for (const CommandInputBase* child : children)
        text << " " << Ks::ToHString(child->key());
    return text.str();
}

std::vector<Gesture> loftGestures()
{
    const auto start = [](Sweep& t, std::size_t count) {
        const Loft loft;
        t.startWith([&t, &loft, count](CommandInputSet& set) {
            if (auto* handler = Other::Lofting::make(&set, 1, t.info(L"Mapping")))
                feed(*handler, loft.record(count));
        });
        t.target(L"Mapping");
    };
    // Disabled, the handler forgets its profiles, and enabled again it has none until the command sets them anew: where
    // the module disabled it, the result may be that of the gesture on a handler disabled from the start, and where it
    // also enabled it again, that of a handler enabled again.
    return {
        // The circle's first point moved, so that its profile's input is made anew beside the new profile's.
        {.name = "loft: the module's handler given one more profile, and another's point moved",
         .setUp = [start](Sweep& t) { start(t, 2); },
         .play =
             [](Sweep& t) {
                 auto* handler = t.find<Components::LoftProfilesHandler>(L"Mapping");
                 if (!handler)
                     return std::string("gone");
                 Loft loft;
                 loft.params[0][0] = 0.15;
                 handler->setPlacementData(loft.record(3));
                 handler->addSingleLoftProfile();
                 return std::string();
             },
         .result = loftState,
         .offers = true,
         .placedAnew = true},
        // Its point's value reaches the mapping and the module's hook. The handler that the module disabled meanwhile
        // forgets the point with the rest, so that the line's answer is the result.
        {.name = "loft: a typed point of the module's handler",
         .setUp = [start](Sweep& t) { start(t, 3); },
         .play = [](Sweep&) { return Sweep::answerOf("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.375"); }},
    };
}

} // namespace

std::vector<Gesture> lettingGoGestures()
{
    std::vector<Gesture> all;
    for (auto group : {extentGestures(), showHideGestures(), sharedAdornerGestures(), taskGestures(), loftGestures()})
        std::ranges::move(group, std::back_inserter(all));
    return all;
}

} // namespace Kv::Test

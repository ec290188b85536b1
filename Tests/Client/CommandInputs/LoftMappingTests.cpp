/*
 * Exercises the loft mapping end to end: points on several profile curves, joined across the
 * profiles by preview lines, that a user drags, types, double-clicks or replays from a transcript.
 * The fixture describes a loft in `profiles` and `params`, turns it into one flat list in
 * `placement`, and starts a command whose mapping input takes that record. Gestures then go
 * through the point inputs or their handles, and the tests compare the flat output list, the
 * change counter and the drawn lines with what `params` predicts. Many tests also let a listener
 * or a companion creator disable, end or rebuild inputs in mid-gesture.
 */
#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilesHandler.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"
#include "Platform/Core/ScopedValue.h"
#include "Platform/Core/Strings.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CurvePreview.h"
#include "Platform/Framework/PointPreview.h"
#include "Platform/Geometry/PointText.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Support/TakingInputsAway.h"

#include <random>
#include <set>

namespace Kv::Components {
namespace {

using namespace Test;
using testing::HasSubstr;
using testing::IsEmpty;

// The two ways to host the same mapping: `Handle` is a LoftPointOnPathCommandInput that asks the
// command for its data through a placement query, `Handler` is a LoftProfilesHandler that the test
// feeds directly.
enum class Host { Handle, Handler };
// Unscoped on purpose of use: the values index `profiles`, `params` and the children of the
// mapping directly, so their order must match the order of those lists.
enum Profile : std::size_t { kCircle, kSlot, kApex };

/// The params of each profile's points.
using Params = std::vector<std::vector<double>>;

constexpr Ks::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr Ks::Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);
constexpr ZaGePoint3d kApexPoint(1, 2, 40);

// A closed chain of four pieces at height 20. Each piece starts where the one before it ends, and
// the last arc comes back to (-10, -5). Removing the last piece therefore gives an open profile.
CurveChain slot()
{
    const auto arc = [](double x, double fromY) {
        // The arc runs from `fromY` to `-fromY` around the Z axis, so `arc(10, -5)` goes from (10,
        // -5) to (10, 5) and `arc(-10, 5)` from (-10, 5) to (-10, -5). The sign of `fromY` keeps
        // both in the direction of the chain.
        return std::make_shared<ZaGeCircArc3d>(ZaGePoint3d(x, 0, 20), ZaGeVector3d::kZAxis, ZaGePoint3d(x, fromY, 20),
                                               ZaGePoint3d(x, -fromY, 20));
    };
    return {linesThrough({{-10, -5, 20}, {10, -5, 20}})[0], arc(10, -5), linesThrough({{10, 5, 20}, {-10, 5, 20}})[0],
            arc(-10, 5)};
}

// Matches a list point by point, so the count and the order must agree as well as the positions.
// An empty `expected` matches an empty list alone.
auto AreNear(const Points& expected)
{
    std::vector<testing::Matcher<ZaGePoint3d>> matchers;
    for (const ZaGePoint3d& point : expected)
        matchers.emplace_back(IsNear(point));
    return testing::ElementsAreArray(matchers);
}

/// A loft from a circle over a slot to a point. The last point of the slot lies at its start.
class LoftTest : public SessionTest {
protected:
    // Marked once here, because the `place` callback hands out this whole record as the answer to
    // a placement query.
    LoftTest() { placement.markAnswered(); }
    // The callbacks given to the command hold `this` and use members of the fixture. The command
    // has to end in this body, before those members are destroyed.
    ~LoftTest() override { endCommand(); }

    ZaGePoint3d pointAt(std::size_t profile, double param) const
    {
        ZaGePoint3d point;
        CurveChainUtil::getPositionFromParamValue(profiles[profile], param, point);
        return point;
    }

    /// The flat list for `params`.
    Points points() const
    {
        // The list is interleaved by point number, not by profile: with three full profiles, point
        // k of profile p is at k * 3 + p. Point 3 of the circle is thus entry 9, and the point
        // after the apex's first one, entry 3, is the circle's second.
        Points flat;
        // The first profile sets the number of rows, so it must have at least as many points as
        // the others. `params` may have more rows than `profiles`; the surplus ones are ignored.
        for (std::size_t k = 0; k < params[0].size(); ++k) {
            for (std::size_t profile = 0; profile < profiles.size(); ++profile) {
                // A profile that is short of points is skipped in that row. With three apex points
                // instead of four the list has 11 entries, and its last row holds the circle and
                // the slot.
                if (k < params[profile].size())
                    flat.push_back(pointAt(profile, params[profile][k]));
            }
        }
        return flat;
    }

    // Takes a snapshot: a later change to `profiles` or `params` does not reach `placement` until
    // this is called again. Tests rely on that when they move a point in `params` after the start
    // to state what they expect.
    void describeLoft()
    {
        placement.profileCurveChains = profiles;
        placement.allMappedPoints = points();
    }

    // A template because the two hosts are given their indices through setters of the same names
    // on different classes. The apex index is passed even in tests that start with two profiles
    // and add the apex later.
    template <class Input>
    void giveIndicesTo(Input& mapping)
    {
        mapping.setPointProfileIndices({kApex});
        mapping.setProfileIndicesDoNotNeedManipulators(profilesWithoutHandles);
    }

    // Gives the handler everything it needs to make its profiles. A handler that was disabled has
    // to be fed again before it is enabled, since disabling empties it.
    void feed(LoftProfilesHandler& mapping)
    {
        giveIndicesTo(mapping);
        mapping.setPlacementData(placement);
    }

    // Starts a command with one input, "Mapping". It does not call `describeLoft`, so a test may
    // alter `placement` between the two calls and the change survives.
    void startWith(Host host)
    {
        startCommand({
            .createInputs =
                [=, this](CommandInputSet& set) {
                    if (host == Host::Handle)
                        LoftPointOnPathCommandInput::make(&set, 1, info(L"Mapping"));
                    else
                        feed(*LoftProfilesHandler::make(&set, 1, info(L"Mapping")));
                },
            .place =
                [this](CommandInputBase& asking, ManipulatorPlacementData& record) {
                    // The handle host gets its indices here, as late as the placement query
                    // itself. The handler got its own in `createInputs` and does not depend on
                    // this callback.
                    giveIndicesTo(dynamic_cast<LoftPointOnPathCommandInput&>(asking));
                    // The cast is to a reference, so a query with another kind of record throws
                    // instead of being answered with the wrong data.
                    dynamic_cast<LoftPOPManipulatorPlacementData&>(record) = placement;
                },
            .hear =
                [this](CommandInputEvent& event) {
                    // The cast yields a bool, so this adds one for an end event and zero for any
                    // other.
                    dragEnds += Ks::isA<LoftPointOnPathChangeEndEvent>(&event);
                    // `onChange` runs for value changes and `onEvent` for every event that reaches
                    // the command, in this order. Either may be empty. Tests use them to act from
                    // within the announcement, for example to end the command.
                    if (onChange && CommandInputValueChangeEvent::changedInput(&event))
                        onChange();
                    if (onEvent)
                        onEvent(event);
                },
        });
    }

    CommandInput<double>& mapping() { return input<CommandInput<double>>(L"Mapping"); }

    // Reads the flat list from whichever host is running, so that a test body need not know which
    // one it has.
    Points output()
    {
        const auto* handler = Ks::interfaceCast<LoftProfilesHandler>(&mapping());
        return handler ? handler->getLoftPOPOutputData()
                       : input<LoftPointOnPathCommandInput>(L"Mapping").getLoftPOPOutputData();
    }

    static std::vector<CommandInputBase*> childrenOf(CommandInputBase& parent)
    {
        std::vector<CommandInputBase*> children;
        // Inputs hidden from the dialog have to be included: the point inputs are not shown there.
        parent.childCommandInputs(children, /*visibleOnly=*/false);
        return children;
    }

    // Finds a point by its key, profile number first: the slot's third point is
    // `LOFT_BOUNDED_POP_INPUT_1_2`. The lookup is made anew on each call, which matters because
    // disabling and enabling replaces these inputs, and a kept reference could outlive its input.
    BoundedPointOnPathCommandInput& point(std::size_t profile, std::size_t k)
    {
        return input<BoundedPointOnPathCommandInput>(L"LOFT_BOUNDED_POP_INPUT_" + std::to_wstring(profile) + L'_' +
                                                     std::to_wstring(k));
    }

    Samples::PathHandleDragger& mouse(std::size_t profile, std::size_t k)
    {
        return *Samples::PathHandleDragger::of(point(profile, k));
    }

    /// One whole drag, by way of these params.
    void drag(std::size_t profile, std::size_t k, const std::vector<double>& way)
    {
        // An empty `way` is a press and a release without a move. Every entry is a separate mouse
        // step, so {0.7, 0.75} makes the mapping change twice.
        mouse(profile, k).beginDrag();
        for (const double param : way)
            mouse(profile, k).dragTo(pointAt(profile, param));
        mouse(profile, k).endDrag();
    }

    /// The start and the end of every curve that is drawn in this colour.
    Points drawnIn(const Ks::Color& color)
    {
        // Every curve adds two entries, its start and its end. One straight line gives 2 points,
        // and so does a closed profile that consists of a single curve. Adorners that are no curve
        // previews, such as the dot of the point profile, are passed over.
        Points ends;
        for (const auto& adorner : session().adornerManager()->adorners()) {
            const auto* preview = Ks::interfaceCast<CurvePreview>(adorner.get());
            if (preview && preview->color() == color) {
                preview->curve()->hasStartPoint(ends.emplace_back());
                preview->curve()->hasEndPoint(ends.emplace_back());
            }
        }
        return ends;
    }

    /// What `drawnIn` answers for the lines through these points of all profiles.
    Points linesAt(const std::vector<std::size_t>& pointIndices) const
    {
        Points ends;
        for (const std::size_t k : pointIndices) {
            const ZaGePoint3d onSlot = pointAt(kSlot, params[kSlot][k]);
            // Two lines per point number, from the circle to the slot and from the slot to the
            // apex, hence four entries with the slot point twice. `linesAt({0, 1, 2, 3})` has 16
            // entries. The circle and the slot must both have a point k.
            ends.insert(ends.end(), {pointAt(kCircle, params[kCircle][k]), onSlot, onSlot, kApexPoint});
        }
        return ends;
    }

    // The apex is a line from a point to itself, so any param on it gives the same position.
    std::vector<CurveChain> profiles{circle(), slot(), linesThrough({kApexPoint, kApexPoint})};
    // One row per profile, in the order of `Profile`. The tests write their expectation here and
    // let `points()` turn it into positions. The slot's params do not ascend: its last point sits
    // at 0.0, the joint of the closed chain.
    Params params{{0.1, 0.3, 0.6, 0.9}, {0.2, 0.4, 0.7, 0.0}, {0.0, 0.0, 0.0, 0.0}};
    std::vector<std::size_t> profilesWithoutHandles;
    LoftPOPManipulatorPlacementData placement;
    int dragEnds = 0;
    // Both hooks start empty, and tests fill them for a limited scope through ScopedValue.
    std::function<void()> onChange;
    std::function<void(CommandInputEvent&)> onEvent;
};

// Runs each of its tests once per host, so what they state has to hold for both.
class LoftHosts : public LoftTest, public testing::WithParamInterface<Host> {
protected:
    void start()
    {
        describeLoft();
        startWith(GetParam());
    }

    // Records the gestures on a fresh loft, then replays the transcript on another fresh loft and
    // compares the two results. `gestures` must look inputs up as it runs, since `start()`
    // replaces them. `params` stays as it was, because the recorded output is the expectation.
    void expectReplayOf(const std::function<void()>& gestures)
    {
        start();
        const std::string transcript = record(gestures);
        const Points recorded = output();
        start();
        replay(transcript);
        EXPECT_THAT(output(), AreNear(recorded)) << transcript;
    }
};

INSTANTIATE_TEST_SUITE_P(Both, LoftHosts, testing::Values(Host::Handle, Host::Handler),
                         [](const auto& test) { return test.param == Host::Handle ? "Handle" : "Handler"; });

// The value of the mapping is no length or angle but a counter of changes. It starts at 0.0 and
// goes up by one per move, which is how the tests tell one change from two.
TEST_P(LoftHosts, ADragMovesOnePointRaisesTheValueAndRedrawsItsLines)
{
    start();
    EXPECT_THAT(output(), AreNear(points()));
    EXPECT_EQ(mapping().value(), 0.0);
    // Before any gesture the scene holds the dot of the point profile and no line.
    EXPECT_EQ(replay("Sample.Scene"), "Previews\n  Point: dot at (1 2 40) radius 1.5, at (0 0 0), color (1 1 1 1)");
    EXPECT_FALSE(point(kSlot, 0).shownInCommandDialog());

    double changes = 0.0;
    for (const auto& [profile, k] : {std::pair<Profile, std::size_t>{kSlot, 1}, {kCircle, 3}}) {
        // The assignment inside the list does two jobs: it gives the drag its target, and it
        // updates `params` so that `points()` below expects the point there. The list is built
        // before the drag begins.
        drag(profile, k, {params[profile][k] = 0.45});
        EXPECT_THAT(output(), AreNear(points()));
        EXPECT_EQ(mapping().value(), ++changes);
        EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({k})));
    }
    // The handle host announces the end of each of the two drags to the command; the handler keeps
    // these ends to itself.
    EXPECT_EQ(dragEnds, GetParam() == Host::Handle ? 2 : 0);

    // Selecting a point shows its lines but moves nothing, so the counter has to stay where the
    // drags left it.
    mouse(kSlot, 2).select();
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({2})));
    EXPECT_EQ(mapping().value(), changes);

    if (auto* handler = Ks::interfaceCast<LoftProfilesHandler>(&mapping()))
        handler->clearAllCurvePreviews();
    else
        input<LoftPointOnPathCommandInput>(L"Mapping").clearAllCurvePreviews();
    EXPECT_THAT(drawnIn(kRed), IsEmpty());
}

// The double click is a switch per profile. While it is on, a drag shifts every point of the
// profile by the same amount of param, and a param that leaves the range from 0 to 1 comes in
// again at the other end.
TEST_P(LoftHosts, ADoubleClickMovesAllPointsOfAClosedProfileTogetherUntilTheNext)
{
    start();
    mouse(kCircle, 2).doubleClick();
    // One highlighted curve with its start and its end: the circle is a single piece.
    EXPECT_EQ(drawnIn(kYellow).size(), 2u);
    drag(kCircle, 2, {0.7, 0.75});
    // Point 2 went from 0.6 to 0.75, a shift of 0.15. The others follow: 0.1 to 0.25, 0.3 to 0.45,
    // and 0.9 to 1.05, which wraps to 0.05.
    params[kCircle] = {0.25, 0.45, 0.75, 0.05};
    EXPECT_THAT(output(), AreNear(points()));
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({0, 1, 2, 3})));
    // The drag had two steps, so there were two changes, however many points each of them moved.
    EXPECT_EQ(mapping().value(), 2.0);

    // The second double click switches the mode off, whichever point of the profile it hits. The
    // next drag moves its own point alone, and a single pair of lines is drawn.
    mouse(kCircle, 0).doubleClick();
    EXPECT_THAT(drawnIn(kYellow), IsEmpty());
    drag(kCircle, 0, {params[kCircle][0] = 0.3});
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({0})));

    // Backwards, with the dragged point itself crossing the joint.
    mouse(kSlot, 0).doubleClick();
    drag(kSlot, 0, {0.1, 0.0, 0.9});
    // The slot point goes from 0.2 down past the joint to 0.9, a shift of -0.3. The others give
    // 0.4 to 0.1, 0.7 to 0.4, and 0.0 to -0.3, which wraps to 0.7.
    params[kSlot] = {0.9, 0.1, 0.4, 0.7};
    EXPECT_THAT(output(), AreNear(points()));
}

// While the dragged point takes the others along, each of them announces its own change, and a
// listener may rebuild the inputs right then. The move must still reach all four points, and the
// mapping must count it once. The same is asked of a drag, a typed value and a text command.
TEST_P(LoftHosts, ADoubleClickMoveMovesAllPointsThoughAListenerOfOneOfThemDisablesAndEnablesItOrItsProfile)
{
    /// At the first change of that point, disables and enables it or its profile.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // The order of the conditions counts: `acted` is set last, so changes of other points
            // do not use up the one action.
            if (CommandInputValueChangeEvent::changedInput(event) && event->commandInput()->key() == key &&
                !std::exchange(acted, true))
                kDisablingAndEnablingAgain.takeAway(*act);
        }
        std::wstring key;
        CommandInputBase* act = nullptr;
        bool acted = false;
    };
    const std::function<void()> moves[] = {
        [&] { drag(kSlot, 2, {0.75}); },
        [&] { point(kSlot, 2).typeValue(L"0.75"); },
        [&] { run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_2 0.75"); },
    };
    const Params before = params;
    for (const bool ofTheProfile : {true, false}) {
        // Points 0 and 3 are companions of the moved point 2, one before it and one after it. They
        // cover a disturbance with part of the points still to move and one near the end.
        for (const std::size_t heard : {0, 3}) {
            for (std::size_t m = 0; m < std::size(moves); ++m) {
                SCOPED_TRACE(testing::Message()
                             << "move " << m << ", a listener of point " << heard << " that "
                             << kDisablingAndEnablingAgain.name << (ofTheProfile ? ": its profile" : ""));
                params = before;
                start();
                mouse(kSlot, 0).doubleClick();
                Listener listener;
                listener.key = point(kSlot, heard).key();
                // The profile is looked up as a child of the mapping after the double click, so it
                // is the input that is running now.
                listener.act = ofTheProfile ? childrenOf(mapping())[kSlot] : &point(kSlot, heard);
                CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
                moves[m]();
                EXPECT_TRUE(listener.acted);

                // Point 2 moves from 0.7 to 0.75, so all points shift by 0.05, and the last one,
                // at the joint, goes from 0.0 to 0.05.
                params[kSlot] = {0.25, 0.45, 0.75, 0.05};
                EXPECT_THAT(output(), AreNear(points()));
                const auto& profile = dynamic_cast<LoftProfilePOPCommandInput&>(*childrenOf(mapping())[kSlot]);
                Points onProfile;
                // The same position is held in three places: the value of the point input, the
                // data of the profile and the output of the mapping. All three have to agree after
                // the disturbance.
                for (std::size_t k = 0; k < params[kSlot].size(); ++k) {
                    EXPECT_NEAR(point(kSlot, k).value(), params[kSlot][k], 1e-9) << k;
                    onProfile.push_back(point(kSlot, k).getCurrentPointPosition());
                }
                EXPECT_THAT(profile.getLoftProfilePointsData(), AreNear(onProfile));
                EXPECT_EQ(mapping().value(), 1.0);
            }
        }
    }
}

// A listener that keeps rebuilding the inputs may defeat the move, but then it has to be undone as
// a whole. A result with some points shifted and others not would break the common shift that the
// mode stands for.
TEST_P(LoftHosts, ADoubleClickMoveThatListenersKeepDisturbingMovesAllPointsOrNone)
{
    /// At every change of that point that it is told to act on, disables and enables it or its profile.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            const auto* point =
                dynamic_cast<const CommandInput<double>*>(CommandInputValueChangeEvent::changedInput(event));
            // `acted` goes up for each matching change, also past `times`, so a listener with
            // `times` at 1 acts once and then only counts. The comparison comes last, so changes
            // that `actsAt` rejects are not counted.
            if (point && point->key() == key && actsAt(point->value()) && acted++ < times)
                kDisablingAndEnablingAgain.takeAway(*act);
        }
        std::wstring key;
        CommandInputBase* act = nullptr;
        std::function<bool(double)> actsAt;
        int acted = 0;
        int times = 0;
    };
    const std::function<void()> moves[] = {
        [&] { drag(kSlot, 2, {0.75}); },
        [&] { point(kSlot, 2).typeValue(L"0.75"); },
    };
    const Params before = params;
    // The slot as it is after a full shift by 0.05. `cases` refers to this object and to `before`,
    // so both must stay alive and unchanged while the cases run.
    const Params shifted = {before[kCircle], {0.25, 0.45, 0.75, 0.05}, before[kApex]};
    const struct {
        const char* story;
        std::size_t heard;
        bool ofTheProfile;
        std::function<bool(double)> actsAt;
        int times;
        const Params& result;
    } cases[] = {
        {"the dragged point, its profile, at its first change", 2, true, [](double) { return true; }, 1, shifted},
        {"the dragged point, its profile, at each change", 2, true, [](double) { return true; }, 8, shifted},
        {"another point, itself, as it takes its new place, at every pass", 0, false,
         [](double value) { return std::abs(value - 0.25) < 1e-9; }, 8, before},
    };
    for (const auto& c : cases) {
        for (std::size_t m = 0; m < std::size(moves); ++m) {
            SCOPED_TRACE(testing::Message() << "move " << m << ", a listener of " << c.story);
            params = before;
            start();
            mouse(kSlot, 0).doubleClick();
            Listener listener;
            listener.key = point(kSlot, c.heard).key();
            listener.act = c.ofTheProfile ? childrenOf(mapping())[kSlot] : &point(kSlot, c.heard);
            listener.actsAt = c.actsAt;
            listener.times = c.times;
            CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
            moves[m]();
            // Unsubscribed before the checks, so that nothing they do can set the listener off
            // again.
            CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
            EXPECT_GT(listener.acted, 0);

            params = c.result;
            EXPECT_THAT(output(), AreNear(points()));
            const auto& profile = dynamic_cast<LoftProfilePOPCommandInput&>(*childrenOf(mapping())[kSlot]);
            Points onProfile;
            for (std::size_t k = 0; k < params[kSlot].size(); ++k) {
                EXPECT_NEAR(point(kSlot, k).value(), params[kSlot][k], 1e-9) << k;
                onProfile.push_back(point(kSlot, k).getCurrentPointPosition());
            }
            EXPECT_THAT(profile.getLoftProfilePointsData(), AreNear(onProfile));
            // The address tells which outcome the case expects. A completed shift counts as one
            // change, and a move that was undone counts as none.
            EXPECT_EQ(mapping().value(), &c.result == &shifted ? 1.0 : 0.0);
        }
    }
}

// On an open chain a shift could push a point over an end, with nowhere to wrap to, so the mode
// has no meaning there.
TEST_P(LoftHosts, ADoubleClickOnAnOpenProfileChangesNothing)
{
    // Without its last arc the slot ends at (-10, 5), away from its start. The params now run over
    // the shorter chain, for the mapping and for `points()` alike.
    profiles[kSlot].pop_back();
    start();
    mouse(kSlot, 0).doubleClick();
    drag(kSlot, 0, {params[kSlot][0] = 0.3});
    EXPECT_THAT(output(), AreNear(points()));
    EXPECT_THAT(drawnIn(kYellow), IsEmpty());
}

// A double click alone moves nothing. It is written down together with the next move of its
// profile, so a recording that starts after the click still contains it.
TEST_P(LoftHosts, ADoubleClickIsRecordedInFrontOfTheFirstMoveThatItBearsOn)
{
    start();
    const std::string line = "Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0\n";
    const auto moveTo = [](const char* param) {
        return "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 " + std::string(param) + '\n';
    };
    const auto toggleAndDrag = [&](const std::vector<double>& way) {
        // The click happens outside `record`, the drag inside. The line for the click can appear
        // in the transcript only because it was kept for the first move.
        mouse(kCircle, 1).doubleClick();
        return record([&] { drag(kCircle, 1, way); });
    };
    // The first call switches the mode on, and both steps of the drag are recorded. The second
    // switches it off, and only the last step is. The third call below has no click before it, so
    // it gets no such line.
    EXPECT_EQ(toggleAndDrag({0.25, 0.5}), line + moveTo("0.25") + moveTo("0.5"));
    EXPECT_EQ(toggleAndDrag({0.25, 0.5}), line + moveTo("0.5"));
    EXPECT_EQ(record([&] { drag(kCircle, 1, {0.25}); }), moveTo("0.25"));

    // Before any point was dragged there is no move to go with it.
    replay("Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_1");
    // Asked directly for its entry, a point of the slot answers with the pending double click by
    // itself, without a line for a value.
    std::wstring entry;
    point(kSlot, 0).createTranscriptEntry(entry);
    EXPECT_EQ(entry, L"Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_1");
}

// Replaying must give the same points even when clicks and moves are mixed in awkward ways, since
// a click is written late and some of the steps of a drag may be dropped.
TEST_P(LoftHosts, ARecordingReplaysToTheSamePointsWhateverTheOrderOfGestures)
{
    const auto toggle = [&](Profile profile) { mouse(profile, 0).doubleClick(); };
    const std::pair<const char*, std::function<void()>> stories[] = {
        {"on and off with no drag between",
         [&] {
             // The comma operator runs its operands from left to right, so each story happens in
             // the order in which it reads.
             toggle(kSlot), toggle(kSlot), drag(kSlot, 1, {0.45, 0.5});
         }},
        {"one move after switching off",
         [&] { toggle(kSlot), drag(kSlot, 0, {0.3}), toggle(kSlot), drag(kSlot, 2, {0.6}); }},
        {"a typed value after switching off",
         [&] { toggle(kSlot), drag(kSlot, 0, {0.3}), toggle(kSlot), point(kSlot, 2).typeValue(L"0.6"); }},
        {"off and on with no drag between",
         [&] { toggle(kSlot), drag(kSlot, 0, {0.3}), toggle(kSlot), toggle(kSlot), drag(kSlot, 0, {0.5}); }},
        {"two profiles at once",
         [&] { toggle(kSlot), toggle(kCircle), drag(kSlot, 0, {0.3}), drag(kCircle, 0, {0.8}); }},
        {"another point without selecting it", [&] { toggle(kSlot), drag(kSlot, 0, {0.3}), drag(kSlot, 2, {0.1}); }},
    };
    for (const auto& [name, gestures] : stories) {
        SCOPED_TRACE(name);
        expectReplayOf(gestures);
    }

    // The generator keeps its default seed, so each run makes the same stories and a failure can
    // be repeated.
    std::mt19937 random;
    const auto anyGesture = [&] {
        // The apex is left out, because it has no point handles to drag. Two points on each of two
        // profiles keep the choice small, so that gestures often meet on the same point.
        const std::size_t profile = random() % 2;
        const std::size_t k = random() % 2;
        // Params are eighths from 0 to 1, both ends included. On a closed profile 0 and 1 are the
        // same place, which puts the joint into many of the stories.
        const double param = static_cast<double>(random() % 9) / 8;
        const std::function<void()> gestures[] = {
            [&] { mouse(profile, k).doubleClick(); },
            [&] { replay("Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_" + std::to_string(profile)); },
            [&] { drag(profile, k, {}); },
            [&] { drag(profile, k, {param}); },
            [&] {
                drag(profile, k, {0.33, param});
            },
            [&] { point(profile, k).typeValue(std::to_wstring(param)); },
        };
        // The lambdas refer to locals of this call, so the chosen one has to run here and cannot
        // be kept.
        gestures[random() % std::size(gestures)]();
    };
    // Stops at the first story that fails, so that the output shows a single transcript and not a
    // row of failures.
    for (int story = 0; story < 200 && !HasFailure(); ++story) {
        expectReplayOf([&] {
            for (int step = 0; step < 12; ++step)
                anyGesture();
        });
    }
}

// Lines need a partner on each profile. Here the apex has three points, and the last row holds the
// circle and the slot only.
TEST_P(LoftHosts, UnevenProfilesKeepTheLastGoodListAndGetNoLineThatLacksAPoint)
{
    params[kApex].pop_back();
    start();
    // The list given at the start stays the answer for as long as the counts differ, so the later
    // drag must not change it.
    const Points before = output();
    drag(kCircle, 3, {params[kCircle][3] = 0.8});
    EXPECT_THAT(drawnIn(kRed), IsEmpty());
    mouse(kCircle, 3).doubleClick();
    // In the double-click mode all lines of the profile are drawn, except for point 3, which has
    // no partner on the apex.
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({0, 1, 2})));
    EXPECT_THAT(output(), AreNear(before));
}

// A mapped point may lie anywhere in space. It then has no param on its profile, so the mapping
// has to carry its position along as it is.
TEST_P(LoftHosts, APointOffItsProfileStaysThereAndCostsNoDrag)
{
    describeLoft();
    Points expected = placement.allMappedPoints;
    // Entry 9 is row 3, profile 0: the last point of the circle. `start()` would call
    // `describeLoft` again and write over this, so the test starts the command itself.
    expected[9] = placement.allMappedPoints[9] = {50, 50, 50};
    startWith(GetParam());

    drag(kCircle, 0, {0.2});
    expected[0] = pointAt(kCircle, 0.2);
    EXPECT_THAT(output(), AreNear(expected));

    mouse(kCircle, 0).doubleClick();
    drag(kCircle, 0, {0.3});
    // In the double-click mode the other points shift, but a point without a param has nothing to
    // shift from and stays at (50, 50, 50).
    EXPECT_THAT(output()[9], IsNear(expected[9]));
}

// The first drag puts the stray point on the circle. There is no param to measure a shift from, so
// the others stay; from the second drag on it leads them like any other point.
TEST_P(LoftHosts, APointOffItsProfileTakesTheOthersAlongFromWhereItIsFirstPut)
{
    describeLoft();
    // Entry 3 * 3 + 0 = 9, the last point of the circle, written out by row and profile.
    placement.allMappedPoints[3 * profiles.size() + kCircle] = {50, 50, 50};
    startWith(GetParam());
    mouse(kCircle, 0).doubleClick();

    drag(kCircle, 3, {params[kCircle][3] = 0.95});
    EXPECT_THAT(output(), AreNear(points()));

    drag(kCircle, 3, {0.05});
    // From 0.95 to 0.05 over the joint is a shift of 0.1, not of -0.9: the others go to 0.2, 0.4
    // and 0.7.
    params[kCircle] = {0.2, 0.4, 0.7, 0.05};
    EXPECT_THAT(output(), AreNear(points()));
}

// Here the others move first, while point 3 is still off the circle. Putting it on afterwards must
// neither undo that shift nor add to it.
TEST_P(LoftHosts, APointOffItsProfileFirstPutAfterTheOthersMovedKeepsTheirShift)
{
    describeLoft();
    placement.allMappedPoints[3 * profiles.size() + kCircle] = {50, 50, 50};
    startWith(GetParam());
    mouse(kCircle, 0).doubleClick();

    drag(kCircle, 0, {0.2});
    // The first drag shifts by 0.1, from 0.1 to 0.2. The 0.0 for point 3 only holds its place and
    // is replaced on the next line, where the point is put at 0.95.
    params[kCircle] = {0.2, 0.4, 0.7, 0.0};
    drag(kCircle, 3, {params[kCircle][3] = 0.95});
    EXPECT_THAT(output(), AreNear(points()));

    drag(kCircle, 3, {0.05});
    // The last drag shifts by 0.1 over the joint. Both shifts are now in the params: 0.1 went to
    // 0.2 and then to 0.3, while point 3 has the second one alone.
    params[kCircle] = {0.3, 0.5, 0.8, 0.05};
    EXPECT_THAT(output(), AreNear(points()));
}

// A typed value sets the point and, in the double-click mode, its companions as well. The command
// must hear of one change, not of one per point or one per step inside.
TEST_P(LoftHosts, OneTypedValueIsOneChangeOfTheMapping)
{
    start();
    int redraws = 0;
    // `onChange` runs once per value change that the command hears, so this counts how often a
    // command would have to redraw.
    const Ks::ScopedValue<std::function<void()>> counting(onChange, [&] { ++redraws; });
    const std::function<void()> typings[] = {
        [&] { replay("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_1 " + std::to_string(params[kSlot][1] = 0.5)); },
        [&] { point(kSlot, 1).typeValue(std::to_wstring(params[kSlot][1] = 0.55)); },
        [&] {
            mouse(kSlot, 1).doubleClick();
            replay("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_1 0.65");
            // The typings build on one another without a restart. Point 1 stands at 0.55 when the
            // mode is switched on, so typing 0.65 shifts all by 0.1.
            params[kSlot] = {0.3, 0.65, 0.8, 0.1};
        },
    };
    for (const auto& type : typings) {
        const double before = mapping().value();
        redraws = 0;
        type();
        EXPECT_EQ(mapping().value(), before + 1.0);
        EXPECT_EQ(redraws, 1);
        EXPECT_THAT(output(), AreNear(points()));
    }
}

// An event must not carry an input that its set does not list yet, because a listener that looks
// the input up by its set would not find it.
TEST_P(LoftHosts, NoInputIsHeardBeforeItIsMade)
{
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            const CommandInputBase* input = event->commandInput();
            const CommandInputSet* set = input->commandInputSet();
            // Counts the events whose input is missing from its own set. Inputs without a set are
            // left out.
            unmade += set && std::ranges::count(set->inputs(), input) == 0;
        }
        int unmade = 0;
    } listener;
    CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);

    // The listener is in place before the command starts, so it hears the inputs being made as
    // well as the drag.
    start();
    drag(kSlot, 0, {0.3});
    EXPECT_EQ(listener.unmade, 0);
    EXPECT_EQ(mapping().value(), 1.0);
    CommandInputEventSource::get()->unsubscribe(&listener, nullptr);
}

// The starting value is announced for the mapping and its three profiles, once for each. Point
// inputs are not looked at here.
TEST_P(LoftHosts, EachLoftInputAnnouncesItsStartingValueOnceItIsMade)
{
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            const auto* input = dynamic_cast<const CommandInput<double>*>(event->commandInput());
            const bool ofTheLoft = Ks::isA<LoftProfilePOPCommandInput>(input) || Ks::isA<LoftProfilesHandler>(input) ||
                                   Ks::isA<LoftPointOnPathCommandInput>(input);
            // Only announcements of 0.0 are counted, the value with which the counters start.
            if (CommandInputValueChangeEvent::changedInput(event) && ofTheLoft && input->value() == 0.0)
                ++heard[input->key()];
        }
        std::map<std::wstring, int> heard;
    } listener;
    CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
    start();
    CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
    const std::map<std::wstring, int> once{{L"Mapping", 1},
                                           {L"LOFT_PROFILE_POP_INPUT_0", 1},
                                           {L"LOFT_PROFILE_POP_INPUT_1", 1},
                                           {L"LOFT_PROFILE_POP_INPUT_2", 1}};
    EXPECT_EQ(listener.heard, once);
    EXPECT_EQ(mapping().value(), 0.0);
}

// The points have their default transcript entry until the double click is dealt with, and lose it
// after that. Listeners of the click are told in between, so they still find the permission set.
TEST_P(LoftHosts, TheDoubleClickIsHeardBeforeThePointsAskForTheirEntries)
{
    start();
    std::vector<bool> permitted;
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            if (Ks::isA<LoftProfileAdornAllEvent>(event))
                hear(*event);
        }
        std::function<void(CommandInputEvent&)> hear;
    } listener;
    listener.hear = [&](CommandInputEvent&) {
        permitted.push_back(point(kSlot, 0).hasDefaultTranscriptEntryPermission());
    };
    CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
    mouse(kSlot, 0).doubleClick();
    CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
    // `Each` also accepts an empty list, so the next line makes sure that the event was heard at
    // all.
    EXPECT_THAT(permitted, testing::Each(true));
    EXPECT_THAT(permitted, testing::Not(IsEmpty()));
    EXPECT_FALSE(point(kSlot, 0).hasDefaultTranscriptEntryPermission());
}

// Companion creators run while an input is still being made. One that enables the input at that
// moment makes it start before its host has given it a place, and the place must come out right
// all the same.
TEST_P(LoftHosts, APointThatACreatorOfItsCompanionsEnablesIsPlacedOnItsProfile)
{
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> enabling(
        [](PointOnPathCommandInput* input) -> Ks::StrongRefCreator<ScCompanionBase> {
            // The creator answers null, so no companion is added. It is used just for its side
            // effect at this moment.
            input->enable();
            return nullptr;
        });
    start();
    for (const Profile profile : {kCircle, kSlot}) {
        for (std::size_t k = 0; k < params[profile].size(); ++k)
            EXPECT_THAT(point(profile, k).getCurrentPointPosition(), IsNear(pointAt(profile, params[profile][k])))
                << profile << " " << k;
    }
    drag(kSlot, 0, {params[kSlot][0] = 0.3});
    EXPECT_THAT(output(), AreNear(points()));
}

// The same early enabling, now for a profile input or for the mapping itself, which have children
// to place in their turn. Each of them has to end up enabled once, with its full number of points.
TEST_P(LoftHosts, AnInputThatACreatorOfItsCompanionsEnablesIsPlacedAsTheOthers)
{
    const TakingAway ways[] = {
        {"enables it", [](CommandInputBase& input) { input.enable(); }, /*inputLivesOn=*/true},
        kDisablingAndEnablingAgain,
    };
    for (const bool ofTheMapping : {false, true}) {
        for (const TakingAway& way : ways) {
            // The handler is not made through the factory registered for the mapping input, so
            // there would be nothing to disturb.
            if (ofTheMapping && GetParam() == Host::Handler)
                continue;
            SCOPED_TRACE(std::string("a creator of the companions of ") + (ofTheMapping ? "the mapping" : "a profile") +
                         " that " + way.name);
            const auto act = [&](CommandInputBase* input) -> Ks::StrongRefCreator<ScCompanionBase> {
                way.takeAway(*input);
                return nullptr;
            };
            // The registrations last as long as these objects. The optionals let the loop make
            // just the one it needs and drop it at the end of the turn.
            std::optional<CompanionRegistration<CompanionClassFactoryForLoftPointOnPathCommandInput>> ofTheMappings;
            std::optional<CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput>> ofTheProfiles;
            if (ofTheMapping)
                ofTheMappings.emplace(act);
            else
                ofTheProfiles.emplace(act);
            start();
            const std::vector<CommandInputBase*> loft = childrenOf(mapping());
            ASSERT_EQ(loft.size(), profiles.size());
            for (const Profile profile : {kCircle, kSlot}) {
                EXPECT_TRUE(loft[profile]->enabled());
                ASSERT_THAT(childrenOf(*loft[profile]), testing::SizeIs(params[profile].size())) << profile;
                for (std::size_t k = 0; k < params[profile].size(); ++k)
                    EXPECT_THAT(point(profile, k).getCurrentPointPosition(),
                                IsNear(pointAt(profile, params[profile][k])))
                        << profile << " " << k;
            }
            EXPECT_EQ(replay("Sample.Scene"),
                      "Previews\n  Point: dot at (1 2 40) radius 1.5, at (0 0 0), color (1 1 1 1)");
            drag(kSlot, 0, {params[kSlot][0] = 0.3});
            EXPECT_THAT(output(), AreNear(points()));
            // The fixture lives through the whole loop, so the param is put back for the next
            // turn.
            params[kSlot][0] = 0.2;
        }
    }
}

// A profile announces its change before the host takes the new points over. A listener that
// rebuilds the profile at that moment must not bring the old place back, and the host must not
// count the move a second time.
TEST_P(LoftHosts, AProfileThatAListenerOfItsChangePlacesAnewKeepsTheMoveAndCountsItOnce)
{
    /// Disables and enables the profile as it announces the first change of its points, before its host hears of it.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // The input is compared first, so `acted` is set by a change of this profile only. The
            // flag also keeps the listener from answering a change that its own action causes.
            if (CommandInputValueChangeEvent::changedInput(event) != profile || std::exchange(acted, true))
                return;
            profile->disable();
            profile->enable();
        }
        CommandInputBase* profile = nullptr;
        bool acted = false;
    };
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a typed value", [&] { run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_1 0.5"); }},
        {"a typed value after a double click",
         [&] {
             mouse(kSlot, 1).doubleClick();
             run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_1 0.5");
         }},
        {"a drag", [&] { drag(kSlot, 1, {0.5}); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        params[kSlot] = {0.2, 0.4, 0.7, 0.0};
        start();
        Listener listener;
        listener.profile = childrenOf(mapping())[kSlot];
        CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
        move();
        CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
        EXPECT_TRUE(listener.acted);
        // `move` names the pair's own member, so its address tells which case is running. In the
        // double-click mode point 1 goes from 0.4 to 0.5 and takes the others along by 0.1;
        // otherwise it moves alone.
        params[kSlot] = &move == &moves[1].second ? std::vector{0.3, 0.5, 0.8, 0.1} : std::vector{0.2, 0.5, 0.7, 0.0};
        EXPECT_NEAR(point(kSlot, 1).value(), 0.5, 1e-9);
        EXPECT_THAT(point(kSlot, 1).getCurrentPointPosition(), IsNear(pointAt(kSlot, 0.5)));
        EXPECT_THAT(output(), AreNear(points()));
        EXPECT_EQ(mapping().value(), 1.0);
    }
}

// The point or its profile is disabled from within the first announcement of a move. That move has
// begun and still counts. What the disabled point does afterwards does not reach the mapping.
TEST_P(LoftHosts, AMoveOfAPointThatAListenerDisablesFinishesAndALaterChangeStaysOut)
{
    /// At the first move of the point that it hears of, by its value or its handle, disables the point or its profile.
    struct Listener : CommandInputEventSite, ManipulatorEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // The value and the handle announce the same move at different moments. `ofHandle`
            // picks one of them, so both moments are covered.
            if (!ofHandle && CommandInputValueChangeEvent::changedInput(event) == point)
                act();
        }
        void onManipulatorEvent(ManipulatorEvent* event) override
        {
            if (ofHandle && ManipulatorChangeEvent::movedManipulator(event) == point->getPointOnPathManipulator())
                act();
        }
        void act()
        {
            if (!std::exchange(acted, true))
                disabled->disable();
        }
        BoundedPointOnPathCommandInput* point = nullptr;
        CommandInputBase* disabled = nullptr;
        bool ofHandle = false;
        bool acted = false;
    };
    const std::pair<const char*, std::function<void(const char*)>> moves[] = {
        {"a typed value", [&](const char* param) { point(kSlot, 1).typeValue(Ks::ToIString(param)); }},
        {"a text command",
         [&](const char* param) { run(std::string("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_1 ") + param); }},
        {"a drag", [&](const char* param) { drag(kSlot, 1, {std::stod(param)}); }},
    };
    for (const bool ofTheProfile : {false, true}) {
        for (const bool ofHandle : {false, true}) {
            for (const auto& [name, move] : moves) {
                SCOPED_TRACE(testing::Message()
                             << name << ", heard by a listener of the point's " << (ofHandle ? "handle" : "value")
                             << " that disables " << (ofTheProfile ? "its profile" : "the point"));
                // Only point 1 is changed by this test, so setting it back is enough to start each
                // turn from the same loft.
                params[kSlot][1] = 0.4;
                start();
                Listener listener;
                listener.point = &point(kSlot, 1);
                listener.disabled = ofTheProfile ? childrenOf(mapping())[kSlot] : listener.point;
                listener.ofHandle = ofHandle;
                CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
                ManipulatorEventSource::get()->subscribe(&listener, /*manipulator=*/nullptr);
                move("0.45");
                EXPECT_TRUE(listener.acted);
                EXPECT_FALSE(point(kSlot, 1).enabled());

                params[kSlot][1] = 0.45;
                const auto& profile = dynamic_cast<LoftProfilePOPCommandInput&>(*childrenOf(mapping())[kSlot]);
                EXPECT_NEAR(point(kSlot, 1).value(), 0.45, 1e-9);
                EXPECT_THAT(profile.getLoftProfilePointsData()[1], IsNear(pointAt(kSlot, 0.45)));
                // Three holders of the position must agree at 0.45: the input, the data of the
                // profile and the output. The counter shows that the move was taken once.
                EXPECT_THAT(output(), AreNear(points()));
                EXPECT_EQ(mapping().value(), 1.0);

                // Once disabled, the point moves alone, and enabled again it goes back to where the mapping has it.
                move("0.6");
                EXPECT_THAT(output(), AreNear(points()));
                EXPECT_EQ(mapping().value(), 1.0);
                // The listener has acted already and will not disable again, so enabling stays in
                // force. The point returns from 0.6 to 0.45, the last place that the mapping
                // accepted.
                listener.disabled->enable();
                EXPECT_NEAR(point(kSlot, 1).value(), 0.45, 1e-9);
                EXPECT_THAT(point(kSlot, 1).getCurrentPointPosition(), IsNear(pointAt(kSlot, 0.45)));
                EXPECT_THAT(output(), AreNear(points()));
            }
        }
    }
}

// A disabled point does not take part in moves. Alone, an enabled neighbour can still move; in the
// double-click mode all points have to shift together, so one that cannot follow makes the whole
// move fail.
TEST_P(LoftHosts, AMoveOfAnEnabledPointBesideADisabledOneIsTakenAloneOrInTheDoubleClickModeNotAtAll)
{
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "in the double-click mode" : "in the normal mode");
        params[kSlot] = {0.2, 0.4, 0.7, 0.0};
        start();
        point(kSlot, 1).disable();
        // Either branch goes through point 0, so in both modes it is the point that was touched
        // last before the value is set.
        doubleClick ? mouse(kSlot, 0).doubleClick() : mouse(kSlot, 0).select();
        run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_0 0.125");

        // The disabled point stays; the moved one is taken alone, or goes back where the others cannot follow.
        if (!doubleClick)
            params[kSlot][0] = 0.125;
        const auto& profile = dynamic_cast<LoftProfilePOPCommandInput&>(*childrenOf(mapping())[kSlot]);
        EXPECT_THAT(point(kSlot, 0).getCurrentPointPosition(), IsNear(pointAt(kSlot, params[kSlot][0])));
        EXPECT_THAT(profile.getLoftProfilePointsData()[0], IsNear(pointAt(kSlot, params[kSlot][0])));
        EXPECT_THAT(point(kSlot, 1).getCurrentPointPosition(), IsNear(pointAt(kSlot, 0.4)));
        EXPECT_THAT(output(), AreNear(points()));
        // A move that was taken back leaves the counter at zero.
        EXPECT_EQ(mapping().value(), doubleClick ? 0.0 : 1.0);
    }
}

// The change is announced while the text command is still at work on the point. The command must
// then stop without an error and without drawing for an input that is gone.
TEST_P(LoftHosts, ATypedLineStopsWhenAListenerTakesItsPointAway)
{
    const std::function<void()> endings[] = {
        [&] { mapping().disable(); },
        [&] { endCommand(); },
    };
    for (const bool doubleClickMode : {false, true}) {
        for (const auto& end : endings) {
            start();
            if (doubleClickMode)
                mouse(kSlot, 0).doubleClick();
            // `onChange` ends the mapping from inside the change that the next line sets off, and
            // is put back at the end of each turn.
            const Ks::ScopedValue<std::function<void()>> fromWithin(onChange, end);
            const Ks::TextCommandResult result = run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_0 0.3");
            EXPECT_EQ(result.code, 0) << Ks::ToHString(result.message);
            EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
        }
    }
}

// Ends the mapping at the first event that the command hears of a gesture, in three ways, the last
// of which destroys the whole set. Nothing further may be announced, and no preview may be left.
TEST_P(LoftHosts, NoGestureGoesOnWithAMappingThatAListenerTookAway)
{
    const std::function<void()> endings[] = {
        [&] { mapping().disable(); },
        [&] { endCommand(); },
        [&] {
            CommandInputSet& set = *mapping().commandInputSet();
            set.end();
            set.destroy();
        },
    };
    // What the gesture does before the listener hears, and then what it does with the listener in place.
    const std::pair<std::function<void()>, std::function<void()>> gestures[] = {
        {[] {}, [&] { run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_0 0.3"); }},
        {[] {}, [&] { point(kSlot, 0).typeValue(L"0.3"); }},
        {[&] { mouse(kSlot, 0).beginDrag(); }, [&] { mouse(kSlot, 0).dragTo(pointAt(kSlot, 0.3)); }},
        {[&] {
             mouse(kSlot, 0).beginDrag();
             mouse(kSlot, 0).dragTo(pointAt(kSlot, 0.3));
         },
         [&] { mouse(kSlot, 0).endDrag(); }},
    };
    for (const bool doubleClickMode : {false, true}) {
        for (const auto& end : endings) {
            for (const auto& [prepare, act] : gestures) {
                start();
                if (doubleClickMode)
                    mouse(kSlot, 0).doubleClick();
                prepare();
                // Set after `prepare`, so the events of the first half of a drag are not counted.
                int heard = 0;
                const Ks::ScopedValue<std::function<void(CommandInputEvent&)>> fromWithin(onEvent,
                                                                                          [&](CommandInputEvent&) {
                                                                                              // The first event takes the mapping away; later ones
                                                                                              // are only counted. A count of one means that the
                                                                                              // gesture stopped there.
                                                                                              if (heard++ == 0)
                                                                                                  end();
                                                                                          });
                act();
                // The handler does not pass on the end of a drag.
                if (&act == &gestures[3].second && GetParam() == Host::Handler)
                    continue;
                EXPECT_EQ(heard, 1);
                EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
            }
        }
    }
}

// Goes through every announcement by number. A first run with `takeAwayAt` at 0 takes nothing away
// and counts them, and then each number gets a run that ends the command there and one that
// disables the input. No result is compared; what matters is that every run comes to its end.
TEST_P(LoftHosts, AListenerMayEndTheCommandOrDisableTheInputAtEveryAnnouncementOfAGesture)
{
    /// Hears the inputs of the mapping and of its points before anybody else, and takes away the input of one
    /// announcement.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // `heard` is at least 1 after the increment, so 0 never matches and the counting run
            // goes undisturbed.
            if (++heard != takeAwayAt)
                return;
            taken = true;
            CommandInputBase& input = *event->commandInput();
            if (ends)
                input.assetSession()->commandManager()->endActiveCommand(/*cancelled=*/false);
            else
                input.disable();
        }
        int heard = 0;
        int takeAwayAt = 0; ///< none
        bool ends = false;
        bool taken = false;
    } listener;

    // The gesture goes on only while nothing was taken away.
    const auto dragAlong = [&] {
        // The dragger belongs to the handle of the point, which may be gone once something was
        // taken away. `taken` is therefore checked before each further use of the reference.
        Samples::PathHandleDragger& dragger = mouse(kSlot, 0);
        dragger.beginDrag();
        if (!listener.taken)
            dragger.dragTo(pointAt(kSlot, 0.3));
        if (!listener.taken)
            dragger.endDrag();
    };
    const std::function<void()> gestures[] = {
        [&] { mouse(kSlot, 0).select(); },
        [&] { mouse(kSlot, 0).doubleClick(); },
        dragAlong,
        [&] { record(dragAlong); },
        [&] { point(kSlot, 0).typeValue(L"0.3"); },
        [&] { run("Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_0 0.3"); },
        [&] {
            mapping().disable();
            if (!listener.taken)
                mapping().enable();
        },
        [&] {
            // Only a mapping that has a handle of its own can ask for its placement again. For the
            // handler the cast gives null and the gesture does nothing.
            if (auto* handled = dynamic_cast<UsesManipulator*>(&mapping()))
                handled->requeryManipulatorPlacementData();
        },
    };
    const auto make = [&](const std::function<void()>& gesture, bool doubleClickMode, int takeAwayAt, bool ends) {
        start();
        if (doubleClickMode)
            mouse(kSlot, 0).doubleClick();
        // Clears the counters after the start and the double click, so that the numbers cover the
        // gesture alone. The listener is not subscribed at this point.
        listener = {};
        listener.takeAwayAt = takeAwayAt;
        listener.ends = ends;
        CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
        gesture();
        CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
        endCommand();
        return listener.heard;
    };
    for (const bool doubleClickMode : {false, true}) {
        for (std::size_t g = 0; g < std::size(gestures); ++g) {
            const int announcements = make(gestures[g], doubleClickMode, /*takeAwayAt=*/0, /*ends=*/false);
            for (int at = 1; at <= announcements; ++at) {
                for (const bool ends : {true, false}) {
                    SCOPED_TRACE(testing::Message() << "gesture " << g << ", announcement " << at << " of "
                                                    << announcements << (ends ? ", ending" : ", disabling")
                                                    << (doubleClickMode ? ", in double-click mode" : ""));
                    make(gestures[g], doubleClickMode, at, ends);
                }
            }
        }
    }
}

// Enabling a profile places its points one after another, and each placement is a query that a
// listener hears. If the profile is disabled in the middle of the row, the points placed before
// must be switched off and those after must not come on.
TEST_P(LoftHosts, AProfileThatAListenerDisablesWhileItsPointsArePlacedKeepsNoneOfThemEnabled)
{
    /// Disables the profile of the point whose placement it hears at that number.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            const auto* query = Ks::interfaceCast<CommandInputManipulatorPlacementQueryEvent>(event);
            // The type is checked before the increment, so queries of the profiles and of the
            // mapping do not count towards `at`.
            if (query && Ks::isA<PointOnPathManipulatorPlacementData>(query->getManipulatorPlacementData()) &&
                ++heard == at)
                disableProfileOf(*event->commandInput());
        }
        std::function<void(const CommandInputBase&)> disableProfileOf;
        int heard = 0;
        int at = 0; ///< none
    };
    const auto enableWith = [&](int at) {
        start();
        // Disabled first, so that the listener hears one complete enabling and nothing of the
        // start. The handler lost its data with that and is fed again.
        mapping().disable();
        if (auto* handler = Ks::interfaceCast<LoftProfilesHandler>(&mapping()))
            feed(*handler);
        Listener listener;
        listener.at = at;
        listener.disableProfileOf = [&](const CommandInputBase& point) {
            // The event names the point but not its profile, so the profile is found as the one
            // that has this point among its children. The lists are copies, which disabling cannot
            // upset.
            for (CommandInputBase* profile : childrenOf(mapping())) {
                if (std::ranges::count(childrenOf(*profile), &point))
                    profile->disable();
            }
        };
        CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
        mapping().enable();
        CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
        return listener.heard;
    };
    const int queries = enableWith(/*at=*/0);
    // Four points on the circle and four on the slot. The apex has no point handles and so asks
    // for none.
    EXPECT_EQ(queries, 8);
    for (int at = 1; at <= queries; ++at) {
        enableWith(at);
        for (CommandInputBase* profile : childrenOf(mapping())) {
            for (CommandInputBase* point : childrenOf(*profile)) {
                SCOPED_TRACE(testing::Message()
                             << "disabled at the placement " << at << ", " << Ks::ToHString(point->key()));
                // Holds for every profile, the disabled one and the others: a point is enabled,
                // and its handle visible, exactly when its profile is.
                EXPECT_EQ(point->enabled(), profile->enabled());
                EXPECT_EQ(dynamic_cast<PointOnPathCommandInput&>(*point).getPointOnPathManipulator()->visible(),
                          profile->enabled());
            }
        }
    }
}

/// Hears the placement queries of the profiles' handles, as a listener of the handles or else of their inputs.
class ProfilePlacementListener : public ManipulatorEventSite, public CommandInputEventSite {
public:
    /// Its subscriptions end as it dies.
    explicit ProfilePlacementListener(bool ofHandles, std::function<void()> hear)
        : m_ofHandles(ofHandles), m_hear(std::move(hear))
    {
        ManipulatorEventSource::get()->subscribe(this, /*manipulator=*/nullptr);
        CommandInputEventSource::get()->subscribe(this, /*input=*/nullptr);
    }

private:
    void onManipulatorEvent(ManipulatorEvent* event) override
    {
        const auto* query = Ks::interfaceCast<ManipulatorPlacementQueryEvent>(event);
        if (m_ofHandles && query && Ks::isA<LoftProfilePOPManipPlacementData>(query->getPlacementData()))
            m_hear();
    }

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        const auto* query = Ks::interfaceCast<CommandInputManipulatorPlacementQueryEvent>(event);
        if (!m_ofHandles && query && Ks::isA<LoftProfilePOPManipPlacementData>(query->getManipulatorPlacementData()))
            m_hear();
    }

    bool m_ofHandles;
    std::function<void()> m_hear;
};

// The host starts its profiles in a row and asks for the placement of each. A listener may take
// the host away at any of these queries, so after each one the host has to find out whether it
// still exists and still wants to go on.
TEST_P(LoftHosts, AListenerOfAProfilesPlacementMayTakeTheMappingAwayWhileItStartsTheProfiles)
{
    const std::vector<CurveChain> loft = profiles;
    const auto handler = [&] { return Ks::interfaceCast<LoftProfilesHandler>(&mapping()); };
    // Restores all three profiles and describes them anew, since some gestures start with two. The
    // handle host needs no feeding: it asks the command, which reads `placement`.
    const auto feedAgain = [&] {
        profiles = loft;
        describeLoft();
        if (handler())
            feed(*handler());
    };

    // How the mapping comes to start its profiles: what is done before the listener hears, and what it hears of.
    const struct {
        const char* story;
        std::size_t profilesAtStart;
        std::function<void()> prepare, start;
        int queries;
    } gestures[] = {
        {"enabling", 3, [&] { mapping().disable(), feedAgain(); }, [&] { mapping().enable(); }, 3},
        {"adding a profile and moving a point of another", 2,
         [&] {
             profiles = loft;
             // Holds 0.15 only while the loft is described, so `placement` has the moved point but
             // `params` is back at 0.1 afterwards. The moved point makes the circle's input start
             // anew beside the added apex, hence two queries.
             const Ks::ScopedValue<double> moved(params[kCircle][0], 0.15);
             describeLoft();
             handler()->setPlacementData(placement);
         },
         [&] { handler()->addSingleLoftProfile(); }, 2},
    };
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.push_back(kDisablingAndEnablingAgain);

    const auto make = [&](const auto& gesture, const auto* way, bool ofHandles, int at) {
        // Copies the first profiles back from `loft`, as `prepare` may have changed the list in
        // the turn before.
        profiles.assign(loft.begin(), loft.begin() + gesture.profilesAtStart);
        describeLoft();
        startWith(GetParam());
        gesture.prepare();
        int heard = 0;
        {
            // The inner scope ends the subscriptions before the caller goes on with its checks, so
            // enabling the mapping again later is not disturbed.
            const ProfilePlacementListener listener(ofHandles, [&] {
                if (++heard == at && way)
                    way->takeAway(mapping());
            });
            gesture.start();
        }
        return heard;
    };
    for (const auto& gesture : gestures) {
        // Only the handler takes profiles one by one.
        if (GetParam() == Host::Handle && gesture.profilesAtStart < loft.size())
            continue;
        for (const bool ofHandles : {true, false}) {
            // A bare nullptr has no pointer type from which `const auto*` could be deduced, so the
            // null is cast first.
            const int queries = make(gesture, /*way=*/static_cast<const TakingAway*>(nullptr), ofHandles, 0);
            EXPECT_EQ(queries, gesture.queries) << gesture.story;
            for (int at = 1; at <= queries; ++at) {
                for (const auto& way : ways) {
                    SCOPED_TRACE(testing::Message()
                                 << gesture.story << ", a listener of the " << (ofHandles ? "handle's" : "input's")
                                 << " query " << at << " that " << way.name);
                    make(gesture, &way, ofHandles, at);
                    // Where the mapping itself is gone, nothing can be enabled again. The previews
                    // are all that is left to check.
                    if (!way.inputLivesOn) {
                        EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
                        continue;
                    }

                    // The handler forgets what it was starting; either host starts afresh with the next data.
                    if (handler()) {
                        // Holds also when the listener enabled the handler again at once:
                        // disabling drops the data, and there is nothing to start from until it is
                        // fed.
                        EXPECT_THAT(childrenOf(mapping()), IsEmpty());
                    }
                    mapping().disable();
                    EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
                    feedAgain();
                    mapping().enable();
                    drag(kSlot, 0, {params[kSlot][0] = 0.3});
                    EXPECT_THAT(output(), AreNear(points()));
                    params[kSlot][0] = 0.2;
                }
            }
        }
    }
}

// Goes one level deeper than the listeners: creators run in the middle of making a handle or an
// input, when its owner does not hold it yet. A first run counts the calls, and then each call
// gets a run in which it takes the mapping away.
TEST_P(LoftHosts, ACreatorOfTheCompanionsOfAHandleOrAnInputMayTakeTheMappingAwayWhileItStartsTheProfiles)
{
    // Creators of the companions of every handle that the mapping makes, its own, the profiles' and the points', and of
    // the inputs that those handles make. The one at that number of calls takes the mapping away.
    int calls = 0;
    int at = 0; ///< none
    std::function<void()> takeAway;
    const auto creator = [&](auto*) -> Ks::StrongRefCreator<ScCompanionBase> {
        if (++calls == at)
            takeAway();
        return nullptr;
    };
    const CompanionRegistration<CompanionClassFactoryForLoftPointOnPathManipulator> ofTheMapping(creator);
    const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPManipulator> ofAProfile(creator);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> ofAPoint(creator);
    const CompanionRegistration<CompanionClassFactoryForBoundedPointOnPathManipulator> ofABoundedPoint(creator);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> ofAPointInput(creator);
    const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput> ofAProfileInput(creator);
    const auto feedAgain = [&] {
        if (auto* handler = Ks::interfaceCast<LoftProfilesHandler>(&mapping()))
            feed(*handler);
    };
    const auto enableAgain = [&](int where) {
        start();
        mapping().disable();
        feedAgain();
        // Reset after the start, so that the numbers cover the second enabling only.
        calls = 0;
        at = where;
        mapping().enable();
        // Back to 0 before the caller goes on, or the next enabling would be cut short at the same
        // call.
        at = 0;
        return calls;
    };
    const int made = enableAgain(/*where=*/0);
    // Three profile inputs, three profile handles, and three calls for each of the eight points:
    // one for its input and one for each of the two handle classes. That makes 30. The handle host
    // has a handle of its own, which adds one.
    EXPECT_EQ(made, GetParam() == Host::Handle ? 31 : 30);
    for (int where = 1; where <= made; ++where) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(testing::Message() << "a creator that " << way.name << " at the call " << where);
            // The lambda refers to `way` of this turn and is replaced in the next one.
            takeAway = [this, &way] { way.takeAway(mapping()); };
            enableAgain(where);
            if (!way.inputLivesOn) {
                EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
                continue;
            }
            // The disabled mapping has started nothing; enabled again, it starts afresh.
            EXPECT_FALSE(mapping().enabled());
            for (CommandInputBase* profile : childrenOf(mapping()))
                EXPECT_FALSE(profile->enabled());
            EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
            feedAgain();
            mapping().enable();
            drag(kSlot, 0, {params[kSlot][0] = 0.3});
            EXPECT_THAT(output(), AreNear(points()));
            params[kSlot][0] = 0.2;
        }
    }
}

// A creator that enables the input at the moment its handle is being made could lead to a second
// handle, because the input has none to show yet. Exactly one per input must remain, with its
// points in place.
TEST_P(LoftHosts, ACreatorOfAHandlesCompanionsThatEnablesItsInputAsItBeginsLeavesOneHandlePlaced)
{
    // The input that begins as its handle is made: the mapping, or the first profile that has no handle yet.
    const auto beginning = [&](bool ofTheMapping) -> CommandInputBase& {
        if (ofTheMapping)
            return mapping();
        // The creator is given a handle, not an input. The input at work is found as the first one
        // that still has no handle, since those before it have theirs.
        for (CommandInputBase* profile : childrenOf(mapping())) {
            if (dynamic_cast<UsesManipulator&>(*profile).getManipulators().empty())
                return *profile;
        }
        throw std::logic_error("no profile is beginning");
    };
    const TakingAway ways[] = {
        {"enables it", [](CommandInputBase& input) { input.enable(); }, /*inputLivesOn=*/true},
        kDisablingAndEnablingAgain,
    };
    for (const bool ofTheMapping : {true, false}) {
        if (ofTheMapping && GetParam() == Host::Handler)
            continue;
        for (const TakingAway& way : ways) {
            SCOPED_TRACE(testing::Message()
                         << "a creator of the companions of "
                         << (ofTheMapping ? "the mapping's handle" : "each profile's handle") << " that " << way.name);
            const auto act = [&](auto*) -> Ks::StrongRefCreator<ScCompanionBase> {
                way.takeAway(beginning(ofTheMapping));
                return nullptr;
            };
            std::optional<CompanionRegistration<CompanionClassFactoryForLoftPointOnPathManipulator>> ofTheMappings;
            std::optional<CompanionRegistration<CompanionClassFactoryForLoftProfilePOPManipulator>> ofTheProfiles;
            if (ofTheMapping)
                ofTheMappings.emplace(act);
            else
                ofTheProfiles.emplace(act);
            start();
            // Dropped once the loft is up, so that handles made by the checks and the drag below
            // do not set the creator off again.
            ofTheMappings.reset();
            ofTheProfiles.reset();

            if (GetParam() == Host::Handle) {
                EXPECT_THAT(dynamic_cast<UsesManipulator&>(mapping()).getManipulators(), testing::SizeIs(1));
            }
            const std::vector<CommandInputBase*> loft = childrenOf(mapping());
            ASSERT_EQ(loft.size(), profiles.size());
            for (CommandInputBase* profile : loft) {
                EXPECT_TRUE(profile->enabled());
                EXPECT_THAT(dynamic_cast<UsesManipulator&>(*profile).getManipulators(), testing::SizeIs(1));
            }
            for (const Profile profile : {kCircle, kSlot}) {
                ASSERT_THAT(childrenOf(*loft[profile]), testing::SizeIs(params[profile].size()));
                for (std::size_t k = 0; k < params[profile].size(); ++k) {
                    EXPECT_TRUE(point(profile, k).enabled());
                    EXPECT_THAT(point(profile, k).getCurrentPointPosition(),
                                IsNear(pointAt(profile, params[profile][k])));
                }
            }
            EXPECT_EQ(replay("Sample.Scene"),
                      "Previews\n  Point: dot at (1 2 40) radius 1.5, at (0 0 0), color (1 1 1 1)");
            drag(kSlot, 0, {params[kSlot][0] = 0.3});
            EXPECT_THAT(output(), AreNear(points()));
            params[kSlot][0] = 0.2;
        }
    }
}

// Leaving out the handles must not leave out the profile: the mapping still reports its points and
// draws its lines through them.
TEST_P(LoftHosts, AProfileThatNeedsNoHandlesGetsNoneButKeepsItsPoints)
{
    profilesWithoutHandles = {kCircle};
    start();
    EXPECT_THAT(childrenOf(*childrenOf(mapping())[kCircle]), IsEmpty());
    drag(kSlot, 0, {params[kSlot][0] = 0.3});
    EXPECT_THAT(output(), AreNear(points()));
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({0})));
}

// Covers an empty record first, then chains without any mapped points, one of them without curves.
// Double clicks on a profile without curves and on the point profile must be accepted and do
// nothing.
TEST_P(LoftHosts, ProfilesWithoutCurvesOrPointsDoNothing)
{
    startWith(GetParam());
    EXPECT_THAT(childrenOf(mapping()), IsEmpty());
    EXPECT_TRUE(mapping().valid());

    // `allMappedPoints` stays empty here, which is why not even the apex gets its dot.
    placement.profileCurveChains = {circle(), {}, profiles[kApex]};
    startWith(GetParam());
    for (const char* profile : {"1", "2"})
        replay(std::string("Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_") + profile);
    EXPECT_THAT(output(), IsEmpty());
    EXPECT_THAT(drawnIn(kRed), IsEmpty());
    EXPECT_THAT(replay("Sample.Scene"), testing::Not(HasSubstr("dot")));
}

TEST_P(LoftHosts, DisablingOrEndingLeavesNothingBehind)
{
    const std::function<void()> endings[] = {
        [&] { mapping().disable(); },
        [&] { endCommand(); },
        [&] {
            // Disables the mapping from within a drag step, while the handle of the point is still
            // handling the mouse.
            const Ks::ScopedValue<std::function<void()>> fromWithin(onChange, [&] { mapping().disable(); });
            mouse(kSlot, 0).dragTo(pointAt(kSlot, 0.3));
        },
    };
    for (const auto& end : endings) {
        start();
        mouse(kSlot, 0).doubleClick();
        // The handle of a point is the innermost object: mapping, profile, point, handle. If it
        // has expired, the chain above it let go of it; the watch can be asked without keeping it
        // alive.
        const Ks::Lifetime::Watch deepest = point(kSlot, 0).getPointOnPathManipulator()->watch();
        end();
        EXPECT_TRUE(deepest.expired());
        EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
    }

    // The last ending disabled the mapping without destroying it, so it can be enabled again here.
    // The handler needs its data first, the handle host asks for it.
    EXPECT_THAT(output(), IsEmpty());
    if (auto* handler = Ks::interfaceCast<LoftProfilesHandler>(&mapping()))
        feed(*handler);
    mapping().enable();
    drag(kSlot, 0, {params[kSlot][0] = 0.5});
    // Only point 0 has moved. The double-click mode did not survive the disabling, or the other
    // three would have followed.
    EXPECT_THAT(output(), AreNear(points()));
}

using LoftHandles = LoftTest;

// A profile announces its starting value as it is made, when the handle that makes it has not
// listed it yet. An enabling at that moment comes before the profile can be told its place.
TEST_F(LoftHandles, PlaceAProfileThatIsEnabledAsItAnnouncesItsStartingValue)
{
    /// Disables and enables, or only enables, each profile input as it announces its starting value, before its host
    /// lists it.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            CommandInputBase* input = CommandInputValueChangeEvent::changedInput(event);
            // The set remembers each input that was dealt with, so every profile is acted on once,
            // even if enabling makes it announce something again. Other kinds of input are not
            // entered.
            if (!Ks::isA<LoftProfilePOPCommandInput>(input) || !acted.insert(input).second)
                return;
            if (disablesFirst)
                input->disable();
            input->enable();
        }
        bool disablesFirst = false;
        std::set<const CommandInputBase*> acted;
    };
    for (const bool disablesFirst : {false, true}) {
        SCOPED_TRACE(disablesFirst ? "disabled and enabled" : "enabled");
        Listener listener;
        listener.disablesFirst = disablesFirst;
        CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
        describeLoft();
        startWith(Host::Handle);
        CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
        // One entry per profile, the apex included. Otherwise the checks below could pass without
        // a single disturbance.
        EXPECT_EQ(listener.acted.size(), 3u);
        for (const Profile profile : {kCircle, kSlot}) {
            for (std::size_t k = 0; k < params[profile].size(); ++k)
                EXPECT_THAT(point(profile, k).getCurrentPointPosition(), IsNear(pointAt(profile, params[profile][k])))
                    << profile << " " << k;
        }
        drag(kSlot, 0, {params[kSlot][0] = 0.3});
        EXPECT_THAT(output(), AreNear(points()));
        params[kSlot][0] = 0.2;
    }
}

// Copying an input or a handle runs its companion creators for the copy too. The copy owns no
// previews, so its end must not remove those of the original.
TEST_F(LoftHandles, GetTheirCompanionsAndKeepTheirPreviewsWhenACopyDies)
{
    const auto companion = [](auto*) { return Ks::StrongRefCreator<ScCompanionBase>(new ScCompanionBase); };
    const CompanionRegistration<CompanionClassFactoryForLoftPointOnPathCommandInput> forInput(companion);
    const CompanionRegistration<CompanionClassFactoryForLoftPointOnPathManipulator> forHandle(companion);
    const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput> forProfile(companion);
    const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPManipulator> forProfileHandle(companion);
    describeLoft();
    startWith(Host::Handle);
    // The double click puts the highlight and all the lines on the screen, which gives the copies
    // something to lose.
    mouse(kSlot, 0).doubleClick();
    const std::string scene = replay("Sample.Scene");

    // Takes its argument by value: the copy is made for the call and dies with it, and that is the
    // event under test.
    const auto companionsOfCopy = [](auto copy) { return copy.companions().size(); };
    auto& loft = input<LoftPointOnPathCommandInput>(L"Mapping");
    auto& profile = input<LoftProfilePOPCommandInput>(L"LOFT_PROFILE_POP_INPUT_1");
    EXPECT_EQ(companionsOfCopy(loft), 1u);
    EXPECT_EQ(companionsOfCopy(*loft.findManipulator<LoftPointOnPathManipulator>()), 1u);
    EXPECT_EQ(companionsOfCopy(profile), 1u);
    EXPECT_EQ(companionsOfCopy(*profile.findManipulator<LoftProfilePOPManipulator>()), 1u);
    EXPECT_EQ(replay("Sample.Scene"), scene);
}

// The indices are set once, before the input has a handle, and `place` supplies only the data. The
// input must keep them and give them to each handle that it makes.
TEST_F(LoftHandles, TakeTheIndicesThatTheCommandGaveRightAfterMakingTheInput)
{
    profilesWithoutHandles = {kCircle};
    describeLoft();
    startCommand({
        .createInputs =
            [this](CommandInputSet& set) {
                giveIndicesTo(*LoftPointOnPathCommandInput::make(&set, 1, info(L"Mapping")));
            },
        .place = [this](CommandInputBase&,
                        ManipulatorPlacementData& record) { dynamic_cast<decltype(placement)&>(record) = placement; },
    });

    // Disabling deletes the handle, and enabling makes a new one.
    for (const char* enabling : {"first", "second"}) {
        SCOPED_TRACE(enabling);
        EXPECT_THAT(replay("Sample.Scene"), HasSubstr("dot at (1 2 40)"));
        EXPECT_THAT(childrenOf(*childrenOf(mapping())[kCircle]), IsEmpty());
        EXPECT_THAT(childrenOf(*childrenOf(mapping())[kSlot]), testing::SizeIs(4));
        mapping().disable();
        mapping().enable();
    }
}

// Edges from real parts are curves of kinds that the made-up circle and slot do not cover. The
// loft is the usual one, with a real edge in place of the circle.
TEST_F(LoftHandles, TurnAllPointsAroundTheClosedEdgesOfRealParts)
{
    int closedEdges = 0;
    for (const std::string& name : realPartNames()) {
        const auto part = realPart(name);
        for (const EDGE* edge : Ks::GMKInterface::getEdgesFromBody(part.get())) {
            const ZaGeCurve3d* curve = Ks::GMKInterface::getEdgeCurve(edge);
            // Puts the edge in as the first profile and tests it in one step. An open edge is left
            // there when it is skipped, but the next edge replaces it before a loft is described.
            if (!curve || !CurveChainUtil::isClosedChain(profiles[kCircle] = {curve->copy()}))
                continue;
            SCOPED_TRACE(name + " " + std::to_string(edge->number()));
            ++closedEdges;
            params[kCircle] = {0.0, 0.25, 0.5, 0.75};
            describeLoft();
            startWith(Host::Handle);
            mouse(kCircle, 0).doubleClick();
            drag(kCircle, 0, {0.25, 0.4});
            // The drag goes from 0.0 to 0.4 in two steps, so all shift by 0.4: 0.25 to 0.65, 0.5
            // to 0.9, and 0.75 to 1.15, which wraps to 0.15.
            params[kCircle] = {0.4, 0.65, 0.9, 0.15};
            EXPECT_THAT(output(), AreNear(points()));
        }
    }
    // Without this the test would pass if no part had a closed edge.
    EXPECT_GT(closedEdges, 0);
}

using LoftPreviews = SessionTest;

TEST_F(LoftPreviews, NeedNoOpenDocument)
{
    const Ks::StrongRef<Adorner> dot = PointPreview::make(kApexPoint, /*name=*/{}, kRed);
    SessionAdorners previews;
    previews.add(dot);
    ASSERT_TRUE(dot->isActive());

    // The list outlives the manager that it added to.
    close();
    previews.add(dot);
    // With the manager gone there is nobody to show the dot, so adding it has to be a quiet no-op.
    EXPECT_FALSE(dot->isActive());
}

using LoftHandler = LoftTest;

// `make` announces the starting value before it returns. If a listener destroys the input at that
// moment, `make` has to answer null and not a pointer to what is gone; if the input lives on,
// disabled or not, it has to be returned.
TEST_F(LoftHandler, AListenerOfALoftInputsStartingValueMayTakeTheNewInputAway)
{
    const std::pair<const char*, std::function<CommandInputBase*(CommandInputSet&)>> makes[] = {
        {"the mapping input",
         [&](CommandInputSet& set) { return LoftPointOnPathCommandInput::make(&set, 2, info(L"New")); }},
        {"the handler", [&](CommandInputSet& set) { return LoftProfilesHandler::make(&set, 2, info(L"New")); }},
        {"a profile input",
         [&](CommandInputSet& set) {
             return LoftProfilePOPCommandInput::make(&set, 2, info(L"New"), 0, /*isPointProfile=*/false,
                                                     /*needsPointHandles=*/true);
         }},
    };
    /// At the first announcement of the new input, takes it away.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // `heard` is set last, so announcements by the mapping that is already running do not
            // use up the one action.
            if (CommandInputValueChangeEvent::changedInput(event) && event->commandInput()->key() == L"New" &&
                !std::exchange(heard, true))
                way->takeAway(*event->commandInput());
        }
        const TakingAway* way = nullptr;
        bool heard = false;
    };
    for (const auto& [name, make] : makes) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(testing::Message() << name << ", a listener of its starting value that " << way.name);
            describeLoft();
            // A running loft is there beside the new input, which gets another id and the key
            // "New". Its set is the one that the new inputs are made in.
            startWith(Host::Handle);
            CommandInputSet& set = *mapping().commandInputSet();
            Listener listener;
            listener.way = &way;
            CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
            CommandInputBase* made = nullptr;
            EXPECT_NO_THROW(made = make(set));
            CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
            EXPECT_TRUE(listener.heard);
            if (way.inputLivesOn) {
                ASSERT_TRUE(made);
                EXPECT_EQ(&input<CommandInput<double>>(L"New"), made);
                EXPECT_EQ(input<CommandInput<double>>(L"New").value(), 0.0);
            } else {
                EXPECT_FALSE(made);
            }
        }
    }
}

// New data replaces only the inputs whose points differ. The circle keeps its input although its
// handle was dragged before, the slot gets a new one, and the counter goes on from where it was.
TEST_F(LoftHandler, AddingAProfileKeepsTheInputsWhosePointsAreUnchanged)
{
    const CurveChain apex = profiles.back();
    profiles.pop_back();
    describeLoft();
    startWith(Host::Handler);
    drag(kCircle, 0, {params[kCircle][0] = 0.15});
    const Ks::Lifetime::Watch circleInput = childrenOf(mapping())[kCircle]->watch();
    const Ks::Lifetime::Watch slotInput = childrenOf(mapping())[kSlot]->watch();

    profiles.push_back(apex);
    params[kSlot][1] = 0.5;
    describeLoft();
    // Closer than 1e-10 is where the circle's point was.
    placement.allMappedPoints[kCircle] = placement.allMappedPoints[kCircle] + ZaGeVector3d(5e-11, 0, 0);
    auto& handler = input<LoftProfilesHandler>(L"Mapping");
    handler.setPlacementData(placement);
    handler.addSingleLoftProfile();

    EXPECT_FALSE(circleInput.expired());
    EXPECT_TRUE(slotInput.expired());
    // One drag came before the data changed. Taking the new profile is no change by the user and
    // does not count.
    EXPECT_EQ(handler.value(), 1.0);
    EXPECT_NEAR(point(kSlot, 1).value(), 0.5, 1e-9);
    // One drag on the new input and one on the kept one: both must be wired to the same mapping of
    // now three profiles.
    drag(kSlot, 2, {params[kSlot][2] = 0.8});
    drag(kCircle, 2, {params[kCircle][2] = 0.5});
    EXPECT_THAT(output(), AreNear(points()));
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({2})));
}

// Uses a set that the test owns and never begins, so inputs exist without the usual start and end.
// Releasing the profiles and the previews is then up to the destructors alone.
TEST_F(LoftHandler, MakesEachInputOnceAndReleasesAllWhenDeletedWithoutAnEnd)
{
    describeLoft();
    InteractiveCommandBase& command = startCommand({});
    auto set = CommandInputSet::make(&command);
    LoftProfilesHandler& handler = *LoftProfilesHandler::make(set.get(), 1, info(L"Mapping"));
    feed(handler);
    handler.createCommandInputs();
    handler.createCommandInputs();
    handler.addSingleLoftProfile();
    // All three profiles are there already, so the repeated calls must find nothing to add.
    handler.addSingleLoftProfile();
    handler.adornAllCurvesBetweenMappedPoints();
    ASSERT_EQ(childrenOf(handler).size(), 3u);
    EXPECT_EQ(childrenOf(handler)[kApex]->id(), 3);
    EXPECT_THAT(drawnIn(kRed), AreNear(linesAt({0, 1, 2, 3})));

    // No point has been dragged yet.
    handler.adornCurvesBetweenMappedPoints(kSlot);
    // Lines for one profile follow its dragged point. Without one, the call takes the earlier
    // lines away and draws none.
    EXPECT_THAT(drawnIn(kRed), IsEmpty());
    EXPECT_THAT(handler.getLoftPOPOutputData(), AreNear(points()));
    handler.adornAllCurvesBetweenMappedPoints();

    // It was never begun, so its set does not end it.
    const Ks::Lifetime::Watch profile = childrenOf(handler)[kSlot]->watch();
    set.reset();
    EXPECT_TRUE(profile.expired());
    EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
}

// All profiles get their handle before the first one is asked for its placement, so a listener of
// that query can reach any of them.
TEST_F(LoftHandler, BeginsEveryProfileBeforeItEnablesOne)
{
    describeLoft();
    startWith(Host::Handler);
    auto& handler = input<LoftProfilesHandler>(L"Mapping");
    handler.disable();
    feed(handler);

    std::vector<std::size_t> begunAtEachQuery;
    const ProfilePlacementListener listener(/*ofHandles=*/true, [&] {
        begunAtEachQuery.push_back(std::ranges::count_if(childrenOf(handler), [](CommandInputBase* profile) {
            return !dynamic_cast<UsesManipulator&>(*profile).getManipulators().empty();
        }));
    });
    handler.enable();
    // Beginning and enabling them one by one would give 1, 2, 3 here.
    EXPECT_THAT(begunAtEachQuery, testing::ElementsAre(3u, 3u, 3u));
}

// A listener of the first placement enables a profile that the handler has not come to yet. The
// handler then meets an input that is enabled already, and must still place it and must not make
// its points twice.
TEST_F(LoftHandler, AProfileThatAListenerEnablesBeforeItsTurnIsPlacedAsTheOthers)
{
    for (const Profile early : {kSlot, kApex}) {
        SCOPED_TRACE(early);
        describeLoft();
        startWith(Host::Handler);
        auto& handler = input<LoftProfilesHandler>(L"Mapping");
        handler.disable();
        feed(handler);
        bool heard = false;
        const ProfilePlacementListener listener(/*ofHandles=*/false, [&] {
            if (!std::exchange(heard, true))
                childrenOf(handler)[early]->enable();
        });
        handler.enable();

        const std::vector<CommandInputBase*> loft = childrenOf(handler);
        ASSERT_EQ(loft.size(), profiles.size());
        EXPECT_THAT(childrenOf(*loft[kSlot]), testing::SizeIs(params[kSlot].size()));
        for (std::size_t k = 0; k < params[kSlot].size(); ++k)
            EXPECT_THAT(point(kSlot, k).getCurrentPointPosition(), IsNear(pointAt(kSlot, params[kSlot][k])));
        EXPECT_EQ(replay("Sample.Scene"), "Previews\n  Point: dot at (1 2 40) radius 1.5, at (0 0 0), color (1 1 1 1)");
        drag(kSlot, 0, {params[kSlot][0] = 0.3});
        EXPECT_THAT(output(), AreNear(points()));
        params[kSlot][0] = 0.2;
    }
}

// The handler must not take an answer to an interface query as proof of the class. Read as a
// profile input, this object would be used as something it is not.
TEST_F(LoftHandler, AnswersNoInputThatOnlyOffersTheProfilesInterface)
{
    /// Answers for the profile input's id with a part that is no profile input.
    struct Offering final : CommandInput<double> {
        Offering() : CommandInput(/*set=*/nullptr, 9, /*info=*/nullptr) {}
        // Answers with its own address, which is not that of a LoftProfilePOPCommandInput. All
        // other queries go to the base class.
        void* queryInterface(Ks::InterfaceId id) const override
        {
            return id == LoftProfilePOPCommandInput::interfaceId() ? const_cast<Offering*>(this)
                                                                   : CommandInput::queryInterface(id);
        }
    } offering;
    describeLoft();
    startWith(Host::Handler);
    LoftProfilePOPManipPlacementData record;
    record.commandInput = &offering;
    input<LoftProfilesHandler>(L"Mapping").setLoftProfilePOPManipulatorData(record);
    // The record must come back untouched, without the mark and without curves.
    EXPECT_FALSE(record.answered);
    EXPECT_TRUE(record.profileCurveChain.empty());
}

// Adding a profile to a disabled handler that was fed makes its inputs early. Enabling it then has
// to take these over; the comparison is by address, so equal copies would not pass.
TEST_F(LoftHandler, EnablingKeepsInputsThatAreRunningAlready)
{
    describeLoft();
    startWith(Host::Handler);
    auto& handler = input<LoftProfilesHandler>(L"Mapping");
    handler.disable();
    feed(handler);
    handler.addSingleLoftProfile();
    const std::vector<CommandInputBase*> running = childrenOf(handler);
    handler.enable();
    EXPECT_EQ(childrenOf(handler), running);
}

// The handler makes its profile inputs in a row, and a creator may take it away at each of them.
// The input being made then belongs to nobody and has to go, and the rest of the row must not be
// made.
TEST_F(LoftHandler, ACreatorOfAProfilesCompanionsMayTakeTheHandlerAwayWhileItMakesTheProfiles)
{
    const std::vector<CurveChain> loft = profiles;
    const auto handler = [&] { return Ks::interfaceCast<LoftProfilesHandler>(&mapping()); };
    // How the handler comes to make profiles: with how many it starts, and how many it makes.
    const struct {
        const char* story;
        std::size_t profilesAtStart;
        std::function<void()> prepare, make;
        int made;
    } gestures[] = {
        {"enabling", 3, [&] { handler()->disable(), feed(*handler()); }, [&] { handler()->enable(); }, 3},
        {"adding a profile", 2,
         [&] {
             profiles = loft;
             describeLoft();
             handler()->setPlacementData(placement);
         },
         [&] { handler()->addSingleLoftProfile(); }, 1},
        {"adding a profile and moving a point of another, whose input is made anew", 2,
         [&] {
             profiles = loft;
             // With the circle's first point at 0.15 in the data, the circle is made anew besides
             // the added apex: two inputs in place of one.
             const Ks::ScopedValue<double> moved(params[kCircle][0], 0.15);
             describeLoft();
             handler()->setPlacementData(placement);
         },
         [&] { handler()->addSingleLoftProfile(); }, 2},
    };
    int calls = 0;
    int at = 0; ///< none
    std::function<void()> takeAway;
    // Watches do not keep an input alive, so they can show that the one being made was released.
    std::vector<Ks::Lifetime::Watch> made;
    const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput> ofAProfile(
        [&](LoftProfilePOPCommandInput* input) -> Ks::StrongRefCreator<ScCompanionBase> {
            made.push_back(input->watch());
            if (++calls == at)
                takeAway();
            return nullptr;
        });
    for (const auto& gesture : gestures) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            for (int where = 1; where <= gesture.made; ++where) {
                SCOPED_TRACE(testing::Message() << gesture.story << ", a creator that " << way.name << " as profile "
                                                << where << " of " << gesture.made << " is made");
                profiles.assign(loft.begin(), loft.begin() + gesture.profilesAtStart);
                describeLoft();
                startWith(Host::Handler);
                gesture.prepare();
                made.clear();
                calls = 0;
                at = where;
                takeAway = [this, &way] { way.takeAway(mapping()); };
                gesture.make();
                at = 0;
                // Equal counts mean that no further profile was made after the one at which the
                // handler was taken away.
                EXPECT_EQ(calls, where);
                EXPECT_TRUE(made.back().expired());
                EXPECT_THAT(session().adornerManager()->adorners(), IsEmpty());
                if (way.inputLivesOn) {
                    // The disabled handler has forgotten its profiles, and keeps none of those it was making.
                    EXPECT_FALSE(mapping().enabled());
                    EXPECT_THAT(childrenOf(mapping()), IsEmpty());
                }
            }
        }
    }

    // A creator that only looks around finds every profile but the one being made anew, and none that went.
    const auto& remade = gestures[2];
    for (int where = 1; where <= remade.made; ++where) {
        SCOPED_TRACE(testing::Message() << "a creator that looks the profiles up as profile " << where << " is made");
        profiles.assign(loft.begin(), loft.begin() + remade.profilesAtStart);
        describeLoft();
        startWith(Host::Handler);
        remade.prepare();
        calls = 0;
        at = where;
        std::vector<std::wstring> found;
        takeAway = [&] {
            for (const CommandInputBase* profile : childrenOf(mapping()))
                found.push_back(profile->key());
            // A lookup by an unknown key has to go through all the inputs before it gives up, so
            // it touches the list while that is being rebuilt.
            EXPECT_THROW(input<CommandInputBase>(L"Absent"), std::invalid_argument);
        };
        remade.make();
        at = 0;
        // The circle is remade first: its old input is out of the list and the new one is not in
        // it yet, so only the slot is found. As the apex is made, the circle is back and both are
        // found.
        EXPECT_THAT(found,
                    testing::ElementsAreArray(where == 1 ? std::vector<std::wstring>{L"LOFT_PROFILE_POP_INPUT_1"}
                                                         : std::vector<std::wstring>{L"LOFT_PROFILE_POP_INPUT_0",
                                                                                     L"LOFT_PROFILE_POP_INPUT_1"}));
        ASSERT_EQ(childrenOf(mapping()).size(), loft.size());
        // `prepare` moved this point only for as long as it described the loft, so the expectation
        // has to be set by hand.
        params[kCircle][0] = 0.15;
        drag(kSlot, 0, {params[kSlot][0] = 0.3});
        EXPECT_THAT(output(), AreNear(points()));
        params[kCircle][0] = 0.1;
        params[kSlot][0] = 0.2;
    }
}

// The text form of both placement records. Reading and writing again must give the same text, and
// an empty object must give the defaults.
TEST(LoftRecords, StoreTheirPointsAndFlagsAsJSON)
{
    const auto readAndWrite = [](auto record, const std::string& text) {
        EXPECT_TRUE(record.onFromJSON(Ks::JSONNode(text)));
        Ks::JSONNode node;
        record.onToJSON(node);
        return node.toString();
    };
    const std::string mapped = R"({"allMappedPoints":[[1.0,2.0,3.0],[4.0,5.0,6.0]]})";
    const std::string fresh =
        R"({"pointsOnProfile":[],"profileDataIndex":-1,"isPointProfile":false,"bCreatePOPManipulators":false})";
    const std::string filled =
        R"({"pointsOnProfile":[[1.0,2.0,3.0]],"profileDataIndex":2,"isPointProfile":true,"bCreatePOPManipulators":true})";
    EXPECT_EQ(readAndWrite(LoftPOPManipulatorPlacementData(), mapped), mapped);
    EXPECT_EQ(readAndWrite(LoftProfilePOPManipPlacementData(), "{}"), fresh);
    EXPECT_EQ(readAndWrite(LoftProfilePOPManipPlacementData(), filled), filled);

    LoftProfilePOPManipPlacementData record;
    record.profileDataIndex = 0;
    record.onFromJSON(Ks::JSONNode(fresh));
    // The record had index 0 before. The -1 in the text has to replace it and read as "no index",
    // not leave the old value standing.
    EXPECT_EQ(record.profileDataIndex, kNoLoftIndex);
}

using LoftSample = SessionTest;

// Runs the whole way through text commands alone, as a stored transcript would, without the
// fixture's loft.
TEST_F(LoftSample, MapsTheClosedSketchesAndFollowsATranscript)
{
    const Ks::JSONNode shown(replay(R"(
        Sample.Start Loft
        Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0
        Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.5
        Sample.Show Mapping)"));
    Points points(shown["points"].size());
    for (std::size_t i = 0; i < points.size(); ++i)
        Ks::Types::JSONToPoint3d(Ks::JSONNode(shown["points"][i]), points[i]);

    ASSERT_EQ(points.size(), 12u);
    // Twelve points are four rows of three profiles. The first four are row 0 at the heights 20,
    // 40 and 60, then the second point of profile 0, at height 20 again.
    points.resize(4);
    EXPECT_THAT(points, AreNear({{20, 25, 20}, {10, 10, 40}, {20, 15, 60}, {10, 15, 20}}));
    // The command is meant for profile inputs, so the mapping's own key must be refused.
    EXPECT_FALSE(run("Commands.LoftProfileDoubleClick Mapping").succeeded());
    EXPECT_EQ(replay("Sample.End\nSample.Scene"), "");
}

// The dot belongs to the third profile, at height 60. It must be shown even if the mapping was
// enabled while it was still being made.
TEST_F(LoftSample, ShowsThePointProfileThoughACreatorOfTheMappingsCompanionsEnablesIt)
{
    const CompanionRegistration<CompanionClassFactoryForLoftPointOnPathCommandInput> enabling(
        [](LoftPointOnPathCommandInput* input) -> Ks::StrongRefCreator<ScCompanionBase> {
            input->enable();
            return nullptr;
        });
    EXPECT_THAT(replay("Sample.Start Loft\nSample.Scene"), HasSubstr("Point: dot at (20 15 60) radius 1.5"));
}

// The listener acts inside the announcement of the mapping itself, before the command has answered
// to it. The move must not be lost, though the mapping drops its points as it is disabled.
TEST_F(LoftSample, KeepsTheMoveThatTheMappingAnnouncesThoughAListenerDisablesItMeanwhile)
{
    const auto pointsShown = [] {
        const std::string shown = replay("Sample.Show Mapping");
        // Keeps the text from the points on, so what stands before them is not compared.
        return shown.substr(shown.find("\"points\""));
    };
    const std::string typed = "Sample.Start Loft\nCommands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.375";
    replay(typed);
    // What the move gives when nobody interferes. The disturbed runs below are held against it.
    const std::string moved = pointsShown();
    replay("Sample.End");

    /// Disables the mapping as it announces its change, and enables it again if asked to.
    struct Listener : CommandInputEventSite {
        void onCommandInputEvent(CommandInputEvent* event) override
        {
            CommandInputBase* input = CommandInputValueChangeEvent::changedInput(event);
            if (!Ks::isA<LoftPointOnPathCommandInput>(input))
                return;
            input->disable();
            if (enablesAgain)
                input->enable();
        }
        bool enablesAgain = false;
    };
    for (const bool enablesAgain : {false, true}) {
        SCOPED_TRACE(enablesAgain ? "disabled and enabled" : "disabled");
        Listener listener;
        listener.enablesAgain = enablesAgain;
        CommandInputEventSource::get()->subscribe(&listener, /*input=*/nullptr);
        replay(typed);
        CommandInputEventSource::get()->unsubscribe(&listener, /*input=*/nullptr);
        // Disabled for good, the mapping shows no points; the closing brace belongs to the text
        // that was cut out. Enabled again within the announcement, it shows the moved points at
        // once.
        EXPECT_EQ(pointsShown(), enablesAgain ? moved : "\"points\":[]}");

        // Enabled again, the mapping is placed where the command has it.
        input<CommandInputBase>(L"Mapping").enable();
        EXPECT_EQ(pointsShown(), moved);
        replay("Sample.End");
    }
}

} // namespace
} // namespace Kv::Components

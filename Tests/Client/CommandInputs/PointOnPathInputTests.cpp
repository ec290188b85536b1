/*
 * Drives the family of inputs that place a handle on a path: the plain point, the bounded one, the
 * pattern distance, the quantity and the joint origin on a spline. Each fixture starts a command
 * with one input on a simple path, moves it by mouse, typed text, set value or replayed line, and
 * compares the value, the handle's place and the events heard. The later tests disturb a change
 * while it is under way: a listener, a handle or a companion creator disables, ends or re-enables
 * the input. They share the fixture's placement data and its listener, so both must be set before
 * the move that they affect.
 */
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Platform/Core/ScopedValue.h"
#include "Platform/Framework/WorkspaceWindowUIAction.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Support/TakingInputsAway.h"

namespace Kv::Components {
namespace {

using namespace Test;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kImage = PointOnPathManipulatorImageType::ImageType::Default;

// The line starts at the origin and runs along x, so the parameter p lies at x = length * p and
// expected points can be read off directly.
CurveChain lineOf(double length)
{
    return linesThrough({{0, 0, 0}, {length, 0, 0}});
}

/// A handle of another module, which watches the moves that its base class carries out.
template <class Base>
class WatchedHandle final : public Base {
public:
    // Attaches the handle to the input and gives it the placement by hand, so it works beside the
    // handle that the input made for itself. The command must already be active, because the base
    // class is built with it.
    explicit WatchedHandle(PointOnPathCommandInput& input, PointOnPathManipulatorPlacementData& placement)
        : Base(InteractiveCommandBaseUtil::activeInteractiveCommand())
    {
        this->commandInput(&input);
        this->onFetchedPlacementData(&placement);
    }

    int moves = 0;

protected:
    bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex) override
    {
        // Counted before the base class decides, so a move that it refuses counts as well.
        ++moves;
        return Base::onUpdateCurrentPointPosition(point, curveIndex);
    }
};

class PointInput : public PathTest {
protected:
    // The corner runs 10 along x to (10, 0) and then 10 along y to (10, 10). It is 20 long, so the
    // parameter 0.25 is the length 5. Text commands address the input as "Point".
    PathInput& point = startOn<PathInput>(corner(), /*allowDraggingBeyondEnd=*/false, kImage);
};

TEST_F(PointInput, GesturesReachTheCommandInOrder)
{
    mouse().doubleClick();
    // The cursor is 3 beside the path; the nearest place is (5, 0), which is 5 of 20 and gives the
    // value 0.25.
    drag({{5, 3, 0}});

    const auto change = CommandInputValueChangeEvent::interfaceId();
    EXPECT_THAT(events, ElementsAre(PointOnPathManipulatorSelectEvent::interfaceId(),
                                    PointOnPathManipulatorDoubleClickEvent::interfaceId(), change, change, change,
                                    PointOnPathManipulatorChangeEndEvent::interfaceId()));
    EXPECT_EQ(point.value(), 0.25);
    EXPECT_THAT(point.getDragBeginPosition(), IsNear({0, 0, 0}));
}

TEST_F(PointInput, ADragLeavesThePathOnlyWhereItMay)
{
    point.showPathLengthValue();
    // The cursor lies before the start of the path. As long as the handle may not leave there, the
    // value stops at 0.
    drag({{-4, 1, 0}});
    EXPECT_EQ(point.value(), 0.0);

    // Only the start is opened. The handle follows the cursor to 2 before the start, while the
    // drag past the other end still stops at the full length of 20.
    point.draggingAllowedBeyondStartPoint(true);
    drag({{-4, 1, 0}, {-2, 1, 0}});
    EXPECT_EQ(point.text(), L"-2 mm");
    drag({{11, 15, 0}});
    EXPECT_EQ(point.value(), 20.0);
}

TEST_F(PointInput, AValueOutOfReachStaysAndTheHandleStaysWhereItCanBe)
{
    // The input keeps a value that the path cannot offer, and only the handle is held back: 1.25
    // leaves it at the end, (10, 10).
    run("Commands.SetDouble Point 1.25");
    EXPECT_EQ(point.value(), 1.25);
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10, 10, 0}));
    run("Commands.SetDouble Point 0.25");
    // Cleared so that the list below holds just the news of the negative value.
    events.clear();
    point.value(-0.5, /*silent=*/false);
    EXPECT_EQ(point.value(), -0.5);
    EXPECT_THAT(events, ElementsAre(CommandInputValueChangeEvent::interfaceId()));
    // A value below the path does not send the handle to the start. It stays at 5, where the value
    // 0.25 had put it.
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({5, 0, 0}));

    point.showPathLengthValue();
    run("Commands.SetDouble Point 25.0");
    EXPECT_EQ(point.value(), 25.0);
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10, 10, 0}));
}

TEST_F(PointInput, AnInvalidValueMovesNothing)
{
    // The typed 0.75 is above the limit. A handle that followed it would stand at (10, 5) instead
    // of at the start.
    point.maximumValue(/*inForce=*/true, 0.5, /*inclusive=*/true);
    point.typeValue(L"0.75");
    EXPECT_FALSE(point.valid());
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({0, 0, 0}));
}

TEST_F(PointInput, ATypedLengthHoldsUntilTheNextDrag)
{
    point.showPathLengthValue();
    point.typeValue(L"7.5 mm");
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({7.5, 0, 0}));

    // Sending the handle to the middle leaves the typed expression alone; only the drag that
    // follows replaces it, with 10 + 2 = 12.
    point.setCurrentPositionToParam(0.5);
    EXPECT_EQ(point.parameterValue().expression(), L"7.5 mm");
    drag({{10, 2, 0}});
    EXPECT_EQ(point.value(), 12.0);
}

TEST_F(PointInput, HandsOutCopiesOfThePathUpToItsValue)
{
    // At 0.5 the way ends exactly at the corner, so one curve is enough and no empty second one is
    // added. At 0.75 the second curve is cut at half its length, which makes 15 in all.
    for (const auto& [param, count] : {std::pair(0.0, 0), {0.5, 1}, {0.75, 2}}) {
        point.value(param, /*silent=*/true);
        CurveChain curves;
        point.getCurvesFromCurrentPosition(curves);
        EXPECT_THAT(curves, SizeIs(count));
        EXPECT_EQ(CurveChainUtil::getTotalPathLength(curves), 20.0 * param);
        // The chains hold pointers, so this compares identity and not shape: the curves handed out
        // must be other objects than those the handle works on.
        EXPECT_THAT(curves, testing::Not(testing::Contains(handle().curveChain().front())));
    }
}

TEST_F(PointInput, APreviewOfThePathDoesNotDisturbTheHandle)
{
    // The preview is asked for while the move is still being announced. It must raise no event of
    // its own, hence the single one below, and must leave the handle at the given point, 0.005
    // beside the line.
    listener = [&](CommandInputEvent&) {
        CurveChain preview;
        point.getCurvesFromCurrentPosition(preview);
    };
    handle().updateCurrentPointPosition({5, 0.005, 0}, 0);
    EXPECT_THAT(events, SizeIs(1));
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({5, 0.005, 0}));
}

TEST_F(PointInput, RecordsItsStandardLineOnlyWithPermission)
{
    EXPECT_EQ(record([&] { drag({{5, 0, 0}}); }), "Commands.SetDouble Point 0.25\n");
    // Without permission the drag still moves the handle, but no line reaches the transcript.
    point.setDefaultTranscriptEntryPermission(false);
    EXPECT_EQ(record([&] { drag({{6, 0, 0}}); }), "");
}

TEST_F(PointInput, MayBeEndedByWhoeverHearsOfAMove)
{
    // The input is ended inside its own announcement. It keeps the 0.5 that was being set, ignores
    // later moves and reports a path of length 0.
    listener = [&](CommandInputEvent&) { point.end(); };
    point.value(0.5, /*silent=*/false);

    point.setCurrentPositionToParam(0.75);
    EXPECT_EQ(point.value(), 0.5);
    EXPECT_EQ(point.getTotalPathLength(), 0.0);
}

TEST_F(PointInput, NothingTouchesTheHandleOnceAListenerOfItsMoveHasEndedTheCommand)
{
    // Each entry reaches the handle another way: a placement at a parameter, a placement at a
    // length, and a preview after a silently set value. The command is over before that preview
    // could be filled, so it stays empty.
    const std::function<void(PathInput&)> moves[] = {
        [&](PathInput&) {
            placement.setIntialPositionParameterValue(0.3);
            handle().requeryPlacementData();
        },
        [&](PathInput& fresh) {
            placement.setPositionToPathLength(3.0);
            fresh.showPathLengthValue();
            handle().requeryPlacementData();
        },
        [&](PathInput& fresh) {
            fresh.value(0.75, /*silent=*/true);
            CurveChain preview;
            fresh.getCurvesFromCurrentPosition(preview);
            EXPECT_THAT(preview, IsEmpty());
        },
    };
    // The fixture has already begun a command with its own input; it is ended so that each round
    // starts with a fresh one.
    endCommand();
    for (const auto& move : moves) {
        PathInput& fresh = startOn<PathInput>(corner(), /*allowDraggingBeyondEnd=*/false, kImage);
        listener = [&](CommandInputEvent& event) {
            // Other events are let through, so the command ends exactly while a change of value is
            // being announced. After that the reference to the input must not be used.
            if (CommandInputValueChangeEvent::changedInput(&event))
                endCommand();
        };
        move(fresh);
        listener = nullptr;
        EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
    }
}

TEST_F(PointInput, PassesTheSelectionPriorityToTheDialog)
{
    std::vector<int> heard;
    const auto data = PointOnPathCommandInputUIData::make(&point);
    data->selectionPriorityNotification()->addSubscriber(this, [&](int priority) { heard.push_back(priority); });
    data->setSelectionPriority(3);
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(PointInput, TellsNoMoreSubscribersOfThePriorityOnceOneHasDestroyedTheDialogData)
{
    auto data = PointOnPathCommandInputUIData::make(&point);
    int told = 0;
    // Only the addresses matter: two elements of one array give two distinct subscriber keys.
    const std::array<char, 2> keys{};
    for (const char& key : keys) {
        data->selectionPriorityNotification()->addSubscriber(&key, [&](int) {
            ++told;
            // Destroys the object whose notification is still running. The other subscriber must
            // then not be told, whichever of the two comes first.
            data.reset();
        });
    }
    data->setSelectionPriority(3);
    EXPECT_EQ(told, 1);
}

class BoundedInput : public PathTest {
protected:
    // The minimum may exceed the maximum. The range then wraps over the ends of the path: 0.8 to
    // 0.2 allows 0.8 to 1 and 0 to 0.2, and leaves a gap between 0.2 and 0.8.
    void limitTo(double minimum, double maximum)
    {
        point.setMinimumParameterValue(minimum);
        point.setMaximumParameterValue(maximum);
    }

    BoundedPointOnPathCommandInput& point = startOn<BoundedPointOnPathCommandInput>(lineOf(10), kImage, 0u);
};

TEST_F(BoundedInput, EndsOnABoundWhetherDraggedOrSet)
{
    const struct {
        // In the wrapped range, 0.4 goes to 0.2, which is 0.2 away, and not to 0.8, which is 0.4
        // away. The 0.5 is equally far from both and goes to the minimum, 0.8. The 0.9 and 0.1 lie
        // inside and stay.
        double minimum, maximum, wanted, reached;
    } cases[] = {{0.2, 0.8, 0.9, 0.8}, {0.2, 0.8, 0.1, 0.2}, {0.2, 0.8, 0.6, 0.6}, {0.8, 0.2, 0.5, 0.8},
                 {0.8, 0.2, 0.4, 0.2}, {0.8, 0.2, 0.9, 0.9}, {0.8, 0.2, 0.1, 0.1}};
    for (const auto& [minimum, maximum, wanted, reached] : cases) {
        SCOPED_TRACE(testing::Message() << wanted << " within " << minimum << " to " << maximum);
        limitTo(minimum, maximum);
        drag({{10 * wanted, 0, 0}});
        EXPECT_DOUBLE_EQ(point.value(), reached);

        run("Commands.SetDouble Point " + std::to_string(wanted));
        EXPECT_DOUBLE_EQ(point.value(), reached);
        EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10 * reached, 0, 0}));
    }
}

TEST_F(BoundedInput, AValueBeyondTheRangeEndsOnTheBoundThatItPassedWhereverTheHandleStood)
{
    // Params of the path of length 10. A value beyond an end of the path that the handle may not leave is taken as that
    // end; one in the gap of a wrapped range goes to the nearer bound, the minimum on a tie.
    const struct {
        // For example, -0.5 is first taken as 0. Between 0.2 and 0.8 that is too low and ends on
        // 0.2, but in the wrapped range 0 is allowed and stays. The column "from" varies the
        // handle's place, which must make no difference.
        double minimum, maximum, from, wanted, reached;
    } cases[] = {{0.2, 0.8, 0.5, -0.5, 0.2}, {0.2, 0.8, 0.5, 0.9, 0.8},  {0.2, 0.8, 0.8, 0.9, 0.8},
                 {0.2, 0.8, 0.2, 0.1, 0.2},  {0.0, 1.0, 0.5, -0.5, 0.0}, {0.0, 1.0, 0.5, 1.5, 1.0},
                 {0.8, 0.2, 0.9, 0.6, 0.8},  {0.8, 0.2, 0.8, 0.6, 0.8},  {0.8, 0.2, 0.2, 0.3, 0.2},
                 {0.8, 0.2, 0.9, -0.5, 0.0}, {0.8, 0.2, 0.1, -0.5, 0.0}, {0.8, 0.2, 0.1, 1.5, 1.0},
                 {0.8, 0.2, 0.5, 0.5, 0.8},  {0.8, 0.2, 0.9, 0.3, 0.2}};
    // Three ways by which a value arrives without a drag. All of them must end on the same bound.
    const std::pair<const char*, std::function<void(double)>> ways[] = {
        {"set", [&](double wanted) { point.value(wanted, /*silent=*/false); }},
        {"typed", [&](double wanted) { point.typeValue(std::to_wstring(wanted)); }},
        {"replayed", [&](double wanted) { run("Commands.SetDouble Point " + std::to_string(wanted)); }},
    };
    for (const bool byLength : {false, true}) {
        const double unit = byLength ? 10.0 : 1.0;
        for (const auto& [minimum, maximum, from, wanted, reached] : cases) {
            for (const auto& [way, give] : ways) {
                SCOPED_TRACE(testing::Message()
                             << wanted << " " << way << (byLength ? " as a length" : "") << " within " << minimum
                             << " to " << maximum << ", the handle at " << from);
                byLength ? point.showPathLengthValue() : point.showPathParameterValue();
                // Opens the whole path first; otherwise the bounds of the case before would keep
                // the handle from reaching its starting place. The case's own bounds follow once
                // it stands there.
                limitTo(0.0, 1.0);
                point.setCurrentPositionToParam(from);
                limitTo(minimum, maximum);
                // In lengths, the wanted 0.9 is given as 9 on the path of length 10.
                give(wanted * unit);
                EXPECT_NEAR(point.value(), reached * unit, 1e-12);
                EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10 * reached, 0, 0}));
            }
        }
    }
}

TEST_F(BoundedInput, AHandleOfAnotherModuleCarriesOutTheMovesToABoundAndWithinAWrappedRange)
{
    WatchedHandle<BoundedPointOnPathManipulator> watched(point, placement);
    const struct {
        double minimum, maximum, wanted, reached;
    } cases[] = {{0.2, 0.8, 0.9, 0.8}, {0.8, 0.2, 0.9, 0.9}, {0.8, 0.2, 0.5, 0.8}};
    for (const auto& [minimum, maximum, wanted, reached] : cases) {
        SCOPED_TRACE(testing::Message() << wanted << " within " << minimum << " to " << maximum);
        limitTo(minimum, maximum);
        // Reset because setting the limits may itself move the handle, and only the update below
        // is to be counted.
        watched.moves = 0;
        EXPECT_TRUE(watched.updateCurrentPointPosition({10 * wanted, 0, 0}, 0));
        // The overridden method is called twice for one update, even for 0.9 in the wrapped range,
        // which is reached just as asked. A handle that overrides it must therefore not take one
        // call for one gesture.
        EXPECT_EQ(watched.moves, 2);
        EXPECT_THAT(watched.currentPointPosition(), IsNear({10 * reached, 0, 0}));
    }
}

TEST_F(BoundedInput, AsksItsOwnerForACustomEntry)
{
    // Switches off the standard line. The bounded input then asks by an event, and the text that
    // the listener puts into it is what gets recorded.
    point.setDefaultTranscriptEntryPermission(false);
    listener = [](CommandInputEvent& event) {
        if (auto* request = Ks::interfaceCast<BoundedPOPCustomTranscriptEntryEvent>(&event))
            request->setTranscriptEntryString(L"Owner.Line");
    };
    EXPECT_EQ(record([&] { drag({{5, 0, 0}}); }), "Owner.Line\n");
}

class PatternInput : public PathTest {
protected:
    PatternOnPathDistanceCommandInput& start(const CurveChain& path)
    {
        // Dragging beyond the end is allowed here, so a length such as 23 on the corner of length
        // 20 is a real position, 3 past its end.
        return startOn<PatternOnPathDistanceCommandInput>(path, /*allowDraggingBeyondEnd=*/true, kImage);
    }
};

TEST_F(PatternInput, TurnsItsPathRoundWhenMovedPastAFlipValue)
{
    auto& distance = start(corner());
    // A position below 0.1 of the path, here below the length 2, now turns the path round.
    distance.setMinimumValueToFlipCurves(0.1);
    distance.setCurrentPositionToLength(23.0);
    events.clear();

    // The length 1 is 0.05 of the path and below the flip value. The handle stays at (1, 0), but
    // measured from the other end that is 19 of 20, so the value becomes 0.95. The reversal is
    // announced before the value.
    distance.setCurrentPositionToLength(1.0);
    EXPECT_THAT(events, ElementsAre(PointOnPathInputReverseCurveEvent::interfaceId(),
                                    CommandInputValueChangeEvent::interfaceId()));
    EXPECT_DOUBLE_EQ(distance.value(), 0.95);
    EXPECT_THAT(distance.getCurrentPointPosition(), IsNear({1, 0, 0}));
    EXPECT_EQ(distance.getCurrentPointPositionCurveIndex(), 1);
    // The placement's second curve now begins at (10, 10), its former end. The reversal turns the
    // shared curves themselves, while the placement's list keeps its order.
    EXPECT_THAT(placement.curveChain[1]->evalPoint(0.0), IsNear({10, 10, 0}));

    // With the behaviour off, 1 is still below the flip value but nothing turns: the handle goes 1
    // along the turned path, from (10, 10) to (10, 9).
    distance.curveReversalBehaviourNeeded(false);
    distance.setCurrentPositionToLength(1.0);
    EXPECT_THAT(distance.getCurrentPointPosition(), IsNear({10, 9, 0}));
}

TEST_F(PatternInput, AHandleOfAnotherModuleAnnouncesAReversalAsAMoveOfItsOwn)
{
    auto& distance = start(corner());
    WatchedHandle<PatternOnPathDistanceManipulator> watched(distance, placement);
    watched.setCurrentPositionToLength(5.0);
    watched.moves = 0;
    // The handle keeps its place on the first leg, which has become the second curve, hence the
    // index 1. The reversal passes through the overridden method once, though the point does not
    // change.
    watched.reverseCurveInput(/*announce=*/true);
    EXPECT_EQ(watched.moves, 1);
    EXPECT_THAT(watched.currentPointPosition(), IsNear({5, 0, 0}));
    EXPECT_EQ(watched.currentPointCurveIndex(), 1);
}

TEST_F(PatternInput, AReplayTurnsThePathRoundAsTheRecordedGestureDid)
{
    using Input = PatternOnPathDistanceCommandInput;
    const std::pair<const char*, std::function<void(Input&, double)>> gestures[] = {
        {"dragged",
         [&](Input&, double) {
             // The first cursor stands at 0.3 of the path, where nothing flips, and only the
             // second, at 0.05, crosses the flip value. The position handed to the gesture is not
             // used, as the cursors already say it.
             drag({{6, 0, 0}, {1, 0, 0}});
         }},
        {"typed", [](Input& distance, double position) { distance.typeValue(std::to_wstring(position)); }},
        {"set", [](Input& distance, double position) { distance.value(position, /*silent=*/false); }}};

    for (const auto& [name, gesture] : gestures) {
        // The unit is the length that a value of 1 stands for: 20 when values are parameters, 1
        // when they are lengths.
        for (const double unit : {20.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << name << " in units of " << unit);
            const auto startAfresh = [&]() -> Input& {
                Input& distance = start(corner());
                distance.setMinimumValueToFlipCurves(0.1);
                // The turned path puts the value at 0.95, above this upper flip value. The single
                // reversal counted below shows that the path is not turned straight back.
                distance.setMaximumValueToFlipCurves(0.9);
                if (unit == 1.0)
                    distance.showPathLengthValue();
                return distance;
            };
            const auto expectReversed = [&](const Input& distance) {
                EXPECT_DOUBLE_EQ(distance.value(), 19.0 / unit);
                EXPECT_THAT(distance.getCurrentPointPosition(), IsNear({1, 0, 0}));
                EXPECT_EQ(std::ranges::count(events, PointOnPathInputReverseCurveEvent::interfaceId()), 1);
            };

            Input& recorded = startAfresh();
            const std::string transcript = record([&] { gesture(recorded, 1.0 / unit); });
            expectReversed(recorded);
            // The line must hold the position before the turn, 1 or 0.05, and not the resulting 19
            // or 0.95, because the replay has to turn the path again by itself. The character
            // class after the number keeps 1 from matching the start of 19.
            EXPECT_THAT(transcript,
                        ContainsRegex(unit == 1.0 ? "SetDouble Point 1[ \n]" : "SetDouble Point 0\\.05[ \n]"));

            // A fresh input on a fresh path: the recording has turned the curves of the first one.
            const Input& replayed = startAfresh();
            replay(transcript);
            expectReversed(replayed);
        }
    }
}

TEST_F(PatternInput, WhoeverHearsOfAReversalMayPreviewThePathOrEndTheInput)
{
    auto& distance = start(corner());
    distance.setMinimumValueToFlipCurves(0.1);
    CurveChain preview;
    listener = [&](CommandInputEvent& event) {
        // At this news the handle already stands on the turned path, so the preview is 19 long,
        // from the new start to the place 1 before the new end. Ending the input comes last, after
        // its path has been read.
        if (Ks::isA<PointOnPathInputReverseCurveEvent>(&event)) {
            distance.getCurvesFromCurrentPosition(preview);
            distance.end();
        }
    };
    distance.typeValue(L"0.05");
    EXPECT_DOUBLE_EQ(CurveChainUtil::getTotalPathLength(preview), 19.0);
}

TEST_F(PatternInput, AReversalFirstBringsTheHandleBackToThePath)
{
    auto& distance = start(corner());
    distance.setCurrentPositionToLength(23.0);

    // The handle stood 3 past the end. It is first brought back to the end, (10, 10), which the
    // reversal makes the start, hence the value 0. A second reversal makes the same place the end
    // again.
    distance.reverseCurveInput();
    EXPECT_THAT(handle().curveChain(), SizeIs(2));
    EXPECT_THAT(distance.getCurrentPointPosition(), IsNear({10, 10, 0}));
    EXPECT_EQ(distance.value(), 0.0);
    distance.reverseCurveInput();
    EXPECT_EQ(distance.value(), 1.0);
}

TEST_F(PatternInput, AReversalMakesTheStartOfACircleItsEnd)
{
    auto& distance = start(circle());
    // On a closed path, start and end are the same point, so only the value can show the reversal:
    // 0 becomes 1.
    distance.reverseCurveInput();
    EXPECT_EQ(distance.value(), 1.0);
}

TEST_F(PatternInput, APlacementAfterAReversalGetsThePathTurnedRoundWhole)
{
    auto& distance = start(corner());
    distance.setMinimumValueToFlipCurves(0.1);
    // First to 0.75, clear of the flip value, so that the next move is the one that crosses it.
    distance.setCurrentPositionToLength(15.0);
    distance.setCurrentPositionToLength(1.0);
    ASSERT_THAT(events, testing::Contains(PointOnPathInputReverseCurveEvent::interfaceId()));

    const auto ends = [](const std::shared_ptr<ZaGeCurve3d>& curve) {
        std::pair<ZaGePoint3d, ZaGePoint3d> points;
        curve->hasStartPoint(points.first);
        curve->hasEndPoint(points.second);
        return points;
    };
    // Both the order of the two legs and the direction of each must be reversed. If only one of
    // them were, the path would no longer join up at (10, 0).
    const auto expectTurnedRound = [&](const CurveChain& path) {
        ASSERT_THAT(path, SizeIs(2));
        EXPECT_THAT(ends(path[0]).first, IsNear({10, 10, 0}));
        EXPECT_THAT(ends(path[0]).second, IsNear({10, 0, 0}));
        EXPECT_THAT(ends(path[1]).first, IsNear({10, 0, 0}));
        EXPECT_THAT(ends(path[1]).second, IsNear({0, 0, 0}));
    };
    expectTurnedRound(handle().curveChain());

    // The same handle placed anew, then a new one, which knows of no reversal.
    for (const auto& [way, placeAnew] :
         {std::pair<const char*, void (CommandInputBase::*)()>("re-enabled", &CommandInputBase::disable),
          {"begun anew", &CommandInputBase::end}}) {
        SCOPED_TRACE(way);
        // Set before the input is enabled again, since the placement is read then. The value 0.25
        // counts from the turned start, 5 down from (10, 10).
        placement.setIntialPositionParameterValue(0.25);
        (distance.*placeAnew)();
        distance.enable();
        expectTurnedRound(handle().curveChain());
        EXPECT_THAT(distance.getCurrentPointPosition(), IsNear({10, 5, 0}));
        EXPECT_EQ(distance.value(), 0.25);
    }
}

TEST_F(PatternInput, AReversalLeavesAnUnplacedHandleUnplaced)
{
    // Near enough for any other handle, but this one measures to the kernel's resolution.
    placement.setInitialPosition({5, 0.005, 0});
    auto& distance = start(corner());
    distance.reverseCurveInput();
    // The index -1 marks a handle without a place on any curve. A reversal neither finds it one
    // nor announces anything.
    EXPECT_EQ(distance.getCurrentPointPositionCurveIndex(), -1);
    EXPECT_THAT(events, IsEmpty());
}

class QuantityInput : public PathTest {
protected:
    /// The count after each move of one drag to these arc lengths.
    std::vector<double> countsAt(const std::vector<double>& lengths)
    {
        std::vector<double> counts;
        // All lengths belong to one drag, because the count depends on the way gone since the drag
        // began; separate drags would give other numbers.
        mouse().beginDrag();
        for (const double length : lengths) {
            mouse().dragTo({length, 0, 0});
            counts.push_back(count.value());
        }
        mouse().endDrag();
        return counts;
    }

    QuantityCommandInput& count = startOn<QuantityCommandInput>(lineOf(100), /*quantity=*/1, /*minimumQuantity=*/1);
};

TEST_F(QuantityInput, CountsUpAndDownAsItIsDragged)
{
    // The count falls as well as rises within a single drag, and does not drop below the minimum
    // of 1 when the cursor is back at 0.
    EXPECT_THAT(countsAt({4, 12, 20, 8, 0}), ElementsAre(1, 3, 4, 2, 1));
    EXPECT_THAT(events, testing::Not(testing::Contains(PointOnPathManipulatorChangeEndEvent::interfaceId())));
    EXPECT_EQ(WorkspaceWindowUIAction::make()->repaint(), 255u);

    // Sending the handle along does not count: the quantity stays at 1, and the window answers 0
    // where it answered 255 after the drag.
    count.setCurrentPositionToLength(30.0);
    EXPECT_EQ(count.value(), 1.0);
    EXPECT_EQ(WorkspaceWindowUIAction::make()->repaint(), 0u);
}

TEST_F(QuantityInput, ARecordedDragReplaysItsCount)
{
    const std::string transcript = record([&] { countsAt({12, 20}); });
    // Starts again at the quantity 1, so the 4 can only come from the recorded line.
    const auto& replayed = startOn<QuantityCommandInput>(lineOf(100), /*quantity=*/1, /*minimumQuantity=*/1);
    replay(transcript);
    EXPECT_EQ(replayed.value(), 4.0);
}

TEST_F(QuantityInput, OddCountsMayPassAnEvenMaximumByOne)
{
    count.oddQuantitiesOnly(true);
    // The far drag reaches 5, which is odd and one above the maximum of 4. The maximum is thus not
    // a strict limit when only odd counts are allowed.
    count.setMaximumQuntity(4);
    EXPECT_THAT(countsAt({6, 35}), ElementsAre(3, 5));
}

TEST_F(QuantityInput, KeepsItsCountWhenTheDragHasNoWayBack)
{
    // Sets the count to 7 and thereby puts the handle in the middle, at 50.
    count.setQuantity(7);
    // With the minimum at 50 too, the drag begins without any room below the handle. The limit is
    // lowered only after that, so the cursor can go back to 40 although the drag started with no
    // way back, and the count must stay as it was.
    count.setMinimumParameterValue(0.5);
    mouse().beginDrag();
    count.setMinimumParameterValue(0.0);
    mouse().dragTo({40, 0, 0});
    EXPECT_EQ(count.value(), 7.0);
}

TEST_F(QuantityInput, ASetCountSendsTheHandleToTheMiddleOfItsRange)
{
    // The parameter value is not the count: writing 9 to it leaves the quantity at 1.
    count.parameterValue(9.0);
    EXPECT_EQ(count.value(), 1.0);

    // The range is now 0 to 0.6 of a path of length 100; its middle is 0.3, so the set count puts
    // the handle at 30.
    count.setMaximumParameterValue(0.6);
    count.setDefaultTranscriptEntryPermission(false);
    // The line is recorded although the default permission is off, since a set quantity does not
    // depend on it.
    EXPECT_EQ(record([&] { count.setQuantity(5); }), "Commands.SetDouble Point 5\n");
    EXPECT_THAT(count.getCurrentPointPosition(), IsNear({30, 0, 0}));

    // Without the automatic reset a typed count leaves the handle at 10, where it was sent, and
    // only the number changes.
    count.needAutoResetManipulatorBehaviour(false);
    count.setCurrentPositionToLength(10.0);
    count.typeValue(L"8");
    EXPECT_EQ(count.value(), 8.0);
    EXPECT_THAT(count.getCurrentPointPosition(), IsNear({10, 0, 0}));
}

class JointOriginInput : public PathTest {
protected:
    JointOriginOnSplineCommandInput& start(const CurveChain& path)
    {
        return startOn<JointOriginOnSplineCommandInput>(path, /*allowDraggingBeyondEnd=*/false, kImage);
    }

    FACE* firstFaceOfBody(int index)
    {
        // The body must have at least one face, as the first one is taken unchecked.
        return Ks::GMKInterface::getFacesFromBody(rootComponent().bodies()[index]->kernelBody()).front();
    }
};

TEST_F(JointOriginInput, ReadsTheOffsetOnTheSheetOfAMovedComponent)
{
    // Two points of the sheet, worked out from its poles: at (u, v) = (0, 0.5) and (0.5, 0.5).
    const ZaGeMatrix3d moved =
        ZaGeMatrix3d().setToTranslation({10, 0, 5}) * ZaGeMatrix3d().setToRotation(1.0, {0, 1, 1});
    const ZaGePoint3d rim = moved * ZaGePoint3d(60, 15, 2.25);
    const ZaGePoint3d middle = moved * ZaGePoint3d(80, 15, 6.609375);

    auto& offset = start(linesThrough({rim, middle}));
    offset.setFace(firstFaceOfBody(1));
    // The second call replaces the face of the other body; the values below are those of this one.
    offset.setFace(firstFaceOfBody(0));
    offset.setComponentTransform(moved);
    drag({middle});
    EXPECT_NEAR(offset.value(), 1.5, 1e-6);
    EXPECT_FALSE(offset.valid());

    offset.setInputAlongU(false);
    // Along v the offset is measured from this initial value: the rim has v = 0.5, and 0.5 -
    // 0.123456 = 0.376544.
    offset.setInitialV(0.123456);
    drag({rim});
    EXPECT_EQ(offset.text(), L"0.376544");
    EXPECT_TRUE(offset.valid());

    // Typing an offset does not move the handle, which stays at the rim where the last drag left
    // it.
    offset.typeValue(L"0.9");
    EXPECT_THAT(offset.getCurrentPointPosition(), IsNear(rim));
}

TEST_F(JointOriginInput, KeepsItsValueWithoutASplineFace)
{
    auto& offset = start(lineOf(10));
    // Without a face the drag has nothing to measure on. The handle at 5 of 10 would otherwise
    // suggest 0.5, but the typed 0.3 stays.
    offset.typeValue(L"0.3");
    drag({{5, 0, 0}});
    EXPECT_EQ(offset.value(), 0.3);
}

/// A companion from this module, which is not the library's.
struct Tag : ScCompanionBase {
    explicit Tag(int value) : number(value) {}

    int number;
};

/// For the number 0 it has no companion.
auto creatorOf(int number)
{
    // The parameter is generic so that one helper serves both factories, whichever type of object
    // each passes to its creators.
    return [number](auto*) -> Ks::StrongRefCreator<ScCompanionBase> { return number ? new Tag(number) : nullptr; };
}

std::vector<int> tagsOf(const ScNotifier& object)
{
    std::vector<int> numbers;
    for (const auto& companion : object.companions())
        numbers.push_back(dynamic_cast<Tag&>(*companion).number);
    return numbers;
}

TEST_F(JointOriginInput, GetsItsOwnCompanionsOnlyWhenMoreAreExpectedThanItsBaseBrought)
{
    using ForBase = CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput>;
    using ForOwn = CompanionRegistration<CompanionClassFactoryForJointOriginOnSplineCommandInput>;
    EXPECT_THAT(tagsOf(start({})), IsEmpty());

    const ForBase base[] = {ForBase(creatorOf(1)), ForBase(creatorOf(2))};
    // One creator is registered for the own class while the base class has brought two companions.
    // One is not more than two, so the early input gets none of its own.
    const ForOwn first(creatorOf(3));
    const auto& early = start({});

    // Now three creators are registered for the own class, which is more than two. The creator for
    // 0 counts towards the three but yields nothing, so only 3 and 5 join. The early input gains
    // nothing afterwards.
    const ForOwn more[] = {ForOwn(creatorOf(0)), ForOwn(creatorOf(5))};
    EXPECT_THAT(tagsOf(early), ElementsAre(1, 2));
    const auto& late = start({});
    EXPECT_THAT(tagsOf(late), ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(late.expectedCompanionCount(), 3u);
}

using ReenabledDuringItsOwnMove = PathTest;

TEST_F(ReenabledDuringItsOwnMove, AnInputIsPlacedAsAtAnyOtherTime)
{
    // The bounded handle placed at 0.0 goes to the minimum, and at 0.7 to the nearer bound; the pattern handle placed
    // below the flip value turns its path again.
    const auto boundedWithin = [this](double minimum, double maximum) -> PathInput& {
        auto& input = startOn<BoundedPointOnPathCommandInput>(lineOf(10), kImage, 0u);
        input.setMinimumParameterValue(minimum);
        input.setMaximumParameterValue(maximum);
        return input;
    };
    const struct {
        const char* story;
        std::function<PathInput&()> start;
        // The parameter at which the input is placed when it is re-enabled in the middle of the
        // move. The value and the point below must come from it, not from where the move was
        // going.
        double placedAt;
        std::function<void(PathInput&)> move;
        double value;
        ZaGePoint3d point;
    } moves[] = {
        {"a bounded handle sent past its bound",
         [&]() -> PathInput& { return boundedWithin(0.2, 0.8); },
         0.0,
         [](PathInput& input) { input.setCurrentPositionToParam(0.9); },
         0.2,
         {2, 0, 0}},
        {"a drag within a wrapped range",
         [&]() -> PathInput& { return boundedWithin(0.8, 0.2); },
         0.7,
         [this](PathInput&) {
             // The drag aims at 0.9, but the new placement at 0.7 falls into the gap and goes to
             // 0.8, its nearer bound.
             drag({{9, 0, 0}});
         },
         0.8,
         {8, 0, 0}},
        {"a reversal on request",
         [this]() -> PathInput& {
             auto& input =
                 startOn<PatternOnPathDistanceCommandInput>(corner(), /*allowDraggingBeyondEnd=*/true, kImage);
             input.setMinimumValueToFlipCurves(0.1);
             // The request turns the path, and the placement at 0.02 then lies 0.4 from (10, 10),
             // below the flip value. The path turns once more: the point stays at (10, 9.6), and
             // its value becomes 1 - 0.02 = 0.98.
             input.setCurrentPositionToLength(15.0);
             return input;
         },
         0.02,
         [](PathInput& input) { static_cast<PatternOnPathDistanceCommandInput&>(input).reverseCurveInput(); },
         0.98,
         {10, 9.6, 0}},
        {"a quantity's drag, which no placement counts",
         [this]() -> PathInput& {
             return startOn<QuantityCommandInput>(lineOf(20), /*quantity=*/1, /*minimumQuantity=*/1);
         },
         0.25,
         [this](PathInput&) {
             // Here the two parts come from different sources: the count of 8 is the drag's, while
             // the handle stands at 0.25 of 20, where the placement put it.
             drag({{7, 0, 0}});
         },
         8.0,
         {5, 0, 0}},
    };
    for (const auto& [story, start, placedAt, move, value, point] : moves) {
        SCOPED_TRACE(story);
        // Every input starts at the beginning of its path; the placement under test is set only
        // afterwards, so it takes effect at the re-enabling alone.
        placement.setIntialPositionParameterValue(0.0);
        PathInput& input = start();
        placement.setIntialPositionParameterValue(placedAt);
        bool reenabled = false;
        listener = [&](CommandInputEvent& event) {
            // Only the first change of this input re-enables it. A change announced by the new
            // placement would otherwise do so again from within.
            if (CommandInputValueChangeEvent::changedInput(&event) == &input && !std::exchange(reenabled, true))
                kDisablingAndEnablingAgain.takeAway(input);
        };
        move(input);
        listener = nullptr;
        EXPECT_TRUE(reenabled);
        EXPECT_NEAR(input.value(), value, 1e-12);
        EXPECT_THAT(input.getCurrentPointPosition(), IsNear(point));
        endCommand();
    }
}

using HandleCreator = PathTest;

TEST_F(HandleCreator, MayTakeAwayTheInputThatMakesTheHandle)
{
    const std::pair<const char*, std::function<PathInput&()>> inputs[] = {
        {"a point", [this]() -> PathInput& { return startOn<PathInput>(corner(), false, kImage); }},
        {"a bounded input",
         [this]() -> PathInput& { return startOn<BoundedPointOnPathCommandInput>(lineOf(10), kImage, 0u); }},
        {"a pattern distance",
         [this]() -> PathInput& { return startOn<PatternOnPathDistanceCommandInput>(corner(), true, kImage); }},
        {"a quantity", [this]() -> PathInput& { return startOn<QuantityCommandInput>(lineOf(100), 1, 1); }},
    };
    std::function<void()> takeAway;
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> creator(
        [&](PointOnPathManipulator*) -> Ks::StrongRefCreator<ScCompanionBase> {
            // Emptied before it is called, so a further handle made meanwhile does not take the
            // input away twice. During the plain start below it is still empty, and the creator
            // does nothing.
            if (takeAway)
                std::exchange(takeAway, nullptr)();
            return nullptr;
        });
    for (const auto& [name, start] : inputs) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(testing::Message() << name << ", a creator that " << way.name);
            PathInput& input = start();
            // The watch tells whether the input still exists without touching it, as some ways
            // destroy it.
            const Ks::Lifetime::Watch life = input.watch();
            // The start has already made a handle. Ending the input and enabling it again makes
            // another, this time with the creator armed.
            input.end();
            takeAway = [&] { way.takeAway(input); };
            input.enable();
            EXPECT_FALSE(takeAway) << "no handle was made";
            // Stops the test on a mismatch, because the checks after it would use an input that
            // may be gone.
            ASSERT_EQ(life.expired(), !way.inputLivesOn);
            // Disabling an input that is still being begun does not stop its enabling.
            if (way.inputLivesOn) {
                EXPECT_THAT(input.getManipulators(), SizeIs(1));
                EXPECT_EQ(input.getPointOnPathManipulator()->commandInput(), &input);
                EXPECT_TRUE(input.enabled());
            }
        }
    }
}

/// What a handle of another module does after each move that its base class carries out; it may take the input away.
std::function<void()> gHandleMoved;

/// A handle of another module that tells of every move of its own, once its base class has carried it out.
template <class Base>
class HookedHandle final : public Base {
public:
    static HookedHandle* make(InteractiveCommandBase* command) { return Kv::created(new HookedHandle(command)); }

    explicit HookedHandle(InteractiveCommandBase* command) : Base(command) {}

protected:
    bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex) override
    {
        // The answer is kept in a local because the hook may take the input away; nothing of this
        // object is read after the hook has run. The hook also runs when the base class refuses
        // the move.
        const bool accepted = Base::onUpdateCurrentPointPosition(point, curveIndex);
        if (gHandleMoved)
            gHandleMoved();
        return accepted;
    }
};

/// An input of another module, with such a handle.
template <class Base, class Handle>
class HookedInput final : public Base {
public:
    template <class... Arguments>
    static HookedInput* make(Arguments... arguments)
    {
        return Kv::created(new HookedInput(arguments...));
    }

protected:
    using Base::Base;

    // Puts the hooked handle into the list in place of the base input's own, so every move of the
    // input's handle passes through the hook. The base class depends on a template argument, hence
    // the explicit "template".
    void createManipulators(ManipulatorList& list) override { this->template addHandle<HookedHandle<Handle>>(list); }
};

/// Each input of the family, changed in each way in which a change reaches it, while a listener takes it away at the
/// first news of that change.
class TakenAwayMidChange : public PathTest, public CommandInputEventSite, public ManipulatorEventSite {
protected:
    /// Before any input or handle, so as to hear of every announcement first.
    TakenAwayMidChange()
    {
        // The null stands for no particular input, and likewise below for no particular handle.
        CommandInputEventSource::get()->subscribe(this, /*input=*/nullptr);
        ManipulatorEventSource::get()->subscribe(this, /*manipulator=*/nullptr);
    }

    struct Change {
        const char* story;
        std::function<PathInput&()> start;
        /// Null: the news is each move of a handle of another module, or with `ofHandle`, each event of the handle.
        bool (*isNews)(CommandInputEvent&);
        std::function<void(PathInput&)> make;
        bool ofHandle = false;
    };

    static bool isValueChange(CommandInputEvent& event)
    {
        return CommandInputValueChangeEvent::changedInput(&event) != nullptr;
    }

    struct Outcome {
        int news = 0;                ///< what the command heard of the change, up to the input's taking away
        Ks::InterfaceIds afterwards; ///< the classes of what it heard of the input after that
        std::optional<double> value; ///< the input's at the end, unless it is gone
        ZaGePoint3d point;           ///< its handle's at the end
    };

    /// Takes the input away at the news with that number, unless `way` is null. An announcement that was made before
    /// still reaches the command, which hears last, when the input lives on.
    Outcome takeAwayAt(const Change& change, const TakingAway* way, int at)
    {
        PathInput& input = change.start();
        // Taken before the change is made, since afterwards the reference may no longer name a
        // living input.
        const Ks::Lifetime::Watch life = input.watch();
        taken = nullptr;
        madeBeforeTheCommandHeard.clear();
        Outcome outcome;
        const auto hear = [&] {
            // The news are numbered from 1, and the call with the number 0 and no way merely
            // counts them.
            if (++outcome.news == at && way) {
                // Marked before the taking away, so that events raised by the taking away itself
                // already count as heard afterwards.
                taken = &input;
                way->takeAway(input);
            }
        };
        listener = [&](CommandInputEvent& event) {
            // Erased as soon as it is heard: events are told apart by address only, and a later
            // one may be created at the same address.
            const bool madeBefore = std::erase(madeBeforeTheCommandHeard, &event) > 0;
            if (taken) {
                // Compares addresses and does not look into the input, which may be destroyed by
                // now.
                if (event.commandInput() == taken && !madeBefore)
                    outcome.afterwards.push_back(event.getInterfaceId());
                return;
            }
            if (event.commandInput() == &input && change.isNews && change.isNews(event))
                hear();
        };
        // Both hooks are set for every change, but each checks which kind of news the change asks
        // for, so a single one of the three sources does the counting. The former hooks come back
        // when the scope ends.
        const Ks::ScopedValue<std::function<void()>> hooked(gHandleMoved, [&] {
            if (!taken && !change.isNews && !change.ofHandle)
                hear();
        });
        const Ks::ScopedValue<std::function<void()>> reported(handleReported, [&] {
            if (!taken && change.ofHandle)
                hear();
        });
        change.make(input);
        listener = nullptr;
        // Value and place are read only from an input that still lives, and before the command
        // ends. Otherwise the value stays empty, which tells a missing input from one with the
        // value 0.
        if (!life.expired()) {
            outcome.value = input.value();
            outcome.point = input.getCurrentPointPosition();
        }
        endCommand();
        return outcome;
    }

    PathInput& point() { return startOn<PathInput>(corner(), /*allowDraggingBeyondEnd=*/false, kImage); }

    /// The gesture goes on only while the input is there.
    void dragAlong(const Points& cursors)
    {
        Samples::PathHandleDragger& dragger = mouse();
        dragger.beginDrag();
        for (const ZaGePoint3d& cursor : cursors) {
            // A gesture is cut short both when the input is gone and when it is only disabled; the
            // drag is then not ended either.
            if (!taken)
                dragger.dragTo(cursor);
        }
        if (!taken)
            dragger.endDrag();
    }

    const CommandInputBase* taken = nullptr; ///< the input, once a listener has taken it away

private:
    void onCommandInputEvent(CommandInputEvent* event) override
    {
        // An event raised after the taking away is not noted here, and that is how the command's
        // listener recognises it as new.
        if (!taken)
            madeBeforeTheCommandHeard.push_back(event);
    }

    void onManipulatorEvent(ManipulatorEvent* /*event*/) override
    {
        // Empty except while a change is being made, as starting and ending inputs raise events of
        // handles too.
        if (handleReported)
            handleReported();
    }

    std::function<void()> handleReported; ///< for each event of any handle

    std::vector<const CommandInputEvent*> madeBeforeTheCommandHeard; ///< announcements on their way to the command
};

TEST_F(TakenAwayMidChange, NothingMoreIsHeardOfAnInputThatIsGoneAndADisabledOneFinishesTheChange)
{
    const auto bounded = [this]() -> PathInput& {
        auto& input = startOn<BoundedPointOnPathCommandInput>(lineOf(10), kImage, 0u);
        input.setMinimumParameterValue(0.2);
        input.setMaximumParameterValue(0.8);
        return input;
    };
    const auto pattern = [this]() -> PathInput& {
        auto& input = startOn<PatternOnPathDistanceCommandInput>(corner(), /*allowDraggingBeyondEnd=*/true, kImage);
        input.setMinimumValueToFlipCurves(0.1);
        // At 15 of 20 the handle is clear of the flip value, so a later move to 1 is what turns
        // the path.
        input.setCurrentPositionToLength(15.0);
        return input;
    };
    const auto hookedPoint = [this]() -> PathInput& {
        return startOn<HookedInput<PathInput, PointOnPathManipulator>>(corner(), /*allowDraggingBeyondEnd=*/false,
                                                                       kImage);
    };
    const auto hookedBounded = [this](double minimum, double maximum) {
        // The bounds are captured by copy, because the returned function is called long after this
        // one has returned.
        return [=, this]() -> PathInput& {
            using Bounded = HookedInput<BoundedPointOnPathCommandInput, BoundedPointOnPathManipulator>;
            auto& input = startOn<Bounded>(lineOf(10), kImage, 0u);
            input.setMinimumParameterValue(minimum);
            input.setMaximumParameterValue(maximum);
            return input;
        };
    };
    const auto hookedPattern = [this]() -> PathInput& {
        using Pattern = HookedInput<PatternOnPathDistanceCommandInput, PatternOnPathDistanceManipulator>;
        auto& input = startOn<Pattern>(corner(), /*allowDraggingBeyondEnd=*/true, kImage);
        input.setMinimumValueToFlipCurves(0.1);
        input.setCurrentPositionToLength(15.0);
        return input;
    };
    // A named null for the table: without a test on the events, the news are the moves of a hooked
    // handle or, where the last field is set, the events of the handle.
    constexpr bool (*atEachMove)(CommandInputEvent&) = nullptr;
    const auto isReversal = [](CommandInputEvent& event) { return Ks::isA<PointOnPathInputReverseCurveEvent>(&event); };
    const auto isEntryRequest = [](CommandInputEvent& event) {
        return Ks::isA<BoundedPOPCustomTranscriptEntryEvent>(&event);
    };
    const Change changes[] = {
        {"a set value", [&]() -> PathInput& { return point(); }, isValueChange,
         [](PathInput& input) { input.value(0.5, /*silent=*/false); }},
        {"a typed value", [&]() -> PathInput& { return point(); }, isValueChange,
         [](PathInput& input) { input.typeValue(L"0.5"); }},
        {"a handle sent along", [&]() -> PathInput& { return point(); }, isValueChange,
         [](PathInput& input) { input.setCurrentPositionToParam(0.5); }},
        {"a dragged handle", [&]() -> PathInput& { return point(); }, isValueChange,
         [this](PathInput&) {
             dragAlong({{5, 0, 0}});
         }},
        {"a placement at a parameter", [&]() -> PathInput& { return point(); }, isValueChange,
         [this](PathInput&) {
             placement.setIntialPositionParameterValue(0.3);
             handle().requeryPlacementData();
         }},
        {"a placement at a length", [&]() -> PathInput& { return point(); }, isValueChange,
         [this](PathInput& input) {
             placement.setPositionToPathLength(3.0);
             input.showPathLengthValue();
             handle().requeryPlacementData();
         }},
        {"a bounded handle sent past its bound", bounded, isValueChange,
         [](PathInput& input) { input.setCurrentPositionToParam(0.9); }},
        {"a bounded value typed past its bound", bounded, isValueChange,
         [](PathInput& input) { input.typeValue(L"0.9"); }},
        {"a bounded drag's own entry", bounded, isEntryRequest,
         [this](PathInput& input) {
             // With the standard line off, a recorded drag asks the command for a text of its own,
             // and this request is the news at which the input goes.
             input.setDefaultTranscriptEntryPermission(false);
             record([&] { dragAlong({{5, 0, 0}}); });
         }},
        {"a reversal by a move", pattern, isReversal, [](PathInput& input) { input.setCurrentPositionToLength(1.0); }},
        {"a reversal by a move, at its value", pattern, isValueChange,
         [](PathInput& input) { input.setCurrentPositionToLength(1.0); }},
        {"a reversal on request, at its value", pattern, isValueChange,
         [](PathInput& input) { static_cast<PatternOnPathDistanceCommandInput&>(input).reverseCurveInput(); }},
        {"a count",
         [this]() -> PathInput& {
             return startOn<QuantityCommandInput>(lineOf(100), /*quantity=*/1, /*minimumQuantity=*/1);
         },
         isValueChange,
         [this](PathInput&) {
             dragAlong({{4, 0, 0}, {12, 0, 0}});
         }},
        {"a set value, at the handle's move", hookedPoint, atEachMove,
         [](PathInput& input) { input.value(0.5, /*silent=*/false); }},
        {"a dragged handle, at its moves", hookedPoint, atEachMove,
         [this](PathInput&) {
             dragAlong({{5, 0, 0}, {15, 0, 0}});
         }},
        {"a placement, at the handle's move", hookedPoint, atEachMove,
         [this](PathInput&) {
             placement.setInitialPosition({5, 0, 0}, 0);
             handle().requeryPlacementData();
         }},
        {"a bounded value past its bound, at the handle's moves", hookedBounded(0.2, 0.8), atEachMove,
         [](PathInput& input) { input.value(0.9, /*silent=*/false); }},
        {"a bounded value in the gap of a wrapped range, at the handle's moves", hookedBounded(0.8, 0.2), atEachMove,
         [](PathInput& input) { input.typeValue(L"0.4"); }},
        {"a reversal by a move, at the handle's moves", hookedPattern, atEachMove,
         [](PathInput& input) { input.setCurrentPositionToLength(1.0); }},
        {"a reversal on request, at the handle's move", hookedPattern, atEachMove,
         [](PathInput& input) { static_cast<PatternOnPathDistanceCommandInput&>(input).reverseCurveInput(); }},
        {"a set value, at the handle's report", [&]() -> PathInput& { return point(); }, atEachMove,
         [](PathInput& input) { input.value(0.5, /*silent=*/false); }, /*ofHandle=*/true},
        {"a dragged handle, at its events", [&]() -> PathInput& { return point(); }, atEachMove,
         [this](PathInput&) {
             dragAlong({{5, 0, 0}, {15, 0, 0}});
         },
         /*ofHandle=*/true},
        {"a placement, at the handle's query and report", [&]() -> PathInput& { return point(); }, atEachMove,
         [this](PathInput&) {
             placement.setInitialPosition({5, 0, 0}, 0);
             handle().requeryPlacementData();
         },
         /*ofHandle=*/true},
        {"a bounded value past its bound, at the handle's reports", bounded, atEachMove,
         [](PathInput& input) { input.value(0.9, /*silent=*/false); }, /*ofHandle=*/true},
        {"a reversal by a move, at the handle's events", pattern, atEachMove,
         [](PathInput& input) { input.setCurrentPositionToLength(1.0); }, /*ofHandle=*/true},
        {"a count, at the handle's events",
         [this]() -> PathInput& {
             return startOn<QuantityCommandInput>(lineOf(100), /*quantity=*/1, /*minimumQuantity=*/1);
         },
         atEachMove,
         [this](PathInput&) {
             dragAlong({{4, 0, 0}, {12, 0, 0}});
         },
         /*ofHandle=*/true},
    };
    // Where the gesture stops, nothing is taken away: what the change does of itself from there on.
    const TakingAway leavesTheInput{"leaves the input", [](CommandInputBase&) {}, /*inputLivesOn=*/true};
    for (const Change& change : changes) {
        // A first run without interference finds out how many news the change has. None at all
        // would leave the loop below empty and the change untested, hence the check.
        const int news = takeAwayAt(change, /*way=*/nullptr, /*at=*/0).news;
        EXPECT_GT(news, 0) << change.story << " was never announced";
        for (int at = 1; at <= news; ++at) {
            // Made anew for each number, because a gesture that stops at the first news ends
            // elsewhere than one that stops at the second.
            const Outcome undisturbed = takeAwayAt(change, &leavesTheInput, at);
            for (const TakingAway& way : kWaysOfTakingAnInputAway) {
                SCOPED_TRACE(testing::Message() << change.story << ", a listener that " << way.name << " at news " << at
                                                << " of " << news);
                const Outcome outcome = takeAwayAt(change, &way, at);
                if (!way.inputLivesOn) {
                    // After an input is gone the command must hear nothing more of it, except
                    // announcements that were already on their way, which are left out of this
                    // list.
                    EXPECT_THAT(outcome.afterwards, IsEmpty());
                    continue;
                }
                // An input that a listener only disabled finishes the change that it is in, and no gesture goes on.
                EXPECT_EQ(outcome.afterwards, undisturbed.afterwards);
                EXPECT_EQ(outcome.value, undisturbed.value);
                EXPECT_THAT(outcome.point, IsNear(undisturbed.point));
            }
        }
    }
}

} // namespace
} // namespace Kv::Components

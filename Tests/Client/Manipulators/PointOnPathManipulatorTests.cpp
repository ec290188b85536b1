/*
 * Moves the handle of a point-on-path input by length, by parameter and by dragging, and checks
 * where it lands, what the input reports and how the curve chain changes. The usual path is
 * corner(), two lines of 10 that meet at a right angle, so a parameter is the length divided by
 * 20. Leaving the path adds a straight segment to the chain, and returning removes it. The fixture
 * restarts an input for each case, and its placement record decides where the handle begins.
 * Closed paths, chains with empty entries, splines of a real part and the record's JSON form
 * follow.
 */
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Geometry/CurveUtil.h"
#include "Client/Components/Manipulators/QuantityManipulator.h"
#include "Platform/Geometry/ZaGeNurbCurve3d.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/PathTest.h"

#include <limits>
#include <numbers>

namespace Kv::Components {
namespace {

using namespace Test;
using testing::IsEmpty;
using testing::SizeIs;
using Record = PointOnPathManipulatorPlacementData;

class PathHandle : public PathTest {
protected:
    // The reference belongs to the command just started, so it must not be used after another
    // start.
    PathInput& start(const CurveChain& path)
    {
        return startOn<PathInput>(path, /*allowDraggingBeyondEnd=*/false, PathInput::ImageType::Default);
    }

    PathInput& startWithOpenEnds()
    {
        // Both ends are opened only after the start. Until then the input keeps the handle on the
        // path.
        PathInput& point = start(corner());
        point.draggingAllowedBeyondStartPoint(true);
        point.draggingAllowedBeyondEndPoint(true);
        return point;
    }
};

TEST_F(PathHandle, LeavesThePathAlongItsEndTangents)
{
    startWithOpenEnds();
    // 23 is 3 past the end at (10, 10, 0), where the path runs along y, giving (10, 13, 0) and 23
    // / 20 = 1.15. -4 is 4 before the start along x, giving -4 / 20 = -0.2.
    for (const auto& [length, point, param] :
         {std::tuple(23.0, ZaGePoint3d(10, 13, 0), 1.15), {-4.0, {-4, 0, 0}, -0.2}}) {
        handle().setCurrentPositionToLength(length);
        EXPECT_THAT(handle().currentPointPosition(), IsNear(point));
        EXPECT_DOUBLE_EQ(handle().getCurrentPointPositionParam(), param);
        // The segment is appended behind the two lines whichever end it leaves from, so even a
        // point before the start has curve index 2, while the last curve of the user's own stays
        // 1.
        EXPECT_EQ(handle().currentPointCurveIndex(), 2);
        EXPECT_EQ(handle().getIndexOfLastUserInputCurve(), 1);
        EXPECT_EQ(handle().getPathLengthWithoutExtension(), 20.0);
        EXPECT_EQ(handle().isIntersectionPtBeyondStartPoint(), length < 0.0);
    }
    // The 4 from the last row is added to 20, and the 3 from the first is not: a new segment
    // replaces the old one.
    EXPECT_EQ(handle().getTotalPathLength(), 24.0);

    handle().setCurrentPositionToParam(0.5);
    EXPECT_THAT(handle().curveChain(), SizeIs(2));
    EXPECT_EQ(handle().currentPointCurveIndex(), 0);
}

TEST_F(PathHandle, AnEarlierTripOffThePathChangesNoLaterMove)
{
    const std::pair<double, ZaGePoint3d> places[] = {{-4, {-4, 0, 0}}, {0, {0, 0, 0}},    {5, {5, 0, 0}},
                                                     {15, {10, 5, 0}}, {20, {10, 10, 0}}, {23, {10, 13, 0}},
                                                     {24, {10, 14, 0}}};
    // Every place is tried after every other and after itself, by length and by parameter, which
    // makes 7 * 7 * 2 = 98 moves. A leftover of the first trip would shift the second.
    for (const auto& first : places) {
        for (const auto& [length, expected] : places) {
            for (const bool byParam : {false, true}) {
                SCOPED_TRACE(testing::Message() << first.first << " then " << length << ", by param " << byParam);
                PathInput& point = startWithOpenEnds();
                point.showPathLengthValue();
                point.setCurrentPositionToLength(first.first);
                byParam ? point.setCurrentPositionToParam(length / 20) : point.setCurrentPositionToLength(length);

                EXPECT_THAT(point.getCurrentPointPosition(), IsNear(expected));
                EXPECT_NEAR(point.value(), length, 1e-9);
                EXPECT_NEAR(point.getPathLengthUptoCurrentPosition().value(), length, 1e-9);
                EXPECT_NEAR(point.getPathParameterValue().value(), length / 20, 1e-9);
                EXPECT_NEAR(point.getPathParameterValueFromPosition(expected), length / 20, 1e-9);
            }
        }
    }
}

TEST_F(PathHandle, ALeftoverSegmentGoesWithoutDisturbingTheHandle)
{
    startWithOpenEnds();
    handle().setCurrentPositionToLength(-4.0);
    handle().setCurrentPositionToLength(15.0);
    ZaGePoint3d middle;
    // Half of the 20 without the segment is the corner at (10, 0, 0). Had the 4 of the earlier
    // trip been counted, half of 24 would lead to (10, 2, 0).
    ASSERT_TRUE(handle().getPositionFromParamValue(0.5, middle));
    EXPECT_THAT(middle, IsNear({10, 0, 0}));

    handle().removeExtendedCurve();
    // The handle stands at 15, so it keeps 15 / 20 = 0.75 with the segment removed.
    EXPECT_EQ(handle().getCurrentPointPositionParam(), 0.75);
}

TEST_F(PathHandle, ReportsNothingForAMoveThatIsImpossibleOrDoneAlready)
{
    PathInput& point = start(corner());
    // With the ends closed, a length beyond 20 stops at the end of the path.
    point.setCurrentPositionToLength(25.0);
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10, 10, 0}));

    point.setCurrentPositionToParam(0.25);
    events.clear();
    // Too small a step to count as a move, so no event follows.
    point.setCurrentPositionToParam(0.25 + 5e-11);
    // Length 5 is 0.25 * 20, the place where the handle already is.
    point.setCurrentPositionToLength(5.0);
    // A negative, an infinite and a NaN target are ignored and not clamped, unlike the 25 above.
    for (const double nowhere : {-0.1, std::numeric_limits<double>::infinity(), std::nan("")}) {
        point.setCurrentPositionToParam(nowhere);
        point.setCurrentPositionToLength(nowhere);
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({5, 0, 0}));
}

TEST_F(PathHandle, TellsTheEndOfACircleFromItsStart)
{
    PathInput& point = start(circle());
    // Parameters 0.0 and 1.0 are the same point on a circle, so the value cannot be found from the
    // position alone; the handle has to remember which was asked for.
    for (const double param : {1.0, 0.0, 0.25, 1.0}) {
        point.setCurrentPositionToParam(param);
        EXPECT_NEAR(point.value(), param, 1e-12);
    }
    events.clear();
    point.setCurrentPositionToParam(1.0);
    EXPECT_THAT(events, IsEmpty());

    point.showPathLengthValue();
    // A quarter of the circumference 20 * pi for radius 10, which is (0, 10, 0).
    point.value(5.0 * std::numbers::pi, /*silent=*/false);
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({0, 10, 0}));
    // Goes on round the circle in quarter turns, through points outside it, back to the joint.
    // Arriving from behind must read as the full 20 * pi and not as 0.
    drag({{-20, 0, 0}, {0, -20, 0}, {20, 0, 0}});
    EXPECT_DOUBLE_EQ(point.value(), 20.0 * std::numbers::pi);
}

TEST_F(PathHandle, ALockedDragDoesNotJumpTheJointOfAClosedPath)
{
    PathInput& point = start(circle());
    point.setLockAtEndPoints(true);
    point.setCurrentPositionToParam(1.0);
    // Lies 0.1 radians past the joint, a fraction of 0.1 / (2 * pi) = 0.05 / pi of the circle.
    const ZaGePoint3d pastTheJoint = handle().curveChain().front()->evalPoint(0.1);

    mouse().beginDrag();
    mouse().dragTo(pastTheJoint);
    // With the ends locked, a drag may not pass from 1.0 to a small parameter, though the two
    // points are close together. The call reports the refusal and leaves the handle where it was.
    EXPECT_FALSE(handle().updateCurrentPointPosition(pastTheJoint, 0));
    EXPECT_EQ(handle().getCurrentPointPositionParam(), 1.0);
    mouse().endDrag();

    // The lock applies during a drag only: once it has ended, the same point is accepted.
    EXPECT_TRUE(handle().updateCurrentPointPosition(pastTheJoint, 0));
    EXPECT_NEAR(point.value(), 0.05 / std::numbers::pi, 1e-12);
}

TEST_F(PathHandle, LeavesALoopWithACornerAtItsJointAlongTheTangentOfTheEndThatItLeaves)
{
    // Smooth but for its joint, where it starts along one tangent and ends along another.
    const std::shared_ptr<ZaGeCurve3d> loop =
        ZaGeNurbCurve3d::interpolate({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    ZaGeInterval range(1e-12);
    loop->getInterval(range);
    const ZaGeVector3d atStart = CurveUtil::getCurveTangent(loop, range.lowerBound());
    const ZaGeVector3d atEnd = CurveUtil::getCurveTangent(loop, range.upperBound());
    // Guards the premise: with parallel tangents, both ends would give the same line and the test
    // could not tell them apart.
    ASSERT_FALSE(atStart.isParallelTo(atEnd));

    PathInput& point = start({loop});
    point.draggingAllowedBeyondStartPoint(true);
    point.draggingAllowedBeyondEndPoint(true);
    for (const auto& [beyond, expected] :
         {std::pair(3.0, ZaGePoint3d::kOrigin + atEnd * 3.0), {-3.0, ZaGePoint3d::kOrigin - atStart * 3.0}}) {
        SCOPED_TRACE(beyond);
        // Past the end, the distance has to be added to the loop's own length. Before the start,
        // the negative length is already the distance.
        handle().setCurrentPositionToLength(beyond > 0.0 ? handle().getTotalPathLength() + beyond : beyond);
        EXPECT_THAT(handle().currentPointPosition(), IsNear(expected));
    }
    // Pins the direction to numbers, since the expectations above are computed from the same
    // tangents. The vector has length 3, as a unit tangent times 3 must.
    EXPECT_THAT(ZaGePoint3d::kOrigin + atEnd * 3.0, IsNear({1.842, -2.368, 0}, 1e-3));
}

TEST_F(PathHandle, StartsAtTheRecordsPointElseItsParameterElseItsLength)
{
    // The length of 5.0 would mean 0.25, so a value of 0.3 shows that the parameter takes
    // precedence.
    placement.initialParameterValue = 0.3;
    placement.pathLength = 5.0;
    EXPECT_DOUBLE_EQ(start(corner()).value(), 0.3);

    // A point outranks both values set above. It lies 0.005 off the second line and is kept as
    // given, and the index comes out as 1, found from the path and not taken from the 3 passed in.
    placement.setInitialPosition({10.005, 5, 0}, 3);
    EXPECT_EQ(start(corner()).getCurrentPointPositionCurveIndex(), 1);
    EXPECT_THAT(handle().currentPointPosition(), IsNear({10.005, 5, 0}));

    // Setting a position by length must displace the point and the parameter set before, otherwise
    // one of them would still win over 5 / 20 = 0.25.
    placement.setPositionToPathLength(5.0);
    EXPECT_DOUBLE_EQ(start(corner()).value(), 0.25);

    // Too far from the path to belong to any curve: the index is -1, and there is no stretch
    // leading up to the handle.
    placement.setInitialPosition({50, 50, 0});
    EXPECT_EQ(start(corner()).getCurrentPointPositionCurveIndex(), -1);
    CurveChain curves;
    handle().getCurvesFromCurrentPosition(curves);
    EXPECT_THAT(curves, IsEmpty());
}

TEST_F(PathHandle, WithoutAnInputKeepsToItsPath)
{
    // The null entries must be skipped when lengths are added up, so the path still measures 20.
    placement.setCurveChain({nullptr, corner()[0], nullptr, corner()[1]});
    placement.setPositionToPathLength(5.0);
    using Owned = std::unique_ptr<PointOnPathManipulator>;
    for (const Owned& lone :
         {Owned(PointOnPathManipulator::make(&placement)), Owned(QuantityManipulator::make(&placement))}) {
        // With no input to allow leaving the path, a length before the start is ignored and the
        // handle stays at 5, whereas a parameter beyond the end is brought back to the end.
        lone->setCurrentPositionToLength(-4.0);
        EXPECT_THAT(lone->currentPointPosition(), IsNear({5, 0, 0}));
        lone->setCurrentPositionToParam(1.5);
        EXPECT_THAT(lone->currentPointPosition(), IsNear({10, 10, 0}));
    }
}

TEST_F(PathHandle, ReachesBothEndsOfAChainWhoseEndEntriesHoldNoCurve)
{
    const CurveChain lines = linesThrough({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    for (const CurveChain& path :
         {CurveChain{nullptr, lines[0], nullptr, lines[1]}, CurveChain{nullptr, lines[0], lines[1], nullptr}}) {
        SCOPED_TRACE(path.back() ? "empty inside" : "empty at both ends");
        // Starts in the middle, so that the first move to 0.0 is a real one.
        placement.setIntialPositionParameterValue(0.5);
        PathInput& point = start(path);
        point.draggingAllowedBeyondEndPoint(true);

        const auto expectAt = [&](const ZaGePoint3d& where, double value) {
            EXPECT_THAT(point.getCurrentPointPosition(), IsNear(where));
            EXPECT_DOUBLE_EQ(point.value(), value);
        };
        point.setCurrentPositionToParam(0.0);
        expectAt({0, 0, 0}, 0.0);
        point.setCurrentPositionToParam(1.0);
        expectAt({20, 0, 0}, 1.0);
        // The start has not been opened yet, so a drag 3 before it ends on the first point.
        drag({{-3, 0, 0}});
        expectAt({0, 0, 0}, 0.0);

        point.setCurrentPositionToLength(23.0);
        expectAt({23, 0, 0}, 1.15);
        // The segment must begin at the end of the last real curve, even where the last entry of
        // the path is null.
        EXPECT_THAT(handle().curveChain().back()->evalPoint(0.0), IsNear({20, 0, 0}));
        point.setCurrentPositionToParam(0.25);
        expectAt({5, 0, 0}, 0.25);

        // A drag leaves the path at either end as well.
        drag({{15, 0, 0}, {22, 0, 0}});
        expectAt({22, 0, 0}, 1.1);
        // From here on the drag to -2 is allowed, and -2 / 20 gives -0.1.
        point.draggingAllowedBeyondStartPoint(true);
        drag({{5, 0, 0}, {-2, 0, 0}});
        expectAt({-2, 0, 0}, -0.1);
    }
}

TEST_F(PathHandle, ASegmentBeyondAnEndCountsOnlyWhileTheHandleStandsOnIt)
{
    PathInput& point = startWithOpenEnds();
    point.showPathLengthValue();
    const ZaGePoint3d behind(-2, 0, 0);
    // The length of the curves that lead to the handle, which for a handle on the segment is the
    // part of the segment and not the path before it.
    const auto partUpToHandle = [&] {
        CurveChain part;
        handle().getCurvesFromCurrentPosition(part);
        return CurveChainUtil::getTotalPathLength(part);
    };

    handle().setCurrentPositionToLength(-4.0);
    EXPECT_EQ(point.value(), -4.0);
    // The way to a point on the segment leads over the path first, so that one 1.0 behind the start is on the chain.
    EXPECT_EQ(handle().getPathLengthUptoPosition(behind), 22.0);
    EXPECT_EQ(point.getPathLengthUptoPosition({-1, 0, 0}), 21.0);
    // The parameter counts from the start of the path, -2 / 20, although the length along the
    // chain was 22.
    EXPECT_DOUBLE_EQ(point.getPathParameterValueFromPosition(behind), -0.1);
    EXPECT_DOUBLE_EQ(partUpToHandle(), 4.0);

    for (const double length : {0.0, 5.0}) {
        handle().setCurrentPositionToLength(length);
        EXPECT_THAT(handle().curveChain(), SizeIs(2));
        EXPECT_EQ(handle().getTotalPathLength(), 20.0);
        // Back on the path, the segment is gone from the chain, so the same point is no longer
        // found. The parameter is then the not-found value divided by 20, as the next check shows.
        EXPECT_EQ(handle().getPathLengthUptoPosition(behind), CurveChainUtil::kNotOnChain);
        EXPECT_DOUBLE_EQ(point.getPathParameterValueFromPosition(behind), CurveChainUtil::kNotOnChain / 20.0);
        EXPECT_DOUBLE_EQ(partUpToHandle(), length);
    }
}

TEST_F(PathHandle, ALockedDragRefusesAJumpOffTheEndAndTakesAStep)
{
    PathInput& point = startWithOpenEnds();
    point.setLockAtEndPoints(true);
    point.setCurrentPositionToParam(0.5);

    mouse().beginDrag();
    // Jumps from the corner at 10 to 3 beyond the end in one move, which the lock refuses: no
    // segment is added and the value stays 0.5.
    mouse().dragTo({10, 13, 0});
    EXPECT_THAT(handle().curveChain(), SizeIs(2));
    EXPECT_THAT(point.getCurrentPointPosition(), IsNear({10, 0, 0}));
    EXPECT_EQ(point.value(), 0.5);

    // The same way in smaller steps is accepted. The last step crosses the end at 10 and stops 2
    // beyond it, so the value is (20 + 2) / 20 = 1.1.
    for (const double y : {5.0, 8.0, 12.0})
        mouse().dragTo({10, y, 0});
    EXPECT_THAT(handle().curveChain(), SizeIs(3));
    EXPECT_DOUBLE_EQ(point.value(), 1.1);
    mouse().endDrag();
}

TEST_F(PathHandle, ConvertsBackAndForthOnTheSplinesOfARealPart)
{
    const auto bottle = realPart("bottle.brep");
    int splines = 0;
    for (const EDGE* edge : Ks::GMKInterface::getEdgesFromBody(bottle.get())) {
        const ZaGeCurve3d* curve = Ks::GMKInterface::getEdgeCurve(edge);
        if (!curve || !curve->isKindOf(ZaGe::kNurbCurve3d))
            continue;
        SCOPED_TRACE(edge->number());
        ++splines;

        // The input gets a copy, because the curve itself still belongs to the body.
        PathInput& point = start({curve->copy()});
        for (const double param : {0.001, 0.37, 0.5, 0.93, 1.0}) {
            point.setCurrentPositionToParam(param);
            EXPECT_NEAR(point.value(), param, 1e-7);

            CurveChain part;
            point.getCurvesFromCurrentPosition(part);
            EXPECT_NEAR(CurveChainUtil::getTotalPathLength(part) / curve->length(), param, 1e-7);

            ZaGePoint3d position;
            ASSERT_TRUE(CurveChainUtil::getPositionFromParamValue(handle().curveChain(), param, position));
            // The tolerance grows with the curve, as an error of 1e-7 in the parameter moves the
            // point by about that share of the length.
            EXPECT_THAT(position, IsNear(point.getCurrentPointPosition(), 1e-7 * curve->length()));
            // At 1.0 the way back is left out: on a closed spline that position fits parameter 0.0
            // just as well.
            if (double back = 0.0; param < 1.0) {
                ASSERT_TRUE(CurveChainUtil::getParamFromPosition(handle().curveChain(), position, back));
                EXPECT_NEAR(back, param, 1e-7);
            }
        }
    }
    // Without a spline in the part, the loop would check nothing and still pass.
    EXPECT_GT(splines, 0);
}

TEST(PathPlacement, GoesToJSONAndBack)
{
    Ks::JSONNode node;
    // A new record writes -1 for the index, the parameter and the length, none of which has been
    // given yet.
    Record().onToJSON(node);
    EXPECT_EQ(node.toString(), R"({"startPoint":[0.0,0.0,0.0],"wantsBillboard":true,"startPointCurveIndex":-1,)"
                               R"("initialParameterValue":-1.0,"pathLength":-1.0})");

    Record written;
    written.setInitialPosition({1, 2, 3}, 4);
    written.initialParameterValue = 0.25;
    written.pathLength = 7.5;
    written.setWantBillboard(false);
    written.onToJSON(node);

    Record read;
    EXPECT_TRUE(read.onFromJSON(node));
    // The second node holds only a length, and not as a number. Reading still succeeds: the length
    // becomes 0.0, and the fields that the node lacks keep what the first read gave them.
    EXPECT_TRUE(read.onFromJSON(Ks::JSONNode(R"({"pathLength":"long"})")));
    EXPECT_THAT(read.startPoint, IsNear({1, 2, 3}));
    EXPECT_EQ(read.startPointCurveIndex, 4);
    EXPECT_FALSE(read.getWantBillboard());
    EXPECT_EQ(read.initialParameterValue.value(), 0.25);
    EXPECT_EQ(read.pathLength.value(), 0.0);
}

} // namespace
} // namespace Kv::Components

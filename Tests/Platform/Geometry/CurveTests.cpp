/*
 * Checks matrices, lines, arcs and splines against results worked out by hand or by a second
 * route, such as chord sums for lengths and difference quotients for derivatives. Most curve tests
 * loop over the set built by allCurves and pick positions with paramAtShare, so they hold for
 * intervals with different bounds. The remaining cases cover planarity, interval tolerance and
 * degenerate input.
 */
#include "Platform/Geometry/ZaGeCircArc3d.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Geometry/ZaGeNurbCurve3d.h"
#include "Tests/Support/Matchers.h"

#include <numbers>

namespace Kv::Test {
namespace {

using std::numbers::pi;

// The rotation acts first, about an oblique axis that misses the origin, so swapped factors or an
// ignored centre change the result.
const ZaGeMatrix3d kMotion =
    ZaGeMatrix3d().setToTranslation({5, -7, 3}) * ZaGeMatrix3d().setToRotation(0.7, {1, 2, 3}, {4, 0, 1});

ZaGeCircArc3d arc(double startAngle, double endAngle)
{
    return {ZaGePoint3d::kOrigin, ZaGeVector3d::kZAxis, ZaGeVector3d::kXAxis, 10.0, startAngle, endAngle};
}

// The twist is the height of the third point alone: 0 keeps the spline in the plane z = 0, and
// another value lifts it out.
std::unique_ptr<ZaGeNurbCurve3d> spline(double twist)
{
    return ZaGeNurbCurve3d::interpolate({{0, 0, 0}, {10, 8, 0}, {12, -3, twist}, {30, 5, 0}, {35, 20, 0}});
}

/// A curve of every kind as made, reversed, and reversed and moved.
CurveChain allCurves()
{
    // The first arc runs past 2 pi, so its angles cannot be folded into one turn without leaving
    // the interval. The second is a full circle and therefore closed.
    const CurveChain plain{ZaGeLineSeg3d({1, 2, 3}, {7, 10, 3}).copy(), arc(1.5 * pi, 2.75 * pi).copy(),
                           arc(0.0, 2.0 * pi).copy(), spline(4.0), spline(4.0)->getSplitCurves(9.0).after};
    CurveChain curves = plain;
    // The loop reads the plain list while the other one grows, since appending to the list being
    // walked could invalidate its iterators. Five curves become fifteen.
    for (const auto& curve : plain) {
        curves.emplace_back(curve->copy())->reverseParam();
        curves.emplace_back(curve->copy())->reverseParam().transformBy(kMotion);
    }
    return curves;
}

double paramAtShare(const ZaGeCurve3d& curve, double share)
{
    // std::lerp returns the bounds exactly for shares 0 and 1, which the exact comparisons at
    // curve ends rely on.
    return std::lerp(curve.interval().lowerBound(), curve.interval().upperBound(), share);
}

TEST(Matrix, AppliesItsRightFactorFirstAndIsUndoneByItsInverse)
{
    // The point (3, 2, 0) is (3, 1, 0) from the centre, turns to (3, 0, 1), is (3, 1, 1) with the
    // centre added back, and rises by 5 to (3, 1, 6). A vector ignores centre and shift, so it
    // only turns.
    const ZaGeMatrix3d motion = ZaGeMatrix3d().setToTranslation({0, 0, 5}) *
                                ZaGeMatrix3d().setToRotation(pi / 2.0, ZaGeVector3d::kXAxis, {0, 1, 0});
    EXPECT_THAT(ZaGePoint3d(3, 2, 0).transformBy(motion), IsNear({3, 1, 6}));
    EXPECT_THAT(ZaGeVector3d(3, 2, 0).transformBy(motion), IsNear({3, 0, 2}));
    EXPECT_EQ(kMotion.inverse() * kMotion, ZaGeMatrix3d::kIdentity);
}

TEST(Curve, PointLengthAndParameterConvertBothWays)
{
    constexpr double tolerance = ZaGeContext::gTol.equalPoint();
    for (const auto& curve : allCurves()) {
        const double start = curve->interval().lowerBound();
        const double end = curve->interval().upperBound();
        // Share 1 is left out because the end point of a closed curve is also its start, so its
        // parameter is ambiguous; it is checked after this loop.
        for (const double share : {0.0, 1e-7, 0.2, 0.5, 0.9, 0.99999}) {
            const double param = paramAtShare(*curve, share);
            double found = -99.0;
            EXPECT_TRUE(curve->isOn(curve->evalPoint(param), found));
            EXPECT_NEAR(found, param, 1e-10);
            EXPECT_NEAR(curve->paramAtLength(start, curve->length(start, param), /*forward=*/true, tolerance), param,
                        1e-10);
            // Walks backwards from the end by the length that remains after param, which must lead
            // to the same place as the forward walk.
            EXPECT_NEAR(curve->paramAtLength(end, curve->length(param, end, tolerance), /*forward=*/false, tolerance),
                        param, 1e-10);
        }
        EXPECT_EQ(curve->paramOf(curve->evalPoint(paramAtShare(*curve, 1.0))),
                  curve->isClosed() ? start : curve->interval().upperBound());
    }
}

TEST(Curve, LengthAndDerivativeAgreeWithThePoints)
{
    // Enough chords for the 1e-6 bound: on the full circle of radius 10 each spans 2 pi / 20000,
    // and their sum falls short of the length by about 2.6e-7.
    constexpr int kChords = 20000;
    for (const auto& curve : allCurves()) {
        const auto pointAt = [&](double chord) { return curve->evalPoint(paramAtShare(*curve, chord / kChords)); };
        double chordSum = 0.0;
        for (int chord = 0; chord < kChords; ++chord)
            chordSum += pointAt(chord).distanceTo(pointAt(chord + 1));
        EXPECT_NEAR(curve->length(), chordSum, 1e-6);

        // A central difference about chord 5000, which is share 0.25: the two points lie half a
        // chord either side, and the divisor is the parameter width of one chord.
        const ZaGeVector3d slope = (pointAt(5000.5) - pointAt(4999.5)) / (curve->interval().length() / kChords);
        EXPECT_LT((curve->evalDerivative(paramAtShare(*curve, 0.25)) - slope).length(), 1e-6);

        // Starts with two entries to show that evalPoint replaces the contents: order 1 leaves one
        // derivative, order 0 leaves none.
        std::vector<ZaGeVector3d> derivatives{slope, slope};
        EXPECT_THAT(curve->evalPoint(paramAtShare(*curve, 0.25), 1, derivatives), IsNear(pointAt(5000)));
        EXPECT_THAT(derivatives, testing::ElementsAre(curve->evalDerivative(paramAtShare(*curve, 0.25))));
        curve->evalPoint(0.0, 0, derivatives);
        EXPECT_THAT(derivatives, testing::IsEmpty());
    }
}

TEST(Curve, AnIntervalThatReceivesACurvesBoundsHoldsWhatLiesWithinItsTolerance)
{
    const ZaGeLineSeg3d segment({0, 0, 0}, {1, 0, 0});
    ZaGeInterval received(1e-12);
    // Takes over the bounds but keeps the receiver's own tolerance of 1e-12, so 1e-13 past the end
    // is inside and 1e-11 is not.
    segment.getInterval(received);
    double lower = -1.0;
    double upper = -1.0;
    received.getBounds(lower, upper);
    EXPECT_EQ(std::pair(lower, upper), std::pair(0.0, 1.0));
    EXPECT_TRUE(received.contains(1.0 + 1e-13));
    EXPECT_FALSE(received.contains(1.0 + 1e-11));
    EXPECT_FALSE(segment.interval().contains(1.0 + 1e-13));
}

TEST(Curve, ACopyIsReversedAndMovedWithoutItsOriginal)
{
    for (const auto& curve : allCurves()) {
        const std::unique_ptr<ZaGeCurve3d> copy = curve->copy();
        copy->transformBy(kMotion).reverseParam();
        for (const double share : {0.0, 0.3, 1.0}) {
            // The copy runs the other way, so share 0.3 of the original is share 0.7 of the copy.
            // If the two shared data, the original would have moved as well and the motion would
            // count twice.
            EXPECT_THAT(copy->evalPoint(paramAtShare(*copy, 1.0 - share)),
                        IsNear(kMotion * curve->evalPoint(paramAtShare(*curve, share))));
        }
    }
}

TEST(Curve, APointBeyondAnEndProjectsOutsideTheIntervalAndIsNotOn)
{
    for (const auto& curve : allCurves()) {
        if (curve->isClosed())
            continue;
        // The derivative points along the curve, so a negative distance steps out before the start
        // and a positive one past the end.
        for (const auto [share, distance] : {std::array{0.0, -0.5}, std::array{1.0, 0.5}}) {
            const double end = paramAtShare(*curve, share);
            const ZaGePoint3d beyond = curve->evalPoint(end) + curve->evalDerivative(end).normal() * distance;
            // paramOf carries on past the ends while closestParamTo stops at them. The gap is 0.5,
            // which the tolerances 0.49 and 0.51 enclose.
            EXPECT_FALSE(curve->interval().contains(curve->paramOf(beyond)));
            EXPECT_EQ(curve->closestParamTo(beyond), end);
            EXPECT_FALSE(curve->isOn(beyond, ZaGeTol(0.49, 1e-12)));
            EXPECT_TRUE(curve->isOn(beyond, ZaGeTol(0.51, 1e-12)));
        }
    }
}

TEST(Curve, SplitsOnlyInsideItsInterval)
{
    for (const auto& curve : allCurves()) {
        const double param = paramAtShare(*curve, 0.4);
        const auto [before, after] = curve->getSplitCurves(param);
        ZaGePoint3d joint;
        ASSERT_TRUE(before->hasEndPoint(joint));
        EXPECT_THAT(joint, IsNear(curve->evalPoint(param)));
        EXPECT_NEAR(before->length() + after->length(), curve->length(), 1e-9);
        // A split at the upper bound yields no first piece.
        EXPECT_FALSE(curve->getSplitCurves(paramAtShare(*curve, 1.0)).before);
    }
    // The trim's lower bound of -5 lies before the start and is cut back to 0.
    EXPECT_DOUBLE_EQ(spline(0.0)->hardTrimByParams(-5.0, 9.0).length(), spline(0.0)->length(0.0, 9.0));
}

TEST(Curve, KnowsWhetherItIsLinearOrPlanar)
{
    const struct {
        std::shared_ptr<ZaGeCurve3d> curve;
        bool linear;
        bool planar;
    } cases[] = {
        {ZaGeLineSeg3d({1, 2, 0}, {4, 5, 0}).copy(), true, true},
        {ZaGeNurbCurve3d::interpolate({{0, 0, 0}, {1, 1, 0}, {5, 5, 0}}), true, true},
        {arc(0.0, 2.0 * pi).copy(), false, true},
        {spline(0.0), false, true},
        {spline(1e-4), false, false},
    };
    for (const auto& [curve, linear, planar] : cases) {
        curve->transformBy(kMotion);
        ZaGeLine3d line;
        ZaGePlane plane;
        EXPECT_EQ(curve->isLinear(line), linear);
        EXPECT_EQ(curve->isPlanar(plane), planar);
        // Many planes contain a straight line, so here only the returned line and plane are
        // checked against each other. Otherwise the plane must be the moved z = 0, and a reversed
        // normal still counts as coplanar.
        if (linear)
            EXPECT_TRUE(line.isOn(plane) && line.isOn(curve->evalPoint(0.5)));
        else
            EXPECT_EQ(plane.isCoplanarTo({kMotion * ZaGePoint3d::kOrigin, kMotion * -ZaGeVector3d::kZAxis}), planar);
    }
}

TEST(Line, IsCoplanarWithCrossingAndParallelLinesButNotWithSkewOnes)
{
    const ZaGeLine3d xAxis;
    ZaGePlane plane;
    // At x = 50 this line meets the x axis, far from the points that define either line.
    EXPECT_TRUE(xAxis.isCoplanarWith(ZaGeLine3d({50, 9, 9}, {0, 1, 1}), plane));
    EXPECT_TRUE(xAxis.isCoplanarWith(ZaGeLine3d({0, 4, 2}, {-1, 0, 0}), plane));
    EXPECT_TRUE(xAxis.isCoplanarWith(xAxis, plane));
    EXPECT_FALSE(xAxis.isCoplanarWith(ZaGeLine3d({0, 0, 1}, {0, 1, 0}), plane));
}

TEST(Curve, DegenerateInputGivesNeutralAnswers)
{
    ZaGePoint3d point;
    EXPECT_FALSE(ZaGeLine3d().hasStartPoint(point));
    // Two equal neighbouring points make interpolate return null.
    EXPECT_FALSE(ZaGeNurbCurve3d::interpolate({{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}));

    const ZaGeLineSeg3d dot({1, 1, 1}, {1, 1, 1});
    EXPECT_FALSE(dot.isClosed());
    // A length of 5 cannot be reached on a segment of length 0, yet the parameter must still
    // evaluate to its point.
    EXPECT_THAT(dot.evalPoint(dot.paramAtLength(0.0, 5.0, /*forward=*/true, ZaGeContext::gTol.equalPoint())),
                IsNear({1, 1, 1}));
    EXPECT_FALSE(spline(0.0)->isOn({std::nan(""), 0, 0}));
}

} // namespace
} // namespace Kv::Test

/*
 * Pins down how curves and chains of curves answer for positions, parameters, ends and closure.
 * Most chain cases use corner(), which runs from the origin over (10, 0, 0) to (10, 10, 0) and is
 * 20 long, so a chain parameter is the arc length divided by 20. Null curves, chains without
 * curves and points off the path are covered as well.
 */
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Geometry/CurveUtil.h"
#include "Tests/Support/PathTest.h"

namespace Kv::Components {
namespace {

using namespace Test;
using testing::ElementsAre;
using testing::IsEmpty;
using Util = CurveChainUtil;

TEST(CurveUtil, AnswersForEndsMiddlesAndTangents)
{
    const auto round = circle().front();
    const std::shared_ptr<ZaGeCurve3d> endless = std::make_shared<ZaGeLine3d>();
    ZaGePoint3d a;
    ZaGePoint3d b;

    EXPECT_TRUE(CurveUtil::isClosed(round));
    ASSERT_TRUE(CurveUtil::getCurveMidPoint(round, a));
    EXPECT_THAT(a, IsNear({-10, 0, 0}));
    // The point lies off the circle, and the tangent is that of the nearest point, (0, 10, 0).
    EXPECT_THAT(CurveUtil::getCurveTangent(round, ZaGePoint3d(0, 30, 5)), IsNear({-1, 0, 0}));
    // An unbounded line and a null curve are refused alike: neither has ends or a middle.
    for (const auto& curve : {endless, {}}) {
        EXPECT_FALSE(CurveUtil::getCurveMidPoint(curve, a));
        EXPECT_FALSE(CurveUtil::getCurveStartAndEndPoint(curve, a, b));
        EXPECT_FALSE(CurveUtil::isClosed(curve));
    }
}

TEST(CurveChainUtil, WalksByArcLengthAndPassesOverNullEntries)
{
    CurveChain chain = corner();
    // The null entry takes index 0 and moves the two real curves to 1 and 2. It adds no length,
    // but it does count in the index.
    chain.insert(chain.begin(), nullptr);

    // At 0.75 the walk covers 15: the first curve takes 10 and the second the remaining 5, giving
    // (10, 5, 0). At 0.5 it stops right at the joint, which counts as the first curve.
    for (const auto& [param, expected, curveIndex] : {std::tuple(0.0, ZaGePoint3d(0, 0, 0), 1),
                                                      {0.5, {10, 0, 0}, 1},
                                                      {0.75, {10, 5, 0}, 2},
                                                      {1.0, {10, 10, 0}, 2}}) {
        ZaGePoint3d point;
        int index = -1;
        double back = -1.0;
        ASSERT_TRUE(Util::getPositionFromParamValue(chain, param, point));
        ASSERT_TRUE(Util::getCurveIndexFromParamValue(chain, param, index));
        ASSERT_TRUE(Util::getParamFromPosition(chain, point, back));
        EXPECT_THAT(point, IsNear(expected));
        EXPECT_EQ(index, curveIndex);
        EXPECT_DOUBLE_EQ(back, param);
    }
    ZaGePoint3d point;
    EXPECT_FALSE(Util::getPositionFromParamValue(chain, 1.01, point));
}

TEST(CurveChainUtil, MeasuresNearPointsButFindsTheCurveOfExactOnesOnly)
{
    const CurveChain chain = corner();
    double param = 0.0;
    std::shared_ptr<ZaGeCurve3d> curve;

    // The point is 0.0005 off the path and still measures 10 + 4 = 14. At 0.002 off it no longer
    // counts as on the path, and the answer is -1.
    EXPECT_DOUBLE_EQ(Util::getPathLengthUptoPosition(chain, {10.0005, 4, 0}), 14.0);
    EXPECT_EQ(Util::getPathLengthUptoPosition(chain, {10.002, 4, 0}), -1.0);
    EXPECT_FALSE(Util::getCurveParamFromPosition({chain}, {10.0005, 4, 0}, param, curve));
    // The chains with the null entry and the circle are passed over. The parameter belongs to the
    // curve found, 4 / 10 = 0.4, and isn't the chain's, which would be 14 / 20 = 0.7.
    ASSERT_TRUE(Util::getCurveParamFromPosition({{nullptr}, circle(), chain}, {10, 4, 0}, param, curve));
    EXPECT_EQ(curve, chain[1]);
    EXPECT_DOUBLE_EQ(param, 0.4);
}

TEST(CurveChainUtil, KnowsTheEndsOfAChain)
{
    ZaGePoint3d start;
    ZaGePoint3d end;
    ASSERT_TRUE(Util::getCurveChainStartAndEndPoint(corner(), start, end));
    EXPECT_THAT(end, IsNear({10, 10, 0}));
    EXPECT_FALSE(Util::isClosedChain(corner()));
    EXPECT_TRUE(Util::isClosedChain(circle()));
    // As a chain, an unbounded line counts as closed, although CurveUtil::isClosed denies it for
    // the same kind of curve.
    EXPECT_TRUE(Util::isClosedChain({std::make_shared<ZaGeLine3d>()}));
}

TEST(CurveChainUtil, AChainWithoutCurvesAnswersNeutrally)
{
    EXPECT_EQ(Util::getPathLengthUptoPosition({}, {}), 0.0);
    // A chain of two null entries must answer just like an empty one.
    for (const CurveChain& chain : {CurveChain(), CurveChain(2)}) {
        ZaGePoint3d point;
        double param = 0.0;
        int index = 0;
        EXPECT_EQ(Util::getTotalPathLength(chain), 0.0);
        EXPECT_FALSE(Util::getParamFromPosition(chain, point, param));
        EXPECT_FALSE(Util::getPositionFromParamValue(chain, 0.0, point));
        EXPECT_FALSE(Util::getCurveIndexFromParamValue(chain, 0.0, index));
        EXPECT_FALSE(Util::getCurveChainStartAndEndPoint(chain, point, point));
        EXPECT_FALSE(Util::isClosedChain(chain));
    }
}

TEST(CurveChainUtil, FiltersOneListForEachCurveHoweverFewAreGiven)
{
    // The output starts with five lists and must end with two, one for each curve; the curve
    // without input gets an empty list. A point is kept when it projects within its curve, however
    // far away it is, so (4, 99, 0) stays, unmoved, and (-1, 0, 0) goes.
    Util::PointLists filtered(5);
    Util::filterPointsOnCurveChain(corner(), {{{-1, 0, 0}, {4, 99, 0}}}, filtered);
    EXPECT_THAT(filtered, ElementsAre(ElementsAre(IsNear({4, 99, 0})), IsEmpty()));
}

} // namespace
} // namespace Kv::Components

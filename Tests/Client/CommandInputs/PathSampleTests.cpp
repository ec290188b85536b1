#include "Platform/Geometry/PointText.h"
#include "Tests/Support/PathTest.h"

#include <numbers>

namespace Kv::Components {
namespace {

using namespace Test;

class PathSample : public SessionTest {
protected:
    ZaGePoint3d shownPoint(const std::string& key)
    {
        ZaGePoint3d point;
        EXPECT_TRUE(Ks::Types::JSONToPoint3d(Ks::JSONNode(replay("Sample.Show " + key)), point, "point"));
        return point;
    }
};

TEST_F(PathSample, PositionAndHandleFollowEachOtherOverALineAnArcAndASpline)
{
    replay("Sample.Start Path\nCommands.Select Sketch1/Curve2");
    auto& position = input<PointOnPathCommandInput>(L"Position");
    auto& mouse = *Samples::PathHandleDragger::of(position);
    const double total = position.getTotalPathLength();
    const double diagonal = 10.0 / std::numbers::sqrt2;
    const std::pair<double, ZaGePoint3d> places[] = {
        {5.0, {5, -40, 0}}, {20.0 + 2.5 * std::numbers::pi, {20 + diagonal, -30 - diagonal, 0}}, {total, {50, -10, 0}}};

    for (const double unit : {total, 1.0}) {
        for (const auto& [length, point] : places) {
            position.value(length / unit, /*silent=*/false);
            EXPECT_THAT(shownPoint("Position"), IsNear(point));
        }
        for (const auto& [length, point] : places) {
            mouse.beginDrag();
            mouse.dragTo(point);
            mouse.endDrag();
            EXPECT_NEAR(position.value(), length / unit, 1e-9);
        }
        position.showPathLengthValue();
    }

    position.value(total / 2, /*silent=*/false);
    EXPECT_THAT(shownPoint("Count"), IsNear(shownPoint("Position")));
    EXPECT_THAT(replay("Sample.Show Count"), testing::StartsWith(R"({"valid":true,"value":3.0,"text":"3",)"));
}

TEST_F(PathSample, TheHandlesFollowTheFirstChainAndLeaveWithTheLast)
{
    replay("Sample.Start Path");
    EXPECT_EQ(replay("Sample.Show Path"), R"({"valid":true,"chains":[]})");

    replay("Commands.Select Sketch2/Curve1\nCommands.Select Sketch1/Curve1\nCommands.SetDouble Position 0.5");
    EXPECT_THAT(
        replay("Sample.Show Path"),
        testing::ContainsRegex(R"("chains":.."closed":true,"length":62.8318[0-9]*,"entries":."Sketch2/Curve1")"));
    EXPECT_THAT(shownPoint("Position"), IsNear({10, 15, 20}));

    replay("Commands.Select Sketch2/Curve1 /UnSelect");
    EXPECT_NEAR(shownPoint("Position").z, 0.0, 1e-9);
    EXPECT_THAT(shownPoint("Count"), IsNear(shownPoint("Position")));

    replay("Commands.Select Sketch1/Curve3 /UnSelect\nCommands.Select Body1/Face1");
    for (const std::string key : {"Position", "Count"})
        EXPECT_FALSE(Ks::JSONNode(replay("Sample.Show " + key)).exists("point")) << key;

    replay("Commands.Select Body1/Face1 /UnSelect\nCommands.Select Sketch2/Curve1");
    EXPECT_THAT(shownPoint("Position"), IsNear({10, 15, 20}));
}

} // namespace
} // namespace Kv::Components

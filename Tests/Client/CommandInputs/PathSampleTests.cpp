/*
 * Replays text commands against a running sample and reads back the JSON it shows, so the path,
 * the position and the count are checked from outside. The first two tests pick sketch curves and
 * compare where the handles stand after values, drags and changed selections. The last fixture
 * puts the path on rails for which a registered handler answers, and that handler takes the path
 * input away in the middle of a gesture; its test checks what the command still reports
 * afterwards.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Design/Component.h"
#include "Platform/Geometry/PointText.h"
#include "Tests/Support/ChainTest.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Support/TakingInputsAway.h"

#include <numbers>

namespace Kv::Components {
namespace {

using namespace Test;

class PathSample : public SessionTest {
protected:
    ZaGePoint3d shownPoint(const std::string& key)
    {
        // The check does not stop the test: when the shown input has no point, the failure is
        // noted and the caller gets whatever the point holds then.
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
    // The path starts with a line of length 20 and goes on with an arc of radius 10 about (20,
    // -30). A way of 2.5 pi along that arc is 45 degrees, so the place there lies 10 / sqrt 2,
    // about 7.07, from the centre in both x and y.
    const double diagonal = 10.0 / std::numbers::sqrt2;
    const std::pair<double, ZaGePoint3d> places[] = {
        {5.0, {5, -40, 0}}, {20.0 + 2.5 * std::numbers::pi, {20 + diagonal, -30 - diagonal, 0}}, {total, {50, -10, 0}}};

    // The first round gives values as parameters, such as 5 / total; the switch at its end makes
    // the second round give plain lengths, such as 5.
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

    // The position counts in lengths by now, so total / 2 is the middle of the path, where the
    // count's handle stands too.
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

    // The circle lies at height 20 and the other chain at 0, so z alone tells which chain the
    // handles follow.
    replay("Commands.Select Sketch2/Curve1 /UnSelect");
    EXPECT_NEAR(shownPoint("Position").z, 0.0, 1e-9);
    EXPECT_THAT(shownPoint("Count"), IsNear(shownPoint("Position")));

    // The chain was picked by Curve1, yet unselecting Curve3 drops it whole. The face picked
    // afterwards gives neither handle a place.
    replay("Commands.Select Sketch1/Curve3 /UnSelect\nCommands.Select Body1/Face1");
    for (const std::string key : {"Position", "Count"})
        EXPECT_FALSE(Ks::JSONNode(replay("Sample.Show " + key)).exists("point")) << key;

    replay("Commands.Select Body1/Face1 /UnSelect\nCommands.Select Sketch2/Curve1");
    // The value 0.5 has outlived the time without a chain, so the circle puts the handle back
    // where it was.
    EXPECT_THAT(shownPoint("Position"), IsNear({10, 15, 20}));
}

/// The sample's path runs along the rails of another module, whose handler the sample asks for their curves.
class PathSampleOnRails : public PathSample {
protected:
    PathSampleOnRails()
    {
        ChainingManager::getOnlyInstance().registerHandler(handler);
        const auto* track = rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"),
                                                          ZaGeMatrix3d().setToTranslation({0, 5, 0}));
        rail = Rail::make(selectionOf(Ks::ToHString(track->name()))->logicalPath(), 2, handler.get());
    }
    // The hook captures this fixture, and the handler is also registered with the single manager;
    // emptying the hook keeps later questions from reaching a destroyed fixture.
    ~PathSampleOnRails() override { handler->whenAsked = nullptr; }

    /// Starts the sample on the rails. The handler takes the path input away in `way` when it is next asked for a
    /// curve; answers whether it was.
    const bool& startOnTheRails(const TakingAway& way)
    {
        replay("Sample.Start Path");
        selections().click(rail);
        // Reset only now, because the hook of the round before is still installed during the start
        // and the click. With the flag already cleared, it would act on the path input of a
        // command that has ended.
        m_taken = false;
        handler->whenAsked = [this, &way, path = &input<CommandInputBase>(L"Path")](std::string_view question) {
            // The flag is exchanged only for the right question, so other questions do not use up
            // the one taking away.
            if (question != "for the curve of a rail" || std::exchange(m_taken, true))
                return;
            way.takeAway(*path);
        };
        return m_taken;
    }

    const Ks::StrongRef<RailHandler> handler = new RailHandler;
    Ks::StrongRef<Ks::Selection> rail;

private:
    bool m_taken = false;
};

TEST_F(PathSampleOnRails, LeavesItsCommandAndItsInputsOnceTheHandlerOfThePathTookThemAway)
{
    const auto done = [] { return Ks::TextCommandResult::success(); };
    const auto expectPlaced = [&](const Ks::TextCommandResult&) {
        EXPECT_TRUE(Ks::JSONNode(replay("Sample.Show Position")).exists("point"));
    };
    const struct {
        const char* story;
        std::function<Ks::TextCommandResult()> gesture;
        std::function<void(const Ks::TextCommandResult&)> expectFinished; ///< once the handler only disabled the input
    } gestures[] = {
        {"the path changes",
         [&] {
             input<CommandInputBase>(L"Path").changed();
             return done();
         },
         expectPlaced},
        {"the position's handle asks for its place",
         [&] {
             input<PointOnPathCommandInput>(L"Position").requeryManipulatorPlacementData();
             return done();
         },
         expectPlaced},
        {"the path is shown", [] { return run("Sample.Show Path"); },
         [](const Ks::TextCommandResult& result) {
             EXPECT_THAT(Ks::ToHString(result.message), testing::HasSubstr(R"("length":3.0)"));
         }},
    };
    for (const auto& [story, gesture, expectFinished] : gestures) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(story) + ", a handler that " + way.name);
            // A reference, bound before the gesture and read after it, since the handler sets the
            // flag during the gesture.
            const bool& taken = startOnTheRails(way);
            const Ks::TextCommandResult result = gesture();
            EXPECT_TRUE(taken);
            EXPECT_EQ(result.code, 0);
            // When the input is gone, the command still succeeds but has nothing to say.
            if (way.inputLivesOn)
                expectFinished(result);
            else
                EXPECT_EQ(result.message, L"");
            endCommand();
        }
    }
}

} // namespace
} // namespace Kv::Components

/*
 * Drives clicks, hovers and box selections through a session and checks where the picks end up: in
 * the default selection, in the enabled input of a command, or nowhere. The later tests let a
 * listener enable, disable or destroy something in the middle of a gesture. Results are read in
 * two ways, which can differ: selected() is the current selection set, while heldBy() is what one
 * input keeps, enabled or not.
 */
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pick : public SessionTest {
protected:
    /// Two selection inputs. The command keeps faces out of the first.
    void startTwoInputCommand()
    {
        startCommand({.createInputs =
                          [&](CommandInputSet& set) {
                              SelectionCommandInput::make(&set, 1, info(L"First"), /*needCommandLevelFiltering=*/true);
                              SelectionCommandInput::make(&set, 2, info(L"Second"),
                                                          /*needCommandLevelFiltering=*/false);
                          },
                      .hear =
                          [](CommandInputEvent& event) {
                              // Only an input made with command-level filtering sends this query,
                              // so the second input accepts faces although they are refused here.
                              if (auto* query = Ks::interfaceCast<SelectionInputQuerySelectPermittedEvent>(&event))
                                  query->permitted(query->selection()->typeName() != L"Face");
                          }});
    }

    /// Two selection inputs that take anything, the first asking the command about every pick.
    void startTwoOpenInputs(std::function<void(CommandInputEvent&)> hear)
    {
        // A pick that nobody refuses is taken, so hear may be empty or may merely watch the
        // events.
        startCommand({.createInputs =
                          [&](CommandInputSet& set) {
                              SelectionCommandInput::make(&set, 1, info(L"First"), /*needCommandLevelFiltering=*/true);
                              SelectionCommandInput::make(&set, 2, info(L"Second"),
                                                          /*needCommandLevelFiltering=*/false);
                          },
                      .hear = std::move(hear)});
    }

    std::vector<std::string> selected() { return pathsOf(selections().selectionSet()->selections()); }
    std::vector<std::string> heldBy(const wchar_t* key)
    {
        return pathsOf(input<SelectionCommandInput>(key).value().selections());
    }
};

TEST_F(Pick, WithoutACommandAClickTogglesAndAHoverOnlyHighlights)
{
    click("Body1/Edge1");
    click("Body1/Face1");
    click("Body1/Edge1");
    hover("Body1/Edge2");
    hover("Body1/Edge3");

    // Edge1 went in with the first click and out with the third, while Face1 stayed throughout.
    // Highlights don't add up: the second hover replaced the first.
    EXPECT_THAT(selected(), ElementsAre("Body1/Face1"));
    EXPECT_THAT(pathsOf(selections().highlightSet()->selections()), ElementsAre("Body1/Edge3"));
}

TEST_F(Pick, ACommandTakesFromTheDefaultSetWhatItsFirstInputPermits)
{
    // Has to come before the command starts, since the first input takes over the default
    // selection at that moment. The filter refuses Face1, which leaves two of the three.
    selections().selectArea({selectionOf("Body1/Edge1"), selectionOf("Body1/Face1"), selectionOf("Body1/Edge2")});
    startTwoInputCommand();

    EXPECT_THAT(heldBy(L"First"), ElementsAre("Body1/Edge1", "Body1/Edge2"));
    EXPECT_EQ(input<SelectionCommandInput>(L"First").text(), L"2 Edges");
    EXPECT_THAT(heldBy(L"Second"), IsEmpty());

    endCommand();
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(Pick, GoesToTheEnabledInputWhileTheOthersKeepWhatTheyHold)
{
    startTwoInputCommand();
    click("Body1/Edge1");
    input<SelectionCommandInput>(L"Second").enable();
    click("Body1/Face1");
    // The selection set shows the picks of the enabled input alone. Edge1 is still held by the
    // first input and returns to the set when that input is enabled again.
    EXPECT_THAT(selected(), ElementsAre("Body1/Face1"));

    input<SelectionCommandInput>(L"First").enable();
    EXPECT_THAT(selected(), ElementsAre("Body1/Edge1"));
    EXPECT_THAT(heldBy(L"Second"), ElementsAre("Body1/Face1"));

    // With no input enabled, a click during a command goes nowhere; it does not fall back to
    // toggling the default selection.
    input<SelectionCommandInput>(L"First").disable();
    click("Body1/Edge2");
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(Pick, APickFilteredForOneInputEntersNoOtherThatAListenerEnabledMeanwhile)
{
    const struct {
        const char* gesture;
        std::vector<std::string> picks;
        bool box;
        // The permission query, counted from 1, at which the listener enables the second input.
        int switchAtQuery;
    } cases[] = {
        {"a click", {"Body1/Edge1"}, false, 1},
        {"a box, at its first pick", {"Body1/Edge1", "Body1/Edge2"}, true, 1},
        {"a box, after it took a pick", {"Body1/Edge1", "Body1/Edge2"}, true, 2},
    };
    for (const auto& [gesture, picks, box, switchAtQuery] : cases) {
        SCOPED_TRACE(gesture);
        int queries = 0;
        startTwoOpenInputs([&, switchAtQuery = switchAtQuery](CommandInputEvent& event) {
            if (Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event) && ++queries == switchAtQuery)
                input<SelectionCommandInput>(L"Second").enable();
        });
        Ks::Selections selections;
        for (const std::string& path : picks)
            selections.push_back(selectionOf(path));
        // The local variable hides the fixture's selections(), hence the this-> in both branches.
        if (box)
            this->selections().selectArea(selections);
        else
            this->selections().click(selections.front());

        EXPECT_TRUE(input<SelectionCommandInput>(L"Second").enabled());
        EXPECT_THAT(heldBy(L"Second"), IsEmpty());
        // In the third case Edge1 had already passed its query when the switch came at that of
        // Edge2. The first input still ends up empty: an interrupted box leaves nothing behind.
        EXPECT_THAT(heldBy(L"First"), IsEmpty());
        EXPECT_THAT(selected(), IsEmpty());
    }
}

/// Acts once, at the first selection event that it hears.
struct ActingOnTheSelection final : SelectionEventSite {
    void selectionSelected(SelectionEvent*) override { heard(); }
    void selectionUnselected(SelectionEvent*) override { heard(); }
    void heard()
    {
        // The exchange empties act before running it, so selection events that the act itself
        // raises find nothing to run and cannot recurse. An empty act also tells the test that the
        // listener was reached.
        if (act)
            std::exchange(act, {})();
    }
    std::function<void()> act;
};

TEST_F(Pick, AnInputThatAListenerOfTheSelectionDisablesAndEnablesAgainTakesTheChangeAllTheSame)
{
    const struct {
        const char* gesture;
        std::vector<std::string> before;
        std::function<void()> make;
        std::vector<std::string> after;
    } cases[] = {
        {"a click that selects", {}, [&] { click("Body1/Edge1"); }, {"Body1/Edge1"}},
        {"a click that unselects", {"Body1/Edge1", "Body1/Edge2"}, [&] { click("Body1/Edge1"); }, {"Body1/Edge2"}},
        {"a box",
         {"Body1/Edge3"},
         [&] {
             selections().selectArea({selectionOf("Body1/Edge1"), selectionOf("Body1/Edge2")});
         },
         {"Body1/Edge3", "Body1/Edge1", "Body1/Edge2"}},
    };
    for (const auto& [gesture, before, make, after] : cases) {
        SCOPED_TRACE(gesture);
        startTwoOpenInputs({});
        // These picks are made before the listener subscribes, so they don't use up its single
        // act.
        for (const std::string& path : before)
            click(path);
        ActingOnTheSelection listener;
        SelectionEventSource::get()->subscribe(&listener);
        auto& first = input<SelectionCommandInput>(L"First");
        // Disabling empties the selection set and enabling fills it again from what the input
        // holds, so the gesture finds the set rebuilt halfway through. The change must still
        // arrive once, in both the input and the set.
        listener.act = [&] {
            first.disable();
            first.enable();
        };

        make();

        // Without this check the case would also pass if the gesture had sent no event at all.
        EXPECT_FALSE(listener.act) << "never reached";
        EXPECT_TRUE(first.enabled());
        EXPECT_EQ(heldBy(L"First"), after);
        EXPECT_EQ(selected(), after);
    }
}

TEST_F(Pick, ACommandEndsWhenAListenerOfItsUnselectedPicksDestroysItsSetMeanwhile)
{
    startTwoOpenInputs({});
    click("Body1/Edge1");
    ActingOnTheSelection listener;
    SelectionEventSource::get()->subscribe(&listener);
    // Runs inside endCommand(), when Edge1 is unselected. The command is still the active one at
    // that point, and it loses its input set before it has finished ending.
    listener.act = [&] { InteractiveCommandBaseUtil::activeInteractiveCommand()->commandInputSet()->destroy(); };

    endCommand();

    EXPECT_FALSE(listener.act) << "never reached";
    // The ending has to run to completion without the set: no command stays active, and no pick is
    // left in the selection.
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
    EXPECT_THAT(selected(), IsEmpty());
}

} // namespace
} // namespace Kv::Test

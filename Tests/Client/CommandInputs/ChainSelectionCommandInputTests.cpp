/*
 * Drives a selection input that gathers picked entities into chains, and compares text outlines of
 * what it holds, such as "1 2 | 5" for two chains. Three fixtures build on `ChainTest`: one
 * follows a single input on a zigzag, one lets a callee act back on the input at each call-out of
 * a gesture, and one sets two inputs beside each other that can hold the same chain. A gesture
 * goes through the selection manager to the enabled input, which tells the command's listener, and
 * the tests read the result back from the input and the listener's notes. Many tests also record a
 * gesture and replay its transcript on a fresh command, whose settings they must first make alike,
 * since they set these through the input's own methods and outside the recording.
 */
#include "Client/Components/Manipulators/Creation.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/SelectionSession.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Tests/Support/ChainTest.h"

#include <map>
#include <random>

namespace Kv::Test {
namespace {

using namespace Components;
using testing::ElementsAre;

/// Works on a zigzag of seven sketch curves, which at first do not grow.
class ChainInput : public ChainTest {
protected:
    // `start()` runs in the body and not among the initializers, since it assigns `chains` and
    // installs a listener that uses `heard`, `vetoed` and `whileAsked`, which are all built by
    // then.
    ChainInput() : sketch(&openSketch(zigzag(7))) { start(); }

    // Begins a new command and points `chains` at its input, so a pointer taken from an earlier
    // command must not be used after this. Called again in a test, it gives the input growth
    // turned off and nothing else set, which is why replaying tests repeat their settings after
    // it. `heard` is left as it was.
    void start(bool selectWholeChain = true)
    {
        chains = &startChainInput(
            Bits::ConnectedSketchCurves, [this](auto& event) { hear(event); }, selectWholeChain);
        // Growth is turned off only once `startChainInput` has returned. What the input takes from
        // an earlier selection while it starts is therefore still chained with growth.
        chains->needChainBehavior(false);
    }

    // Clicks the curves one after the other, so a number given twice is picked twice and the
    // second pick may undo the first. Returns the outline of the chains held after the last click.
    // `heard` is emptied first and so tells of these clicks alone.
    std::string pick(const std::vector<int>& numbers)
    {
        heard.clear();
        for (const int number : numbers)
            selections().click(curve(number));
        return held();
    }

    // Keeps the order and the duplicates of the numbers, because a box has to be tried with the
    // same curve in it twice.
    Ks::Selections curves(const std::vector<int>& numbers)
    {
        Ks::Selections picks;
        std::ranges::transform(numbers, std::back_inserter(picks), [this](int number) { return curve(number); });
        return picks;
    }

    // Hands all curves over in a single call, unlike `pick`, which makes a gesture of each.
    // `heard` is not emptied here, so a test that reads it after a box sees earlier events too.
    std::string box(const std::vector<int>& numbers)
    {
        selections().selectArea(curves(numbers));
        return held();
    }

    // Gives the outline of the chain that a hover over the curve lights up, or an empty text if
    // nothing is lit. The first highlighted selection is taken to be a chain, and the hover stays
    // in place afterwards, so a later step of the test still runs under it.
    std::string highlightFor(int number)
    {
        selections().hover(curve(number));
        const Ks::Selections& shown = selections().highlightSet()->selections();
        return shown.empty() ? "" : outline(Ks::interfaceCast<ChainSelection>(shown.front()));
    }

    // Set by the constructor alone. A test that opens another design leaves this pointing at the
    // first sketch and must not use it from then on.
    Ks::Geometry::Sketch* sketch;
    // Follows the latest `start()`. A test that calls `startChainInput` itself has to store the
    // result here before it relies on this pointer.
    ChainSelectionCommandInput* chains = nullptr;
    // One text for each modification or change event, in the order in which they came. Questions
    // to the command are answered but not noted.
    std::vector<std::string> heard;
    // Path of the one entity that `hear` refuses when the command is asked. It matters only under
    // the settings that make the input ask.
    std::string vetoed;
    std::function<void()> whileAsked; ///< runs while the command is asked about a pick

private:
    // Listener of the command, which answers questions and turns the other events into texts. The
    // first kind that fits wins, so an event adds one text to `heard` at most.
    void hear(CommandInputEvent& event)
    {
        if (auto* query = Ks::interfaceCast<SelectionInputQuerySelectPermittedEvent>(&event)) {
            // The answer is given before `whileAsked` runs, so that callback works on a question
            // that is already settled.
            query->permitted(pathOf(query->selection()) != vetoed);
            if (whileAsked)
                whileAsked();
        } else if (const auto* modified = Ks::interfaceCast<ChainSlectionModifiedEvent>(&event)) {
            // Any context other than `Extended` is written as "shortened".
            const bool grew = modified->context() == ChainSlectionModifiedEvent::EventContext::Extended;
            heard.push_back((grew ? "extended " : "shortened ") +
                            outline(Ks::interfaceCast<ChainSelection>(modified->chain())));
        } else if (CommandInputValueChangeEvent::changedInput(&event)) {
            // Tells whether the input still names a kind of modification for the chain at the
            // moment of the change event. The suffix ", with a context" means that at least one
            // held chain has one, which happens when the change goes beyond a plain extension.
            const auto isModified = [this](const Chain& chain) {
                return chains->lastChainModificationContext(chain) !=
                       ChainSelectionCommandInput::ChainModificationContext::None;
            };
            const auto& sender = static_cast<ChainSelectionCommandInput&>(*event.commandInput());
            // The comparison stands first because `isModified` works through `chains`. Should an
            // event come while `start()` is still waiting for its input, `chains` is null or names
            // the previous one, and the test then stops before using it.
            const bool noted =
                &sender == chains && std::ranges::any_of(sender.collectSelectionsOfType<ChainSelection>(), isModified);
            heard.push_back(noted ? "changed, with a context" : "changed");
        }
    }
};

// Follows one input through the life of its chains. Clicking 3 makes "3", 2 extends it at its
// front, and after 4, 5 and 6 the second click on 2 takes that end off again, leaving "3 4 5 6".
// Clicking 4 inside that chain splits it.
TEST_F(ChainInput, PicksCreateExtendShortenSplitAndUnselectChains)
{
    EXPECT_EQ(pick({3}), "3");
    EXPECT_THAT(heard, ElementsAre("changed"));
    EXPECT_EQ(pick({2}), "2 3");
    EXPECT_THAT(heard, ElementsAre("extended 2 3", "changed"));
    // The remembered pick is the curve that was clicked last, not the chain that took it.
    EXPECT_EQ(pathOf(chains->getPickSelelection()), "Sketch1/Curve2");
    EXPECT_EQ(chains->text(), L"1 Chain");

    EXPECT_EQ(pick({4, 5, 6, 2}), "3 4 5 6");
    EXPECT_EQ(pick({4}), "3 | 5 6");
    // The split announces the front part, which remains the old chain, as shortened. The new tail
    // "5 6" has no event of its own and only shows in the change that follows.
    EXPECT_THAT(heard, ElementsAre("shortened 3", "changed, with a context"));
    // Both "3" and "5 6" touch Curve4 here. The later chain takes it, so the two don't become one
    // although their ends now meet.
    EXPECT_EQ(pick({4}), "3 | 4 5 6") << "the last chain has the first claim";
    EXPECT_THAT(heard, ElementsAre("extended 4 5 6", "changed"));

    std::vector<CurveChain> curves;
    // The curves come with the last chain first: the input holds "3 | 4 5 6", yet the sizes are 3
    // and then 1.
    chains->getChainCurves(curves);
    EXPECT_THAT(curves, ElementsAre(testing::SizeIs(3), testing::SizeIs(1)));
    // Curve3 is the only member of its chain, so a click on it removes the chain and leaves no
    // empty one behind.
    EXPECT_EQ(pick({3}), "4 5 6");
}

// Clicks a curve that is held already but also touches an earlier chain. In "1 | 2 3 | 7" a click
// on 2 doesn't just take it out of "2 3": it goes over to "1", giving "1 2 | 3 | 7".
TEST_F(ChainInput, APickThatAnEarlierChainMeetsMovesThereFromTheChainThatHoldsIt)
{
    EXPECT_EQ(pick({1, 3, 2, 7}), "1 | 2 3 | 7");
    EXPECT_EQ(pick({2}), "1 2 | 3 | 7");
    // The chain that gains the curve is announced before the one that loses it, and a single
    // change closes the gesture.
    EXPECT_THAT(heard, ElementsAre("extended 1 2", "shortened 3", "changed, with a context"));
    // Curve3 moves on to "1 2" and was all that its own chain had, so that chain disappears. "7"
    // is the last chain and has the first claim, but it doesn't touch the pick.
    EXPECT_EQ(pick({3}), "1 2 3 | 7") << "nor is the last chain concerned";

    // Curve6 touches both "7" and the new "5" and goes to "5", the later of the two.
    EXPECT_EQ(pick({5, 6}), "1 2 3 | 7 | 5 6");
    EXPECT_EQ(pick({4}), "1 2 3 | 7 | 4 5 6") << "the last chain has the first claim";
}

// With growth on, a pick stands for the whole run of connected curves. If the clicked curve is not
// held, the run replaces the chains that it covers, and if it is held, the chains that lie in the
// run are dropped.
TEST_F(ChainInput, AGrownPickSwallowsTheChainsOnItsWayOrDropsThoseThatItLiesIn)
{
    pick({2, 4, 6});
    chains->needChainBehavior(true);
    EXPECT_EQ(pick({1}), "1 2 3 4 5 6 7");
    // Swallowing "2", "4" and "6" gives one event for the chain that results and none for those
    // that vanish into it.
    EXPECT_THAT(heard, ElementsAre("extended 1 2 3 4 5 6 7", "changed, with a context"));
    EXPECT_EQ(pick({5}), "");

    // Curves 2 and 4 are picked singly as two chains. The grown pick of 2 then covers all seven
    // curves, so "4" goes together with "2".
    chains->needChainBehavior(false);
    pick({2, 4});
    chains->needChainBehavior(true);
    EXPECT_EQ(pick({2}), "");
}

// Two inputs that pick the same curves hold one and the same chain object. A pick in one of them
// must therefore not alter that object in place, or the other input would change without a gesture
// of its own.
TEST_F(ChainInput, APickChangesTheChainOfItsOwnInputAloneThoughAnotherInputHoldsItToo)
{
    const struct {
        std::string story;
        // Whether both inputs grow their first pick. In the last case this makes 3 in one input
        // and 5 in the other lead to the same chain of all seven curves.
        bool grownAtFirst;
        // The curve that the second input clicks to reach the shared chain; the first input clicks
        // Curve3 in each case.
        int secondPicksFirst;
        // Whether the picking input grows the pick that is under test.
        bool grows;
        int pick;
        std::string picker, other;
    } cases[] = {
        {"extended", false, 3, false, 4, "3 4", "3"},
        {"swallowed", false, 3, true, 2, "1 2 3 4 5 6 7", "3"},
        {"shortened", true, 5, false, 4, "1 2 3 | 5 6 7", "1 2 3 4 5 6 7"},
    };
    for (const auto& c : cases) {
        // Each input takes a turn as the one that picks, since the result must not depend on which
        // of them came to the chain first.
        for (const bool firstPicks : {true, false}) {
            SCOPED_TRACE(c.story + (firstPicks ? ", by the first input" : ", by the second input"));
            std::map<const CommandInputBase*, int> eventsOf;
            startCommand({.createInputs =
                              [this](CommandInputSet& inputs) {
                                  for (const wchar_t* key : {L"First", L"Second"}) {
                                      ChainSelectionCommandInput::make(&inputs, /*id=*/0, info(key), true)
                                          ->connectedBehavior(
                                              ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
                                  }
                              },
                          .hear = [&](CommandInputEvent& event) { ++eventsOf[event.commandInput()]; }});
            auto& first = input<ChainSelectionCommandInput>(L"First");
            auto& second = input<ChainSelectionCommandInput>(L"Second");
            // Like `held()`, but for an input of choice, as there are two to compare.
            const auto outlines = [](const ChainSelectionCommandInput& chains) {
                std::string text;
                for (const Chain& chain : chains.collectSelectionsOfType<ChainSelection>()) {
                    expectSound(chain);
                    text += (text.empty() ? "" : " | ") + outline(chain);
                }
                return text;
            };

            // The inputs are enabled in turn, so the click that follows lands in the one just
            // enabled. The second ends up enabled, which is why the picker is enabled again
            // further down.
            for (const auto& [chains, number] : {std::pair(&first, 3), {&second, c.secondPicksFirst}}) {
                chains->needChainBehavior(c.grownAtFirst);
                chains->enable();
                selections().click(curve(number));
            }
            // Everything below rests on this: if the inputs held two equal chains instead of one,
            // the test would pass without trying anything.
            ASSERT_EQ(first.value().selections(), second.value().selections()) << "one shared chain";
            // The pick is remembered by each input and not by the chain. In the "shortened" case
            // the second input came by Curve5, and the first still answers Curve3.
            EXPECT_EQ(pathOf(first.getPickSelelection()), "Sketch1/Curve3");

            ChainSelectionCommandInput& picker = firstPicks ? first : second;
            ChainSelectionCommandInput& other = firstPicks ? second : first;
            const std::wstring otherText = other.text();
            picker.needChainBehavior(c.grows);
            picker.enable();
            // Counting starts here, so that events caused by enabling the picker or by the first
            // picks don't add to the two expected below.
            eventsOf.clear();
            selections().click(curve(c.pick));
            EXPECT_EQ(outlines(picker), c.picker);
            EXPECT_EQ(outlines(other), c.other);
            EXPECT_EQ(other.text(), otherText);
            EXPECT_EQ(eventsOf[&other], 0);
            EXPECT_EQ(eventsOf[&picker], 2) << "the modified event and one change";
        }
    }
}

// Refused picks leave the chains and the listener's notes untouched. With only closed chains
// allowed, Curve1 alone is turned away because its ends are free.
TEST_F(ChainInput, PicksThatGoAgainstTheSettingsAreRefused)
{
    chains->needClosedChain(true);
    EXPECT_EQ(pick({1}), "");
    // From here open chains are taken again, as "1 2 3" shows, although the demand for closed ones
    // was never withdrawn by a call of its own.
    chains->needOpenChain(true);
    chains->needMultiChain(false);
    // Curve6 doesn't touch "1 2 3" and would need a second chain, which is not allowed now, so it
    // is refused.
    EXPECT_EQ(pick({1, 2, 3, 6}), "1 2 3");

    chains->needMultiChain(true);
    chains->allowSplittingOfChain(false);
    // Taking out Curve2 would leave "1" and "3", a split. Curve1 at the end may still go, as the
    // last expectation shows.
    EXPECT_EQ(pick({2}), "1 2 3");
    click("Sketch1/Point1");
    // Covers both the refused pick of Curve2 and the click on the point, since `heard` was last
    // emptied at the start of that pick.
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(pick({1}), "2 3");
}

// Curve8 begins where the zigzag begins, so it would join "1 2" at Curve1 but for the plane. It
// becomes a chain of its own, and Curve3, which touches only the earlier chain, still finds its
// way there.
TEST_F(ChainInput, AChainThatIsPickedCurveByCurveStaysInItsPlane)
{
    sketch->addCurve(ZaGeLineSeg3d(zigzag(7).front(), {0, 0, 5}));
    highlightFor(1); // leaves a chain of Curve1 about that knows nothing of planes
    chains->needCoplanar(true);
    EXPECT_EQ(pick({1, 2, 8, 3}), "1 2 3 | 8");
}

// Curve7 is deleted while it is held as a chain of its own. A click that extends the earlier chain
// "1" has to be announced as usual, even though the input as a whole is no longer valid.
TEST_F(ChainInput, AChainThatTookAPickIsAnnouncedThoughALaterOneIsStale)
{
    pick({1, 7});
    sketch->curves().back()->deleteEntity();
    // Emptied after the deletion, so that only events of the click are compared. The click is made
    // directly and not by `pick`, which would go on to outline the chains, including the one whose
    // curve is gone.
    heard.clear();
    selections().click(curve(2));
    EXPECT_THAT(heard, ElementsAre("extended 1 2", "changed"));
    EXPECT_FALSE(chains->valid());
}

// A hover lights up what a click would build, here on top of "2 3 4": 5 shows the longer chain, 7
// a new one. For 3, which a click would take out, only the curve itself is shown.
TEST_F(ChainInput, AHoverShowsTheOutcomeAndChangesNothing)
{
    pick({2, 3, 4});
    heard.clear();
    // Hovering must write nothing, so the transcript of all four hovers together is expected to be
    // empty.
    EXPECT_EQ(record([&] {
                  EXPECT_EQ(highlightFor(5), "2 3 4 5");
                  EXPECT_EQ(highlightFor(3), "3");
                  EXPECT_EQ(highlightFor(7), "7");
                  chains->needChainBehavior(true);
                  EXPECT_EQ(highlightFor(7), "1 2 3 4 5 6 7");
              }),
              "");
    EXPECT_EQ(held(), "2 3 4");
    // The click on 4 is still the remembered pick, though other curves were hovered over since.
    EXPECT_EQ(pathOf(chains->getPickSelelection()), "Sketch1/Curve4");
    EXPECT_THAT(heard, ElementsAre());
}

// With growth on, hovering over 2 and over 5 leads to the same seven curves, so the chain may
// already exist when 5 is clicked. The remembered pick must come from the click and not from the
// hover that reached the chain first.
TEST_F(ChainInput, TheSeedIsWhatWasClickedAndNotWhatWasHoveredFirst)
{
    chains->needChainBehavior(true);
    highlightFor(2);
    highlightFor(5);
    pick({5});
    EXPECT_EQ(pathOf(chains->getPickSelelection()), "Sketch1/Curve5");
}

// A box doesn't toggle. Curve2 occurs twice in the first box and stays selected, and in the second
// box 5 and 1 are held already and stay, while 6 and 3 extend their chains.
TEST_F(ChainInput, ABoxAndAnEarlierSelectionOnlyEverAdd)
{
    EXPECT_EQ(box({1, 2, 5, 2}), "1 2 | 5");
    EXPECT_EQ(box({5, 6, 1, 3}), "1 2 3 | 5 6");
    chains->chainMergeBehavior(EChainingMergeBehavior::Never);
    // Without merging, Curve7 starts a chain of its own although it touches Curve6, and Curve6
    // stays where it is.
    EXPECT_EQ(box({6, 7}), "1 2 3 | 5 6 | 7");

    // Selects two curves while no command runs and lets the next one take them over. They are
    // chained while growth is still on, so 3 already brings all seven curves, and 6, which lies
    // within them, adds nothing and removes nothing.
    endCommand();
    click("Sketch1/Curve3");
    click("Sketch1/Curve6");
    start();
    EXPECT_EQ(held(), "1 2 3 4 5 6 7");
}

// The box first meets Curve4, which is held, and then Curve1, whose growth runs over both held
// chains. The chain that the first pick touched must not survive next to the one that swallowed
// it.
TEST_F(ChainInput, AChainThatABoxTouchesAndThenSwallowsIsGone)
{
    pick({2, 4});
    chains->needChainBehavior(true);
    EXPECT_EQ(box({4, 1}), "1 2 3 4 5 6 7");
}

TEST_F(ChainInput, ABoxThatSwallowsAChainThatItMadeItselfHoldsEachCurveOnceAndReplaysSo)
{
    // The command refuses Curve3 as an entry until it is asked about Curve2, so the box makes a chain of Curve4 on
    // that the pick of Curve2 then swallows, with the chain held before.
    bool reachedCurve2 = false;
    // Hides the fixture's `start()`, as this command needs a listener of its own in place of
    // `hear`.
    const auto start = [&] {
        reachedCurve2 = false;
        chains = &startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
            if (auto* query = Ks::interfaceCast<SelectionInputQuerySelectPermittedEvent>(&event)) {
                // Noted before the answer is given and never taken back within a command. Curve3
                // is refused until the question about Curve2 comes, and permitted from that
                // question on.
                reachedCurve2 |= pathOf(query->selection()) == "Sketch1/Curve2";
                query->permitted(reachedCurve2 || pathOf(query->selection()) != "Sketch1/Curve3");
            }
        });
        // Both settings are needed for the refusal to work: one has the command asked about picks,
        // the other about the entries that growth would add.
        chains->needCommandLevelFiltering(true);
        chains->needValidationBeforeChainingEntries(true);
        chains->needChainBehavior(false);
    };
    start();
    // The click and the box are recorded apart, because growth is switched on between them by a
    // direct call that the replay has to repeat at the same place.
    const std::string clicked = record([&] { pick({1}); });
    chains->needChainBehavior(true);
    const std::string boxed = record([&] { box({4, 2}); });
    EXPECT_EQ(held(), "1 2 3 4 5 6 7");

    start();
    replay(clicked);
    chains->needChainBehavior(true);
    replay(boxed);
    EXPECT_EQ(held(), "1 2 3 4 5 6 7") << clicked << boxed;
}

// Curve4 is refused as a pick, but the grown chain of Curve1 still runs through it: at first the
// command is asked about picks only. Once entries are checked too, growth stops on either side of
// 4 and leaves "1 2 3" and "5 6 7".
TEST_F(ChainInput, TheCommandVetoesPicksAndOnRequestEntries)
{
    vetoed = "Sketch1/Curve4";
    chains->needCommandLevelFiltering(true);
    chains->needChainBehavior(true);
    EXPECT_EQ(pick({4}), "");
    EXPECT_EQ(pick({1}), "1 2 3 4 5 6 7");

    // Empties the input, so the next picks don't meet the chain of all seven curves.
    chains->updateSelectionFilters({});
    chains->needValidationBeforeChainingEntries(true);
    EXPECT_EQ(pick({1, 7}), "1 2 3 | 5 6 7");
}

// A chain that is clicked as a whole is taken with its members. With `selectWholeChain` off the
// input holds the curves themselves, so the outline of its chains is empty while its text counts
// seven curves.
TEST_F(ChainInput, TakesAChainAsAPickOrTheMembersInPlaceOfTheChain)
{
    selections().click(chainOfCurves({2, 3}));
    EXPECT_EQ(held(), "2 3");

    start(/*selectWholeChain=*/false);
    chains->needChainBehavior(true);
    EXPECT_EQ(pick({4}), "");
    EXPECT_EQ(chains->text(), L"7 Sketch Curves");
}

// The bounds count chains and not curves, and they judge without refusing. Clicking 1, 2, 4, 6
// gives one chain, still one, two, and then three, so only the third state is valid, and the pick
// that exceeds the maximum is taken all the same.
TEST_F(ChainInput, IsValidWithinItsBoundsOnTheNumberOfChains)
{
    chains->minimumQuantityForNoChainItems(2);
    chains->maximumQuantityForNoChainItems(2);
    std::vector<bool> validity;
    for (const int number : {1, 2, 4, 6}) {
        pick({number});
        validity.push_back(chains->valid());
    }
    EXPECT_THAT(validity, ElementsAre(false, false, true, false));
}

// Compares the transcript word for word. A click writes the line that enables the input and then
// the pick, with `/UnSelect` if it took the curve out again.
TEST_F(ChainInput, WritesItsLastPickOrElseWhatItHolds)
{
    const std::string enable = "Commands.EnableSelectionInput Chains \n";
    EXPECT_EQ(record([&] { pick({1}); }), enable + "Commands.Select \"Sketch1/Curve1\" \n");
    EXPECT_EQ(record([&] { pick({1}); }), enable + "Commands.Select \"Sketch1/Curve1\" /UnSelect\n");

    pick({1});
    // A curve is lit up while the code below adds another one, and the entry must name the added
    // Curve5, neither the hovered Curve3 nor the earlier pick of Curve1.
    highlightFor(3);
    EXPECT_EQ(record([&] { chains->addSelections({curve(5)}); }),
              enable + "Commands.Select  \"Sketch1/Curve5\" 0,0,0\n");
    // With nothing held the entry is the bare `SetSelections`, without any paths after the input's
    // name.
    EXPECT_EQ(record([&] { chains->clearSelections(); }), "Commands.SetSelections Chains\n");

    Ks::TranscriptMgr::get()->selectThroughOnk(false);
    EXPECT_EQ(record([&] { pick({1}); }), "");
}

/// Shows sketch curves, as a module of another kind of object would, and tells when it leaves one.
class SketchCurvesShown final : public AdornedSelectionSessionFactoryBase {
public:
    // Registered for as long as it lives, so a test switches these sessions on by making one and
    // off by letting it go.
    explicit SketchCurvesShown(std::function<void(Ks::LogicalSelection*)> whenLeft)
        : AdornedSelectionSessionFactoryBase(/*registerWhileAlive=*/true), m_whenLeft(std::move(whenLeft))
    {}

    // Takes on sketch curves and returns null for other selections, which this factory then has no
    // session for.
    std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                           const Ks::StrongRef<Ks::Selection>& selection) override
    {
        auto* curve = Ks::interfaceCast<Ks::Geometry::SketchCurveSelection>(selection.get());
        return curve ? std::make_unique<Session>(*this, manager, curve) : nullptr;
    }

private:
    class Session final : public AdornedSelectionSession {
    public:
        Session(SketchCurvesShown& shown, SelectionMgr* manager, Ks::LogicalSelection* selection)
            : AdornedSelectionSession(manager, selection), m_shown(shown)
        {}

        void refreshAdorners() override {}
        // Passes the departing selection on at the moment its session is detached, which lets a
        // test look at the state of the chain right then.
        void detachFromAdorners() override { m_shown.m_whenLeft(selection()); }

    private:
        void onSessionStateChanged() override {}

        // A bare reference, so the factory must outlive its sessions. A test that makes the
        // factory as a local has to close the document before that local goes.
        SketchCurvesShown& m_shown;
    };

    std::function<void(Ks::LogicalSelection*)> m_whenLeft;
};

// Watches the moment at which a session of a member ends, by noting the outline of the chains at
// that time. Curve3 leaves "2 3 4" while the chain reads "2 4", still one chain with a gap, and
// only afterwards does it become "2 | 4".
TEST_F(ChainInput, AModuleThatShowsTheEntriesHearsOfEachLostOneInTurnBeforeTheChainIsSplit)
{
    std::vector<std::string> left;
    const SketchCurvesShown shown([&](Ks::LogicalSelection* curve) {
        std::string chainsThen;
        for (const Chain& chain : chains->collectSelectionsOfType<ChainSelection>())
            chainsThen += (chainsThen.empty() ? "" : " | ") + outline(chain);
        left.push_back(pathOf(Ks::StrongRef<Ks::Selection>(curve)) + " while " + chainsThen);
    });
    pick({2, 3, 4});
    // Building the chain may end sessions too, so the notes are emptied before the pick that is
    // under test.
    left.clear();
    EXPECT_EQ(pick({3}), "2 | 4");
    EXPECT_THAT(left, ElementsAre("Sketch1/Curve3 while 2 4"));

    // A run leaves in its own order, whichever way it goes.
    start();
    EXPECT_EQ(pick({1, 2, 3, 4, 5, 6}), "1 2 3 4 5 6");
    left.clear();
    // A run of the same curves against the direction of the held chain, as its outline "-5 -4"
    // shows.
    const Chain run =
        ChainSelection::makeFromSelection(curvePaths({5, 4}), /*keepFirstDirection=*/false, /*appendOnly=*/false);
    ASSERT_EQ(outline(run), "-5 -4");
    // The run is removed from the chain directly and not by a gesture. The sessions end in the
    // run's order, 5 before 4, each after its own curve has gone. What stood behind the gap, "6",
    // comes back as the one tail.
    const ChainSelections tails = chains->collectSelectionsOfType<ChainSelection>().front()->removeSelection(run);
    EXPECT_THAT(left, ElementsAre("Sketch1/Curve5 while 1 2 3 4 6", "Sketch1/Curve4 while 1 2 3 6"));
    EXPECT_EQ(tails.size(), 1u);
    close(); // while the sessions can still tell this
}

// Asks for the transcript entry from within the question about a pick, when the selection has not
// been handled yet. With no remembered pick a hover must leave the given text alone, while a click
// writes even for an empty input.
TEST_F(ChainInput, AHoverWithNoPickToWriteLeavesTheEntryAsItIs)
{
    chains->needCommandLevelFiltering(true);
    std::wstring entry;
    // The text is set anew at each question, so an untouched entry can be told from one that was
    // emptied or left over from before.
    whileAsked = [&] {
        entry = L"as it was";
        chains->createTranscriptEntry(entry);
    };

    selections().hover(curve(3));
    EXPECT_EQ(entry, L"as it was");
    selections().click(curve(3));
    EXPECT_EQ(entry, L"Commands.SetSelections Chains") << "a click on an empty input, before it is handled";
    selections().hover(curve(4));
    EXPECT_EQ(entry, L"Commands.EnableSelectionInput Chains \nCommands.Select \"Sketch1/Curve3\" ")
        << "a remembered pick is written during a hover too";
}

/// A chain input beside another selection input, on a zigzag of seven sketch curves and a track of rails that another
/// module chains. Each gesture of the input runs code of others at its call-outs, where a callee may act back on it.
class ChainInputCallOuts : public ChainTest {
protected:
    /// What the input holds before a gesture, and after it when nothing gets in its way.
    struct Gesture {
        // Names the gesture in the trace of a failure.
        std::string story;
        std::vector<int> clicked = {}; ///< curves clicked beforehand, without growth
        bool grows = false;
        // The gesture itself, run once by `run` after the setup. Rails have to be looked up inside
        // it, because their track is made afresh by that setup.
        std::function<void()> make;
        // Outline in the form that `state()` gives, checked after the setup, so a wrong start is
        // not mistaken for a disturbed gesture.
        std::string before = {};
        std::string after = {};
        // For such a gesture a callee that disables the input may lead to either outcome, before
        // or after. Without it the gesture has to be finished in spite of the callee.
        bool offered = false; ///< the input offers the outcome to the platform, which gives it to an enabled input only
        std::vector<Ks::Qualifier> railsClicked = {}; ///< clicked after the curves
        bool selectsWholeChains = true;
        // Zero stands for no hover, as the curves are numbered from 1.
        int hovered = 0;     ///< the curve hovered over last, if any
        bool planar = false; ///< the chains clicked beforehand keep to a plane, which the gesture no longer asks
        bool box = false;    ///< whose later picks go to the input that is enabled by then, filtered by it
    };

    struct Act {
        // Completes the phrase "a callee that ..." in the trace.
        std::string name;
        std::function<void()> act;
        // False if the act destroys the input. `chains` then points at nothing and must not be
        // followed after the gesture.
        bool inputLivesOn = true;
    };

    // Connects the sources of call-outs that need it by hand: the handler of the rails and the
    // selection set. The sessions register themselves as a member of the fixture.
    ChainInputCallOuts()
    {
        handler->whenAsked = [this](std::string_view question) {
            callOut("a handler is asked " + std::string(question));
        };
        ChainingManager::getOnlyInstance().registerHandler(handler);
        SelectionEventSource::get()->subscribe(&selectionSet);
    }

    // Silences the call-outs first, since closing ends sessions that would report them. The
    // handler's callback is cleared because the handler is shared with the manager and may outlive
    // the fixture that the callback refers to. Closing comes last but still in the body, while the
    // members that the sessions refer to exist.
    ~ChainInputCallOuts() override
    {
        listening = false;
        handler->whenAsked = {};
        close(); // while the sessions can still tell this
    }

    // Builds the path from the current track, so it must be called after `run` has placed that
    // track and not kept from one run to the next.
    Ks::StrongRef<Ks::Selection> rail(Ks::Qualifier number)
    {
        return Rail::make(selectionOf(Ks::ToHString(track->name()))->logicalPath(), number, handler.get());
    }

    /// Starts a command afresh, makes the clicks of the gesture's story, and then makes the gesture.
    void run(const Gesture& gesture)
    {
        // Afresh, since what a gesture leaves selected would be offered to the next input, and what a callee does
        // within the selection manager may leave it showing what is no longer selected.
        listening = false;
        openSketch(zigzag(7));
        track = rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"),
                                              ZaGeMatrix3d().setToTranslation({0, 5, 0}));
        startCommand({.createInputs =
                          [&](CommandInputSet& inputs) {
                              ChainSelectionCommandInput::make(&inputs, /*id=*/0, info(L"Chains"),
                                                               gesture.selectsWholeChains)
                                  ->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
                              SelectionCommandInput::make(&inputs, /*id=*/0, info(L"Other"),
                                                          /*needCommandLevelFiltering=*/false);
                          },
                      .hear = [this](CommandInputEvent& event) { hear(event); }});
        chains = &input<ChainSelectionCommandInput>(L"Chains");
        chains->needChainBehavior(false);
        // Makes the command be asked about picks and entries, which adds many more call-outs at
        // which a callee can act.
        chains->needCommandLevelFiltering(true);
        chains->needValidationBeforeChainingEntries(true);
        // In force for the clicks of the setup only. The chains made by them keep their plane
        // after the setting is taken back below, and the gesture then meets such chains.
        chains->needCoplanar(gesture.planar);
        for (const int number : gesture.clicked)
            selections().click(curve(number));
        for (const Ks::Qualifier number : gesture.railsClicked)
            selections().click(rail(number));
        // Comes after all clicks, so the gesture finds this curve still highlighted.
        if (gesture.hovered)
            selections().hover(curve(gesture.hovered));
        // Growth is set only now, as the clicks of the setup are meant to give single curves.
        chains->needChainBehavior(gesture.grows);
        chains->needCoplanar(false);
        EXPECT_EQ(state(), gesture.before);

        // The counts are cleared after the setup and listening begins after that, so the first
        // call-out of a kind within the gesture has the number 1.
        times.clear();
        acted = false;
        heardAfterwards = 0;
        // Recorded, so that writing the input's entry asks what it asks.
        listening = true;
        // The gesture may take the input away, so nothing after it in this method touches
        // `chains`.
        record(gesture.make);
        listening = false;
    }

    /// The input's chains, and its other selections by their numbers after "m".
    std::string state(const SelectionCommandInput* input = nullptr)
    {
        std::string text;
        // Without an argument this reads the chain input, otherwise the one given, which is how
        // the tests look into the other input.
        for (const Ks::StrongRef<Ks::Selection>& selection : (input ? input : chains)->value().selections()) {
            const std::string path = pathOf(selection);
            const auto chain = Ks::interfaceCast<ChainSelection>(selection);
            if (chain)
                expectSound(chain);
            // A selection that isn't a chain is written as "m" and the digits at the end of its
            // path. For "Sketch1/Curve4" the last character that is no digit is the "e", so "4"
            // remains and the text is "m4".
            text += (text.empty() ? "" : " | ") +
                    (chain ? outline(chain) : "m" + path.substr(path.find_last_not_of("0123456789") + 1));
        }
        return text;
    }

    /// At the `time`th call-out of this kind, `act` is taken.
    std::string kind;
    // Counted from 1 within a gesture. At 0 it matches no call-out.
    int time = 0;
    std::function<void()> act;

    std::map<std::string, int> times; ///< of each kind of call-out, in the last gesture
    // Set once the act has begun. The test insists on it, since a call-out that never came would
    // leave the gesture untried.
    bool acted = false;
    int heardAfterwards = 0; ///< events of the input after the act

    ChainSelectionCommandInput* chains = nullptr;
    const Ks::StrongRef<RailHandler> handler = new RailHandler;

private:
    /// Shows sketch curves and rails, as a module of another kind of object would.
    class SessionOfAnotherModule final : public AdornedSelectionSession {
    public:
        SessionOfAnotherModule(ChainInputCallOuts& test, SelectionMgr* manager, Ks::LogicalSelection* selection)
            : AdornedSelectionSession(manager, selection), m_test(test)
        {}

        void refreshAdorners() override {}
        // Reports that a selection was left, at a time when the gesture is usually only partly
        // done.
        void detachFromAdorners() override { m_test.callOut("a session of another module is left"); }

    private:
        void onSessionStateChanged() override { m_test.callOut("a session of another module changes its state"); }

        ChainInputCallOuts& m_test;
    };

    struct SessionsOfAnotherModule final : AdornedSelectionSessionFactoryBase {
        explicit SessionsOfAnotherModule(ChainInputCallOuts& test)
            : AdornedSelectionSessionFactoryBase(/*registerWhileAlive=*/true), m_test(test)
        {}

        std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                               const Ks::StrongRef<Ks::Selection>& selection) override
        {
            auto* shown = Ks::interfaceCast<Ks::LogicalSelection>(selection.get());
            // Rails are recognised by a cast to their own class, as they are no sketch curves.
            // Other selections, such as the chains, get no session from here.
            if (!Ks::isA<Ks::Geometry::SketchCurveSelection>(selection) && !dynamic_cast<Rail*>(shown))
                return nullptr;
            return std::make_unique<SessionOfAnotherModule>(m_test, manager, shown);
        }

        ChainInputCallOuts& m_test;
    };

    // Reports the two changes of the selection set as call-outs, so that a callee can also act
    // between one selection's entry and the next.
    struct SelectionSetListener final : SelectionEventSite {
        explicit SelectionSetListener(ChainInputCallOuts& test) : m_test(test) {}
        void selectionSelected(SelectionEvent*) override { m_test.callOut("a selection enters the selection set"); }
        void selectionUnselected(SelectionEvent*) override { m_test.callOut("a selection leaves the selection set"); }
        ChainInputCallOuts& m_test;
    };

    void hear(CommandInputEvent& event)
    {
        // Both pointers are compared as plain addresses and not followed, because the act may
        // already have destroyed the input that `chains` names.
        if (acted && static_cast<const void*>(event.commandInput()) == chains)
            ++heardAfterwards;
        // An event of one of these kinds counts as one call-out. Others pass without one, but were
        // already counted above if they came from the input after the act.
        if (Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event))
            callOut("the command is asked about a selection");
        else if (Ks::isA<ChainSlectionModifiedEvent>(&event))
            callOut("a chain is announced");
        else if (CommandInputValueChangeEvent::changedInput(&event) == chains)
            callOut("the input's change is announced");
    }

    // The one place where call-outs of all kinds arrive. With `act` empty it only counts them,
    // which gives the test its list, and with an act it runs that act at the chosen kind and
    // number. For "a chain is announced" and time 2, the first announcement passes and the second
    // one acts.
    void callOut(const std::string& what)
    {
        // What the act itself brings about is neither counted nor acted upon, or an act that
        // causes a call-out of its own kind could run within itself.
        if (!listening || acting)
            return;
        const int now = ++times[what];
        // Once the act is done the gesture runs on undisturbed, with later call-outs merely
        // counted.
        if (acted || what != kind || now != time || !act)
            return;
        // Set before the act runs, so events that the input sends during the act count as heard
        // afterwards. For an act that ends the input even these are unwelcome.
        acted = true;
        acting = true;
        act();
        acting = false;
    }

    Ks::Comp::ComponentInstance* track = nullptr;
    SelectionSetListener selectionSet{*this};
    SessionsOfAnotherModule sessions{*this};
    bool listening = false;
    bool acting = false;
};

// Runs each gesture undisturbed once to learn its call-outs, then once more for each call-out and
// each act. A kind that occurs three times is thus tried in fifteen runs, with five acts at each
// of the three times.
TEST_F(ChainInputCallOuts, AGestureTouchesAnInputThatACalleeTookAwayNoMoreAndFinishesForOneThatItOnlyDisabled)
{
    // Returns a gesture to be made later. The number is captured by copy, as it is gone when the
    // gesture runs.
    const auto clickCurve = [this](int number) { return [=, this] { selections().click(curve(number)); }; };
    // The rail is looked up when the gesture is made and not here, because each run places a new
    // track.
    const auto clickRail = [this](Ks::Qualifier number) { return [=, this] { selections().click(rail(number)); }; };
    const auto box = [this](std::vector<int> numbers) {
        return [=, this] {
            Ks::Selections picks;
            for (const int number : numbers)
                picks.push_back(curve(number));
            selections().selectArea(picks);
        };
    };
    // Entries without names give, in order, the story, the curves clicked beforehand, growth, the
    // gesture, the outlines before and after, and whether the outcome is offered. The split chain,
    // for example, starts from clicks on 2, 3 and 4, clicks 3, and goes from "2 3 4" to "2 | 4".
    const Gesture gestures[] = {
        {"a new chain", {}, false, clickCurve(4), "", "4", /*offered=*/true},
        {"an extended chain", {3, 6}, false, clickCurve(4), "3 | 6", "3 4 | 6"},
        {"an extended chain, where both meet the pick", {3, 5}, false, clickCurve(4), "3 | 5", "3 | 4 5"},
        {"a pick moved to an earlier chain", {1, 3, 2, 7}, false, clickCurve(2), "1 | 2 3 | 7", "1 2 | 3 | 7"},
        {"a split chain", {2, 3, 4}, false, clickCurve(3), "2 3 4", "2 | 4"},
        {"a shortened chain", {2, 3, 4}, false, clickCurve(4), "2 3 4", "2 3"},
        {.story = "a split chain, where the pick is highlighted",
         .clicked = {2, 3, 4},
         .make = clickCurve(3),
         .before = "2 3 4",
         .after = "2 | 4",
         .hovered = 3},
        {.story = "an extended chain, where the pick is highlighted",
         .clicked = {3},
         .make = clickCurve(4),
         .before = "3",
         .after = "3 4",
         .hovered = 4},
        {"swallowed chains", {2, 4, 6}, true, clickCurve(1), "2 | 4 | 6", "1 2 3 4 5 6 7"},
        {"an unselected chain", {3}, false, clickCurve(3), "3", "", /*offered=*/true},
        {.story = "a box",
         .clicked = {5},
         .make = box({1, 3, 2, 4}),
         .before = "5",
         .after = "5 | 1 | 2 3 4",
         .offered = true,
         .box = true},
        {.story = "a box that only adds chains",
         .clicked = {7},
         .make = box({1, 3}),
         .before = "7",
         .after = "7 | 1 | 3",
         .offered = true,
         .box = true},
        {"a hover", {2, 3}, false, [this] { selections().hover(curve(4)); }, "2 3", "2 3"},
        {"rails grown from a pick", {}, true, clickRail(2), "", "r1 -r2 r3", /*offered=*/true},
        {.story = "an extended run of rails",
         .make = clickRail(2),
         .before = "r1",
         .after = "r1 -r2",
         .railsClicked = {1}},
        // The chain that takes the pick seeks its plane anew, and asks the handler for the curves of its rails.
        {.story = "an extended run of rails in a plane",
         .make = clickRail(2),
         .before = "r1",
         .after = "r1 -r2",
         .railsClicked = {1},
         .planar = true},
        {"a point that chains nothing", {2}, false, [this] { click("Sketch1/Point1"); }, "2", "2"},
        {"new filters", {2, 5}, false, [this] { chains->updateSelectionFilters({}); }, "2 | 5", ""},
        {.story = "the members of a new chain",
         .grows = true,
         .make = clickCurve(3),
         .after = "m1 | m2 | m3 | m4 | m5 | m6 | m7",
         .selectsWholeChains = false},
    };
    // Two acts destroy the input and three leave it alive. The last one disables it only for a
    // moment, so a gesture can't tell from its enabled state alone that something happened in
    // between.
    const Act acts[] = {
        {"ends the command", [this] { endCommand(); }, /*inputLivesOn=*/false},
        {"destroys the set", [this] { chains->commandInputSet()->destroy(); }, false},
        {"disables the input", [this] { chains->disable(); }},
        {"enables the other input", [this] { input<SelectionCommandInput>(L"Other").enable(); }},
        {"disables the input and enables it again",
         [this] {
             chains->disable();
             chains->enable();
         }},
    };

    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.story);
        // An empty act turns the next run into a mere count of the call-outs.
        act = {};
        run(gesture);
        EXPECT_EQ(state(), gesture.after) << "undisturbed";
        // Copied, because each later run clears `times` while this loop still goes through the
        // counts.
        const std::map<std::string, int> callOuts = times;
        EXPECT_FALSE(callOuts.empty());

        for (const auto& [callOut, count] : callOuts) {
            for (int at = 1; at <= count; ++at) {
                for (const Act& way : acts) {
                    SCOPED_TRACE(testing::Message() << "a callee that " << way.name << " when " << callOut << ", time "
                                                    << at << " of " << count);
                    kind = callOut;
                    time = at;
                    act = way.act;
                    run(gesture);
                    // Each repeated run has to reach the same call-out again, so gestures must
                    // send the same call-outs in the same order each time.
                    ASSERT_TRUE(acted);
                    // The input is gone, so the checks below, which read it, don't apply. All that
                    // can be asked is that it sent no further event.
                    if (!way.inputLivesOn) {
                        EXPECT_EQ(heardAfterwards, 0) << "nothing more of the input";
                        continue;
                    }
                    // A box is exempt, because its remaining picks rightly go to whichever input
                    // is enabled by then.
                    if (!gesture.box) {
                        EXPECT_EQ(state(&input<SelectionCommandInput>(L"Other")), "")
                            << "no pick of the input lands in another";
                    }
                    // Applies whether the act left the input disabled or enabled the other one.
                    // Highlights may remain, but none of them may be a chain.
                    if (!chains->enabled()) {
                        const Ks::Selections& shown = selections().highlightSet()->selections();
                        EXPECT_TRUE(std::ranges::none_of(shown, [](const Ks::StrongRef<Ks::Selection>& lit) {
                            return Ks::isA<ChainSelection>(lit);
                        })) << "no hover of the input shows its outcome for another";
                    }
                    const std::string outcome = state();
                    // An offered outcome is taken whole or not at all. For the box from "5", that
                    // allows "5" or "5 | 1 | 2 3 4" but nothing with only some of the new chains.
                    if (gesture.offered)
                        EXPECT_THAT(outcome, testing::AnyOf(gesture.before, gesture.after)) << "nothing half done";
                    else
                        EXPECT_EQ(outcome, gesture.after) << "the gesture is finished";
                }
            }
        }
    }
}

/// A panel of another module, which keeps inputs in a set of its own and lists them when it is asked for its inputs.
class Panel final : public CommandInput<double> {
public:
    static Panel* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return Kv::created(new Panel(set, id, info));
    }

    // Owned by the panel and apart from the command's own set, so its inputs are reached only
    // through `childCommandInputs`.
    const std::unique_ptr<CommandInputSet> inputs;
    std::function<void()> whenNextAsked; ///< runs once, before the panel lists its inputs

    // Adds to the list and doesn't clear it. The callback runs first, so what it does to other
    // panels happens while the caller is still collecting, possibly with inputs of those panels
    // already in its list.
    void childCommandInputs(std::vector<CommandInputBase*>& list, bool /*visibleOnly*/) override
    {
        // The callback is moved out before it is called, so it runs once even if it leads to this
        // panel being asked again.
        if (whenNextAsked)
            std::exchange(whenNextAsked, {})();
        std::ranges::copy(inputs->inputs(), std::back_inserter(list));
    }

private:
    // The inner set gets the command and listener of the outer one, so inputs in the panel belong
    // to the same command.
    Panel(CommandInputSet* set, unsigned char id, Info* info)
        : CommandInput(set, id, info), inputs(CommandInputSet::make(set->command(), set->listener()))
    {}
};

// A pick that would change a chain makes the input look for others that hold it, and this search
// goes through the panels. Here the second panel destroys the first one's inputs when it is asked,
// in the middle of the search.
TEST_F(ChainInput, APanelThatEmptiesAnotherWhileItListsItsInputsLeavesTheSearchForAnotherHolderSound)
{
    for (const bool emptiesTheFirst : {false, true}) {
        for (const bool sharedInTheSecond : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (emptiesTheFirst ? "the second panel empties the first" : "undisturbed")
                         << (sharedInTheSecond ? ", the second panel's input shares the chain" : ""));
            // Filled in while the command creates its inputs, and read only after that.
            Panel* first = nullptr;
            Panel* second = nullptr;
            startCommand({.createInputs = [&](CommandInputSet& inputs) {
                const auto chainInput = [this](CommandInputSet& set, const wchar_t* key) {
                    ChainSelectionCommandInput::make(&set, /*id=*/0, info(key), /*selectWholeChain=*/true)
                        ->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
                };
                chainInput(inputs, L"Chains");
                first = Panel::make(&inputs, 0, info(L"First"));
                second = Panel::make(&inputs, 0, info(L"Second"));
                SelectionCommandInput::make(first->inputs.get(), 0, info(L"Plain"),
                                            /*needCommandLevelFiltering=*/false);
                // The input that may share the chain sits in the second panel, so the search has
                // to get past the first one to find it.
                chainInput(*second->inputs, L"Shared");
            }});
            auto& picker = input<ChainSelectionCommandInput>(L"Chains");
            auto& shared = input<ChainSelectionCommandInput>(L"Shared");
            // The picker comes last, so it is the enabled input when Curve4 is clicked. The other
            // one picks Curve3 only in the cases where it is to share the chain.
            for (ChainSelectionCommandInput* chainInput : {&shared, &picker}) {
                chainInput->needChainBehavior(false);
                if (chainInput == &picker || sharedInTheSecond) {
                    chainInput->enable();
                    selections().click(curve(3));
                }
            }
            // Set after the setup picks, so that none of them uses up the callback, which runs
            // only once.
            if (emptiesTheFirst)
                second->whenNextAsked = [first] { first->inputs->destroy(); };

            selections().click(curve(4));
            EXPECT_EQ(held(), "3 4");
            const ChainSelections kept = shared.collectSelectionsOfType<ChainSelection>();
            // A shared chain "3" must stay as it is while the picker goes on to "3 4". An input
            // that picked nothing must still hold nothing.
            EXPECT_EQ(kept.empty() ? "" : outline(kept.front()), sharedInTheSecond ? "3" : "")
                << "the other input keeps its chain";
            EXPECT_EQ(first->inputs->size(), emptiesTheFirst ? 0U : 1U);
            // An emptied callback proves that the panel was asked, and so that the case really was
            // tried.
            EXPECT_FALSE(second->whenNextAsked) << "the search asked the panels";
        }
    }
}

/// A command of another module that picks while a transcript is replayed.
class PickingCommand final : public Ks::TextCommand {
public:
    // Replaying the text "Test.Pick" leads to this command, which must therefore exist for as long
    // as that replay runs.
    explicit PickingCommand(std::function<void()> pick)
        : TextCommand(L"Test", L"Pick", L"Picks as it was told", /*parameterFormat=*/""), m_pick(std::move(pick))
    {}

    // Reports success whatever the pick led to, so the test has to check the outcome by itself.
    Ks::TextCommandResult execute(const Ks::TextCommandParameters& /*parameters*/) const override
    {
        m_pick();
        return Ks::TextCommandResult::success();
    }

private:
    std::function<void()> m_pick;
};

// Two picks carry the same shifted transform, one made during a replay and one by a plain click.
// The replayed one passes it on to its chain, while the clicked one leaves the chain with the
// identity.
TEST_F(ChainInput, AReplayedPickGivesItsChainHowTheEntityWasHit)
{
    constexpr auto kSelectionHit = Ks::LogicalSelection::EHitInfoType::Selection;
    ZaGeMatrix3d lifted;
    lifted.setToTranslation({0.0, 0.0, 5.0});
    const auto clickLifted = [&](int number) {
        const auto pick = curve(number);
        // The hit has to be set before the click, as the chain is made while the click is handled.
        pick->hitInfo({1.0, 0.0, 0.0}, lifted, kSelectionHit);
        selections().click(pick);
    };
    const PickingCommand picking([&] { clickLifted(3); });

    replay("Test.Pick");
    clickLifted(6);

    const ChainSelections held = chains->collectSelectionsOfType<ChainSelection>();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->localToWorldTransform(kSelectionHit), lifted) << "replayed";
    EXPECT_EQ(held[1]->localToWorldTransform(kSelectionHit), ZaGeMatrix3d::kIdentity) << "clicked";
}

// The sketch's name becomes part of the recorded paths. It is tried with a space, with quotes and
// a slash, and with a line break followed by what looks like a command of its own, which must not
// be run on replay.
TEST_F(ChainInput, RecordedPicksReplayOnAFreshDocumentWhateverTheNames)
{
    for (const std::wstring name : {L"Plain", L"two words", L"a \"quoted\" / name", L"one\nCommands.Select x"}) {
        // Opens an empty design each time, so the replay can only find the curves by what the
        // transcript says. The curves returned belong to that design and are of no use after the
        // next call.
        const auto openFresh = [&] {
            open(Ks::Comp::makeEmptyDesign());
            auto* named = rootComponent().addChild<Ks::Geometry::Sketch>(Ks::Geometry::Sketch::make(name, {}));
            start();
            return drawPolyline(*named, zigzag(7));
        };
        const auto curves = openFresh();
        const std::string transcript = record([&] {
            // Clicking 2 to 5 gives "2 3 4 5", and 7 a second chain. Then 3 splits the first, with
            // its tail "4 5" placed after "7", and 2 removes what was left in front, so "7 | 4 5"
            // remains.
            for (const int number : {2, 3, 4, 5, 7, 3, 2}) {
                // Made from the object and not from a path written as text, since the names
                // contain the characters that separate and quote paths.
                const auto selection = Ks::LogicalSelection::make(Ks::ObjectPath::to(*curves[number - 1]));
                selections().hover(selection);
                selections().click(selection);
            }
        });
        EXPECT_EQ(held(), "7 | 4 5");

        openFresh();
        replay(transcript);
        EXPECT_EQ(held(), "7 | 4 5") << transcript;
    }
}

// Records clicks followed by a box. In the third case the box finds 6 held, extends it by 5 and
// adds 1 and 3, giving "5 6 | 1 | 3". In the last, clicks join 3 and 4, but the box puts 2 and 5
// beside them as chains of their own.
TEST_F(ChainInput, ARecordedBoxReplaysToTheSameChains)
{
    const struct {
        Bits bits;
        std::vector<int> clicked, boxed;
        std::string chains;
    } cases[] = {
        {Bits::ConnectedSketchCurves, {}, {1, 3, 5}, "1 | 3 | 5"},
        {Bits::ConnectedSketchCurves, {}, {1, 2, 2}, "1 2"},
        {Bits::ConnectedSketchCurves, {6}, {1, 5, 3, 6}, "5 6 | 1 | 3"},
        {Bits::SingleSketchCurves, {3}, {1, 5, 3}, "3 | 1 | 5"},
        {Bits::SingleSketchCurves, {3}, {2}, "3 | 2"},
        {Bits::SingleSketchCurves, {}, {1, 2}, "1 | 2"},
        {Bits::Default, {3, 4}, {2, 5, 6}, "3 4 | 2 | 5 | 6"},
    };
    for (const auto& c : cases) {
        // The connectivity is set on the input directly, so it has to be set again before the
        // replay, or the same lines would build other chains.
        const auto startAfresh = [&] {
            start();
            chains->connectedBehavior(ChainConnectivityBehavior::make(c.bits));
        };
        startAfresh();
        const std::string transcript = record([&] {
            pick(c.clicked);
            Ks::Selections picks = curves(c.boxed);
            // A point that chains nothing goes into each box. It must neither show in the result
            // nor upset the recorded entry.
            picks.push_back(selectionOf("Sketch1/Point1"));
            selections().selectArea(picks);
        });
        EXPECT_EQ(held(), c.chains);

        startAfresh();
        replay(transcript);
        EXPECT_EQ(held(), c.chains) << transcript;
    }
}

// Asking for an entry must not use it up. The listener reads it twice at each change, and the
// recording made afterwards still has to give the same chains.
TEST_F(ChainInput, AnEntryThatAListenerReadsIsStillRecordedAndReplaysToTheSameChains)
{
    const struct {
        std::vector<int> clicked, boxed;
        std::string chains;
    } cases[] = {
        {{7}, {1, 3, 5}, "7 | 1 | 3 | 5"},
        {{3}, {4, 6}, "3 4 | 6"},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> read;
        chains = &startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
            if (!CommandInputValueChangeEvent::changedInput(&event))
                return;
            for (int time = 0; time < 2; ++time)
                event.commandInput()->createTranscriptEntry(read.emplace_back());
        });
        chains->needChainBehavior(false);
        const std::string transcript = record([&] {
            pick(c.clicked);
            box(c.boxed);
        });
        EXPECT_EQ(held(), c.chains);
        // The readings lie in pairs, two for each change event, so the loop goes on by two and
        // compares the members of each pair.
        for (std::size_t i = 0; i + 1 < read.size(); i += 2)
            EXPECT_EQ(read[i], read[i + 1]) << "an entry is the same each time that it is asked for";

        // The replay runs without the reading listener, so the transcript alone has to lead to the
        // same result.
        start();
        replay(transcript);
        EXPECT_EQ(held(), c.chains) << transcript;
    }
}

// The box is done and its entry is being written when the command is asked again about a
// selection. A listener that ends the command or disables the input at that moment must not upset
// the writing.
TEST_F(ChainInput, AListenerOfAQuestionWhileTheEntryOfABoxIsWrittenMayEndTheCommand)
{
    for (const bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "ending" : "disabling");
        bool changed = false;
        int asked = 0;
        chains = &startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
            // Stays true once the input has announced its change. Questions before that belong to
            // the box itself and are let through.
            changed |= CommandInputValueChangeEvent::changedInput(&event) != nullptr;
            // The order of the conditions matters: `asked` grows only for questions that come
            // after the change, and the act is taken at the first of them only.
            if (!changed || !Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event) || ++asked > 1)
                return;
            if (ends)
                endCommand();
            else
                event.commandInput()->disable();
        });
        chains->needCommandLevelFiltering(true);
        chains->needValidationBeforeChainingEntries(true);
        // Recorded although the text isn't used, since it is the writing of the entry that asks
        // the late questions.
        record([&] { selections().selectArea(curves({1, 3})); });
        // Without a late question neither act would have been tried.
        EXPECT_GT(asked, 0);
        // The command must be gone if the listener ended it and still be active if it only
        // disabled the input.
        EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand() == nullptr, ends);
    }
}

// Clicks one edge on top of a block and boxes the next, which shares a corner with it. They stay
// two chains of one edge each, and the replay must not join them.
TEST_F(ChainInput, ARecordedBoxOfEdgesNextToAHeldChainReplaysToTheSameChains)
{
    const Points square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const auto startOnABlock = [&] {
        openBody(prismBody(square, /*height=*/1));
        startChainInput();
    };
    // Finds the edge by its end points, raised by the block's height of 1, and then names it by
    // its number. The test so depends on no particular numbering of the block's edges.
    const auto edgeOnTop = [&](const ZaGePoint3d& from, const ZaGePoint3d& to) {
        const BODY& block = *rootComponent().bodies().front()->kernelBody();
        const auto lift = [](ZaGePoint3d point) { return point + ZaGeVector3d(0, 0, 1); };
        return selectionOf("Body1/Edge" + std::to_string(edgeBetween(block, lift(from), lift(to))->number()));
    };

    startOnABlock();
    const std::string transcript = record([&] {
        selections().click(edgeOnTop(square[0], square[1]));
        selections().selectArea({edgeOnTop(square[1], square[2])});
    });
    const std::string chains = held();
    // The numbers are left open for the same reason. Only the shape, two chains with one member
    // each, is fixed.
    EXPECT_THAT(chains, testing::MatchesRegex("[0-9]+ \\| [0-9]+"));

    startOnABlock();
    replay(transcript);
    EXPECT_EQ(held(), chains) << transcript;
}

// The box adds faces 3 and 10 beside the chain "7", and a later click on 9 joins that first chain,
// at its front. After a replay the chains must be such that this click finds the same one, so
// equal outlines before it would not be enough.
TEST_F(ChainInput, ARecordedBoxOfFacesBesideAHeldChainReplaysToChainsThatMeetLaterPicksAlike)
{
    const auto startOnTheBlock = [&] {
        open(Ks::Comp::makeBuiltInDesign());
        startChainInput(Bits::TangentFaces | Bits::ConnectedSketchCurves).needChainBehavior(false);
    };
    startOnTheBlock();
    const std::string transcript = record([&] {
        click("Body1/Face7");
        selections().selectArea({selectionOf("Body1/Face3"), selectionOf("Body1/Face10")});
        click("Body1/Face9");
    });
    const std::string chains = held();
    EXPECT_EQ(chains, "9 7 | 3 | 10");

    startOnTheBlock();
    replay(transcript);
    EXPECT_EQ(held(), chains) << transcript;
}

// Makes random gestures under random settings, and expects the recorded transcript to lead to the
// same chains on a newly opened model. The first failure ends the loops, and its message holds the
// transcript.
TEST_F(ChainInput, RandomGesturesOnRealPartsReplayToTheSameChains)
{
    const struct {
        std::string part; ///< none for the built-in design
        std::string prefix;
        int count;
    } models[] = {{"", "Sketch1/Curve", 7},
                  {"bottle.brep", "Body1/Edge", 30},
                  {"CrankArm.brep", "Body1/Edge", 40},
                  {"builtIn", "Body1/Edge", 24},
                  {"builtIn", "Body1/Face", 10}};
    const Bits someBits[] = {Bits::Default,
                             Bits(0x2122),
                             Bits::SingleSketchCurves,
                             Bits::ConnectedSketchCurves,
                             Bits::TangentModelEdges,
                             Bits::ConnectedModelEdges,
                             Bits(0x3333),
                             Bits::AllFaces};

    // A fixed seed, so a failing round comes up again in the next run. A draw added or removed
    // anywhere changes all that follow it.
    std::mt19937 random(20261230);
    const auto oneIn = [&](unsigned n) { return random() % n == 0; };
    for (const auto& model : models) {
        const auto openModel = [&] {
            if (model.part.empty())
                openSketch(zigzag(model.count));
            else if (model.part == "builtIn")
                open(Ks::Comp::makeBuiltInDesign());
            else
                openBody(realPart(model.part));
        };
        // Object numbers begin at 1, so a count of 7 gives 1 to 7.
        const auto anyPick = [&] { return selectionOf(model.prefix + std::to_string(1 + random() % model.count)); };
        for (int round = 0; round < 40 && !HasFailure(); ++round) {
            // The settings are drawn before `startAfresh` and only read by it. Both of its calls
            // in a round then use the same ones, and the second one draws nothing.
            const Bits bits = someBits[random() % std::size(someBits)];
            const bool grows = oneIn(2);
            const bool severalChains = !oneIn(4);
            const bool newInABox = oneIn(3);
            const bool splits = !oneIn(4);
            // The model is opened again too, not just the command, so nothing from the recorded
            // gestures can help the replay.
            const auto startAfresh = [&] {
                openModel();
                chains = &startChainInput(bits);
                chains->needChainBehavior(grows);
                chains->needMultiChain(severalChains);
                chains->chainMergeBehavior(newInABox ? EChainingMergeBehavior::Never : EChainingMergeBehavior::Always);
                chains->allowSplittingOfChain(splits);
            };

            startAfresh();
            const std::string transcript = record([&] {
                for (int gesture = 0; gesture < 5; ++gesture) {
                    // One gesture in four is a hover, and the rest are split evenly between clicks
                    // and boxes, three in eight each.
                    if (oneIn(4)) {
                        selections().hover(anyPick());
                    } else if (oneIn(2)) {
                        selections().click(anyPick());
                    } else {
                        // One to four picks, drawn separately, so the same object may occur more
                        // than once in a box.
                        Ks::Selections picks(1 + random() % 4);
                        std::ranges::generate(picks, anyPick);
                        selections().selectArea(picks);
                    }
                }
            });
            const std::string wanted = held();

            startAfresh();
            replay(transcript);
            EXPECT_EQ(held(), wanted) << model.part << " " << model.prefix << ", round " << round << "\n" << transcript;
        }
    }
}

// Checks no expected outcome, only rules that must hold after any gesture: each chain is sound and
// has members, and a hover changes nothing. Three hundred rounds of thirty gestures run unless one
// fails.
TEST_F(ChainInput, RandomGesturesUnderRandomSettingsLeaveEveryChainSound)
{
    open(Ks::Comp::makeBuiltInDesign());
    Ks::Geometry::Sketch& web = *rootComponent().addSketch();
    drawPolyline(web, regularPolygon(6, /*radius=*/5), /*closed=*/true);
    // Starts at a corner of the hexagon and comes back to it, so more than two curves meet there,
    // and one of its points lies outside the plane. Its five lines and the six of the hexagon are
    // the eleven curves drawn on below.
    drawPolyline(web, {{5, 0, 0}, {0, 0, 0}, {0, 5, 0}, {0, 5, 10}, {5, 0, 0}, {9, -9, 0}});

    // Picks are drawn from one object at a time, so that they often meet.
    std::vector<Ks::Selections> pools;
    for (const auto& [prefix, count] : {std::pair("Body1/Edge", 24),
                                        {"Body1/Face", 10},
                                        {"Body2/Edge", 4},
                                        {"Sketch2/Curve", 1},
                                        {"Sketch3/Curve", 4},
                                        {"Sketch5/Curve", 11}}) {
        pools.emplace_back();
        for (int number = 1; number <= count; ++number)
            pools.back().push_back(selectionOf(prefix + std::to_string(number)));
    }

    std::mt19937 random(20240607);
    const auto oneIn = [&](unsigned n) { return random() % n == 0; };
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        start();
        const std::size_t favourite = random() % pools.size();
        const auto anyPick = [&] {
            // Four picks in five come from the favourite pool, and the fifth from any pool, which
            // may be the favourite again.
            const Ks::Selections& pool = pools[oneIn(5) ? random() % pools.size() : favourite];
            return pool[random() % pool.size()];
        };
        for (int step = 0; step < 30 && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", gesture " << step);
            // Settings change within a round too, about every fifth gesture, so chains made under
            // one set of rules meet gestures under another.
            if (step == 0 || oneIn(5)) {
                // Joining two draws with "or" sets each bit within the mask three times in four,
                // so most kinds of connection tend to be on.
                chains->connectedBehavior(ChainConnectivityBehavior::make(Bits((random() | random()) & 0x3333)));
                // Joining two draws with "and" does the opposite and sets each bit within the mask
                // only once in four times.
                chains->chainMergeBehavior(EChainingMergeBehavior(random() & random() & 0xE));
                chains->needChainBehavior(oneIn(2));
                chains->needMultiChain(!oneIn(4));
                chains->needCoplanar(oneIn(4));
                chains->needOpenChain(oneIn(8));
                chains->needClosedChain(oneIn(8));
                chains->allowSplittingOfChain(!oneIn(4));
            }

            const std::string before = held();
            if (oneIn(3)) {
                selections().hover(anyPick());
                EXPECT_EQ(held(), before);
            } else if (oneIn(5)) {
                selections().selectArea({anyPick(), anyPick(), anyPick(), anyPick()});
            } else {
                selections().click(anyPick());
            }

            // Settings may have changed since a chain was made, so its soundness is judged by
            // `expectSound` and not against the current ones.
            for (const Chain& chain : chains->collectSelectionsOfType<ChainSelection>()) {
                expectSound(chain);
                const Ks::Selections members = chain->chainedSelections();
                EXPECT_FALSE(members.empty());
                // `contains` and the list of members have to agree: an entity counts as contained
                // exactly if it is listed once. A member listed twice fails as well as one that is
                // missing.
                for (const auto& entity : pools[favourite])
                    EXPECT_EQ(chain->contains(entity), std::ranges::count(members, entity->uniqueSelection()) == 1);
            }
        }
    }
}

/// A command with two chain inputs, "First" and "Second", on a zigzag of sketch curves. A pick of either may make or
/// meet the one shared instance of a chain that the other holds.
class TwoChainInputs : public ChainTest {
protected:
    // The position of a key is the number by which gestures and `chainsOf` name the input.
    static constexpr const wchar_t* kKeys[] = {L"First", L"Second"};

    struct Gesture {
        int input; ///< 0 for the first, 1 for the second
        // `UnselectChain` clicks a chain that the input holds, instead of a curve.
        enum Kind { Click, Box, Hover, UnselectChain } kind;
        // Must not be empty for a hover or for `UnselectChain`, which both read the first number.
        // For the latter that number chooses among the held chains and names no curve.
        std::vector<int> curves;
        Bits bits = Bits::ConnectedSketchCurves;
        EChainingMergeBehavior merge = EChainingMergeBehavior::Always;
        bool grows = false;
    };

    // Opens the sketch anew and makes both inputs without connectivity or other settings, which
    // `settle` supplies before each gesture.
    void start(int count = 7)
    {
        openSketch(zigzag(count));
        startCommand({.createInputs =
                          [this](CommandInputSet& inputs) {
                              for (const wchar_t* key : kKeys)
                                  ChainSelectionCommandInput::make(&inputs, /*id=*/0, info(key),
                                                                   /*selectWholeChain=*/true);
                          },
                      .hear =
                          [this](CommandInputEvent&) {
                              // Calls are counted from 1, so `actAt` of 0 never matches. The act
                              // is taken out before it runs, so a call that it causes can't start
                              // it again.
                              if (++calls == actAt && act)
                                  std::exchange(act, {})();
                          }});
    }

    int calls = 0; ///< of the command's listener, by any input
    int actAt = 0; ///< the call at which `act` runs
    std::function<void()> act;

    // Looked up at each use and not kept, as an act may have destroyed the input. It must only be
    // called while the command and the input exist.
    ChainSelectionCommandInput& chainsOf(int which) { return input<ChainSelectionCommandInput>(kKeys[which]); }

    // Applies a gesture's settings without enabling the input. The replay uses this alone and
    // leaves the enabling to the transcript.
    void settle(const Gesture& gesture)
    {
        ChainSelectionCommandInput& chains = chainsOf(gesture.input);
        chains.connectedBehavior(ChainConnectivityBehavior::make(gesture.bits));
        chains.chainMergeBehavior(gesture.merge);
        chains.needChainBehavior(gesture.grows);
    }

    // Settles and enables the input first, so that the picks land in it and under its gesture's
    // rules. A click gesture clicks its curves one by one, and a box takes them all at once.
    void perform(const Gesture& gesture)
    {
        settle(gesture);
        chainsOf(gesture.input).enable();
        Ks::Selections picks;
        std::ranges::transform(gesture.curves, std::back_inserter(picks), [this](int number) { return curve(number); });
        switch (gesture.kind) {
        case Gesture::Click:
            for (const auto& pick : picks)
                selections().click(pick);
            break;
        case Gesture::Box:
            selections().selectArea(picks);
            break;
        case Gesture::Hover:
            selections().hover(picks.front());
            // Ends the hover, so that no highlight is left for the next gesture.
            selections().hover(nullptr);
            break;
        case Gesture::UnselectChain:
            // With three chains held and the number 5, the remainder 2 picks the third chain. If
            // none is held the gesture does nothing, which also avoids a division by zero.
            if (const ChainSelections held = chainsOf(gesture.input).collectSelectionsOfType<ChainSelection>();
                !held.empty())
                selections().click(held[static_cast<std::size_t>(gesture.curves.front()) % held.size()]);
            break;
        }
    }

    /// The outlines of both inputs' chains, "First / Second". Each chain is checked to be sound, and each entity to lie
    /// in one chain of an input at most.
    std::string held()
    {
        // Hides the `held()` of the base class, as there are two inputs to tell of.
        std::string text;
        for (const int which : {0, 1}) {
            // Made anew for each input but kept across its chains. A curve in two chains of one
            // input fails, while the same curve in both inputs is allowed.
            std::map<const Ks::Selection*, int> seen;
            std::string chainsText;
            for (const Chain& chain : chainsOf(which).collectSelectionsOfType<ChainSelection>()) {
                expectSound(chain);
                for (const Ks::StrongRef<Ks::Selection>& member : chain->chainedSelections())
                    EXPECT_EQ(++seen[member.get()], 1) << pathOf(member) << " twice in " << outline(chain);
                chainsText += (chainsText.empty() ? "" : " | ") + outline(chain);
            }
            text += which == 0 ? chainsText + " / " : chainsText;
        }
        return text;
    }

    // The outlines after the gestures and after the replay, with the transcript to explain a
    // difference between them.
    struct Outcome {
        std::string done, replayed, transcript;
    };

    /// Performs the gestures, then replays their transcript on a fresh command under the same settings.
    Outcome performAndReplay(const std::vector<Gesture>& gestures, int count = 7)
    {
        start(count);
        // One transcript for each gesture, because the settings in between are not in the text and
        // the replay has to apply them at the same points.
        std::vector<std::string> transcripts;
        for (const Gesture& gesture : gestures)
            transcripts.push_back(record([&] { perform(gesture); }));
        const std::string done = held();

        start(count);
        for (std::size_t i = 0; i < gestures.size(); ++i) {
            settle(gestures[i]);
            replay(transcripts[i]);
        }
        std::string transcript;
        for (std::size_t i = 0; i < gestures.size(); ++i) {
            const Gesture& g = gestures[i];
            // The transcript alone doesn't tell the settings, so each part gets a heading with the
            // gesture's input, kind, bits, growth and merging for the message of a failure.
            transcript += "# " + std::to_string(g.input) + " kind " + std::to_string(g.kind) + " bits " +
                          std::to_string(static_cast<int>(g.bits)) + (g.grows ? " grows" : "") +
                          (g.merge == EChainingMergeBehavior::Never ? " never" : "") + " curves";
            for (const int number : g.curves)
                transcript += " " + std::to_string(number);
            transcript += "\n" + transcripts[i];
        }
        return {done, held(), transcript};
    }
};

// The first input holds a chain that a gesture of the second meets. In the first case the second
// boxes 2 and 3: it takes the shared "2" and extends it, which must leave the first with "2"
// alone.
TEST_F(TwoChainInputs, ABoxOrClickThatMeetsAChainOfTheOtherInputReplaysToTheSameChains)
{
    using enum Gesture::Kind;
    constexpr auto kNever = EChainingMergeBehavior::Never;
    // In the last case the second input has "3 | 4 | 6", where "3" is shared. The click moves 4
    // over to "3", the old "4" is gone, and the extended chain stands behind "6".
    const struct {
        std::string story;
        std::vector<Gesture> gestures;
        std::string chains;
    } cases[] = {
        {"a box extends a chain that it took from the other input", {{0, Click, {2}}, {1, Box, {2, 3}}}, "2 / 2 3"},
        {"a box of single curves takes a chain of the other input",
         {{0, Click, {5}, Bits::SingleSketchCurves}, {1, Box, {4, 5, 7}, Bits::SingleSketchCurves}},
         "5 / 4 | 5 | 7"},
        {"a click extends a shared chain and unselects the next",
         {{0, Click, {3}}, {1, Box, {3, 4}, Bits::ConnectedSketchCurves, kNever}, {1, Click, {6}}, {1, Click, {4}}},
         "3 / 6 | 3 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        const auto [done, replayed, transcript] = performAndReplay(c.gestures);
        EXPECT_EQ(done, c.chains);
        EXPECT_EQ(replayed, c.chains) << transcript;
    }
}

// Tries five acts at each call of the listener during the last gesture of a session. Whatever the
// callee does, the inputs that survive must hold sound chains, and an enabled one must agree with
// the selection set.
TEST_F(TwoChainInputs, ACalleeThatActsAtAnyCallOfAGestureBesideASharedChainLeavesBothInputsSound)
{
    using enum Gesture::Kind;
    const std::vector<std::vector<Gesture>> sessions = {
        {{0, Click, {2}}, {1, Box, {2, 3}}},
        {{0, Click, {5}, Bits::SingleSketchCurves}, {1, Box, {4, 5, 7}, Bits::SingleSketchCurves}},
        {{0, Click, {3}},
         {1, Box, {3, 4}, Bits::ConnectedSketchCurves, EChainingMergeBehavior::Never},
         {1, Click, {6}},
         {1, Click, {4}}},
    };
    for (const std::vector<Gesture>& gestures : sessions) {
        const Gesture& last = gestures.back();
        // Plays a whole session on a fresh command and lets `acting` run at the given call of its
        // last gesture. It knows clicks and boxes, the only kinds with which the sessions end.
        const auto playTo = [&](int at, std::function<void()> acting) {
            // Cleared before the setup, so an act left from the previous run can't go off during
            // the earlier gestures.
            act = {};
            start();
            // The command is asked about every pick and entry, so that it hears of each step.
            for (const int which : {0, 1}) {
                chainsOf(which).needCommandLevelFiltering(true);
                chainsOf(which).needValidationBeforeChainingEntries(true);
            }
            for (std::size_t i = 0; i + 1 < gestures.size(); ++i)
                perform(gestures[i]);
            // Calls of the earlier gestures are discarded here, so `at` counts within the last
            // one, including what its settings and enabling bring about.
            calls = 0;
            actAt = at;
            act = std::move(acting);
            settle(last);
            chainsOf(last.input).enable();
            for (const auto& pick : gestures.back().curves) {
                if (last.kind == Box)
                    break;
                selections().click(curve(pick));
            }
            if (last.kind == Box)
                selections().selectArea([&] {
                    Ks::Selections picks;
                    for (const int number : last.curves)
                        picks.push_back(curve(number));
                    return picks;
                }());
        };
        // A run without an act, which only finds out how many calls there are to try.
        playTo(0, {});
        const int count = calls;
        ASSERT_GT(count, 0);
        const std::pair<const char*, std::function<void()>> acts[] = {
            {"ends the command", [this] { endCommand(); }},
            {"destroys the set", [&, this] { chainsOf(last.input).commandInputSet()->destroy(); }},
            {"disables the input", [&, this] { chainsOf(last.input).disable(); }},
            {"disables the input and enables it again",
             [&, this] {
                 chainsOf(last.input).disable();
                 chainsOf(last.input).enable();
             }},
            {"enables the other input", [&, this] { chainsOf(1 - last.input).enable(); }},
        };
        for (int at = 1; at <= count; ++at) {
            for (const auto& [name, acting] : acts) {
                SCOPED_TRACE(testing::Message() << "a callee that " << name << " at call " << at << " of " << count);
                playTo(at, acting);
                // After an act that took the inputs away, `chainsOf` would have nothing to refer
                // to, so the checks are left out. Having got this far is the result in that case.
                if (!InteractiveCommandBaseUtil::activeInteractiveCommand() ||
                    !session().commandManager()->activeCommand()->commandInputSet()->getInputMatchingKey(
                        kKeys[0], /*topLevelOnly=*/false))
                    continue;
                // Called for the checks inside it; the outline itself is not compared, since it
                // depends on the act.
                held(); // each chain sound, each entity once in an input
                for (const int which : {0, 1}) {
                    // A disabled input keeps its chains while the selection set belongs to
                    // another, so only the enabled one can be compared.
                    if (chainsOf(which).enabled()) {
                        EXPECT_EQ(chainsOf(which).value().selections(), selections().selectionSet()->selections())
                            << "the enabled input mirrors the selection";
                    }
                }
            }
        }
    }
}

// Random sessions of six gestures, spread over both inputs, whose replay must give the same chains
// in each. Nothing is said about which chains are right, only that recording and replaying agree.
TEST_F(TwoChainInputs, RandomGesturesInEitherInputReplayToTheSameChains)
{
    const Bits someBits[] = {Bits::ConnectedSketchCurves, Bits::SingleSketchCurves,
                             Bits::ConnectedSketchCurves | Bits::SingleSketchCurves};
    std::mt19937 random(20270105);
    const auto oneIn = [&](unsigned n) { return random() % n == 0; };
    const auto anyCurves = [&](std::size_t count) {
        std::vector<int> numbers(count);
        std::ranges::generate(numbers, [&] { return 1 + static_cast<int>(random() % 7); });
        return numbers;
    };
    for (int session = 0; session < 150 && !HasFailure(); ++session) {
        std::vector<Gesture> gestures;
        for (int step = 0; step < 6; ++step) {
            Gesture gesture{.input = static_cast<int>(random() % 2), .kind = Gesture::Click, .curves = {}};
            // Gives one hover in five. Of all gestures, 4 in 25 unselect a chain, and boxes and
            // clicks share the rest evenly with 8 in 25 each.
            if (oneIn(5))
                gesture.kind = Gesture::Hover;
            else if (oneIn(5))
                gesture.kind = Gesture::UnselectChain;
            else if (oneIn(2))
                gesture.kind = Gesture::Box;
            // A box gets one to four curves, possibly with repeats, and the other kinds just one,
            // which is the first number that they read.
            gesture.curves = anyCurves(gesture.kind == Gesture::Box ? 1 + random() % 4 : 1);
            gesture.bits = someBits[random() % std::size(someBits)];
            gesture.grows = oneIn(3);
            // A box that makes a grown chain at once, over the chains held, has no line that would give it again.
            gesture.merge = !gesture.grows && oneIn(4) ? EChainingMergeBehavior::Never : EChainingMergeBehavior::Always;
            gestures.push_back(gesture);
        }
        const auto [done, replayed, transcript] = performAndReplay(gestures);
        EXPECT_EQ(replayed, done) << "session " << session << "\n" << transcript;
    }
}

} // namespace
} // namespace Kv::Test

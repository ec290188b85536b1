/*
 * Runs the text commands Select, EnableSelectionInput and SetSelections against commands with
 * selection inputs, and compares the result code, what the inputs hold and what the session
 * selects. The first tests cover picking, filtering, recording and error messages. Most of the
 * others let a listener end the command, destroy its inputs or disable them while a line is
 * running; the line must still answer 0 and must not touch what is gone. The fixtures keep plain
 * pointers to the inputs, valid only until the command ends or its set is destroyed, so each round
 * starts a new command.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/ScopedValue.h"
#include "Platform/Core/Strings.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Tests/Support/ChainTest.h"
#include "Tests/Support/TakingInputsAway.h"

namespace Kv::Test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Paths = std::vector<std::string>;

/// Takes edges alone, and counts the picks that it is shown.
struct EdgeFilter : Ks::SelectionFilter {
    // Counts each question, also those it answers with null to refuse the pick. The hook runs
    // before the verdict, so a test can interfere while a pick is still undecided.
    Ks::StrongRef<Ks::Selection> onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                   Ks::SelectionFilterContext& context) override
    {
        ++picks;
        if (whenAsked)
            whenAsked(selection, context);
        return selection->typeName() == L"Edge" ? selection : nullptr;
    }

    int picks = 0;
    std::function<void(const Ks::StrongRef<Ks::Selection>&, Ks::SelectionFilterContext&)> whenAsked;
};

class SelectionCommands : public SessionTest {
protected:
    SelectionCommands() { start(); }
    // The body of the destructor runs before the members are destroyed, so the command is gone
    // before the filter and the hook that it refers to.
    ~SelectionCommands() override { close(); }

    // Starts the command afresh and points `anything` and `edges` at its new inputs. Tests call it
    // again after a listener has ended the command.
    void start()
    {
        const auto createInputs = [this](CommandInputSet& set) {
            anything = SelectionCommandInput::make(&set, 1, info(L"Anything"), /*needCommandLevelFiltering=*/false);
            edges = SelectionCommandInput::make(&set, 2, info(L"Sharp edges"), /*needCommandLevelFiltering=*/false);
            // Only the second input filters, so a face can be held by "Anything" but not by "Sharp
            // edges".
            edges->requiredFilter()->add(&edgeFilter, /*onResult=*/false);
        };
        const auto hear = [this](CommandInputEvent& event) {
            // Adds 1 for a change of value and 0 for any other event.
            changes += CommandInputValueChangeEvent::changedInput(&event) != nullptr;
            auto* query = Ks::interfaceCast<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&event);
            // Words that start with @ are names only this command understands. "@rim" stands for
            // Body2/Edge1, and any other is answered with null, which makes the line fail.
            if (query && query->text().starts_with(L'@'))
                query->handle(query->text() == L"@rim" ? selectionOf("Body2/Edge1") : nullptr);
            // Comes last, because the hook may end the command that the event belongs to.
            if (onEvent)
                onEvent(event);
        };
        startCommand({.createInputs = createInputs, .hear = hear, .key = L"Fillet"});
    }

    static Paths held(const SelectionCommandInput* input) { return pathsOf(input->value().selections()); }

    EdgeFilter edgeFilter;
    SelectionCommandInput* anything = nullptr;
    SelectionCommandInput* edges = nullptr;
    int changes = 0;
    std::function<void(CommandInputEvent&)> onEvent;
};

TEST_F(SelectionCommands, SelectPicksForTheEnabledInputAndRunsPendingTasks)
{
    Paths seenByTask;
    // Queued before any line has run. That it sees Body1/Face1 shows that it was executed after
    // the first pick had reached the input.
    Ks::Application::get()->pendingTasks().add([&] { seenByTask = held(anything); });

    // Edge2 is selected twice and stays held, so Select does not toggle as a click does. Face2 is
    // stopped by the filter, Edge1 is taken out again, and unselecting Edge3, which was not held,
    // does nothing.
    replay(R"(Commands.Select "Body1/Face1" 1,2,3
              Commands.EnableSelectionInput "Sharp edges"
              Commands.Select Body1/Edge1
              Commands.Select Body1/Edge2
              Commands.Select Body1/Edge2
              Commands.Select Body1/Face2
              Commands.Select Body1/Edge1 /UnSelect
              Commands.Select Body1/Edge3 /UnSelect)");

    EXPECT_THAT(seenByTask, ElementsAre("Body1/Face1"));
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge2"));
    ASSERT_THAT(held(anything), ElementsAre("Body1/Face1"));
    EXPECT_EQ(getHitPointString(*Ks::interfaceCast<Ks::LogicalSelection>(anything->value().selections()[0])), L"1,2,3");
}

TEST_F(SelectionCommands, StopWithoutTouchingTheirInputWhenAListenerEndsTheCommandMeanwhile)
{
    // Each line is paired with a test for the event at which the listener ends the command: the
    // change of value, or the question about what a word stands for. The last line names only a
    // face, which the filter would refuse.
    const struct {
        const char* line;
        bool (*ends)(CommandInputEvent&);
    } cases[] = {
        {"Select Body1/Edge1", [](CommandInputEvent& e) { return !!CommandInputValueChangeEvent::changedInput(&e); }},
        {"SetSelections \"Sharp edges\" Body1/Edge3 0,0,0 Body1/Edge1 0,0,0",
         [](CommandInputEvent& e) { return !!CommandInputValueChangeEvent::changedInput(&e); }},
        {"SetSelections \"Sharp edges\" @rim 0,0,0 Body1/Edge1 0,0,0",
         [](CommandInputEvent& e) { return Ks::isA<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&e); }},
        {"SetSelections \"Sharp edges\" Body1/Face1 0,0,0",
         [](CommandInputEvent& e) { return Ks::isA<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&e); }},
    };
    for (const auto& [line, ends] : cases) {
        start();
        replay("Commands.EnableSelectionInput \"Sharp edges\"");
        bool ended = false;
        onEvent = [&, ends = ends](CommandInputEvent& event) {
            if (!ended && ends(event)) {
                // Set before the command is ended, so that events sent while it ends do not end it
                // a second time.
                ended = true;
                endCommand();
            }
        };
        const Ks::TextCommandResult result = run(std::string("Commands.") + line);
        // The hook refers to locals of this round and must be dropped before they go out of scope.
        onEvent = {};
        EXPECT_EQ(result.code, 0) << line << ": " << Ks::ToHString(result.message);
        EXPECT_TRUE(ended) << line;
        EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr) << line;
    }
}

/// Hears what enters and leaves the session's selection.
struct SelectionListener final : SelectionEventSite {
    void selectionSelected(SelectionEvent*) override { heard(); }
    void selectionUnselected(SelectionEvent*) override { heard(); }

    void heard()
    {
        // Runs a copy, since the hook may replace or clear `always` while it is being called.
        if (const auto hearing = always)
            hearing();
        // Empties `act` before running it, so that it acts once even if it causes further
        // selection events. An empty `act` afterwards also tells the test that an event was heard.
        if (act)
            std::exchange(act, {})();
    }

    std::function<void()> act;
    std::function<void()> always; ///< at every event
};

// Every line is run against both ways of losing the inputs. Face1 is selected beforehand, so that
// even a line which only enables the other input or empties the list causes a selection event.
TEST_F(SelectionCommands, StopWithoutTouchingTheirInputWhenASelectionListenerTakesItAway)
{
    const char* lines[] = {
        "EnableSelectionInput \"Sharp edges\"",
        "SetSelections \"Sharp edges\" Body1/Edge3 0,0,0",
        "SetSelections Anything Body1/Edge3 0,0,0",
        "SetSelections Anything",
        "Select Body1/Edge3",
        "Select Body1/Face1 /UnSelect",
    };
    const struct {
        const char* name;
        std::function<void()> takeAway;
    } listeners[] = {
        {"ends the command", [&] { endCommand(); }},
        {"destroys the set",
         [&] { InteractiveCommandBaseUtil::activeInteractiveCommand()->commandInputSet()->destroy(); }},
    };
    for (const auto& [name, takeAway] : listeners) {
        for (const char* line : lines) {
            SCOPED_TRACE(testing::Message() << "a listener that " << name << ": " << line);
            start();
            replay("Commands.Select Body1/Face1");
            SelectionListener listener;
            SelectionEventSource::get()->subscribe(&listener);
            // Armed only after the setup, whose own selection of Face1 would otherwise use it up.
            listener.act = takeAway;
            const Ks::TextCommandResult result = run(std::string("Commands.") + line);
            EXPECT_EQ(result.code, 0) << Ks::ToHString(result.message);
            EXPECT_FALSE(listener.act) << "nothing was selected or unselected";
        }
    }
}

TEST_F(SelectionCommands, StopWithoutTouchingTheirInputWhenTheCommandThatIsAskedAboutAPickEndsItself)
{
    for (const char* line : {"Select Body1/Edge3", "SetSelections \"Sharp edges\" Body1/Edge3 0,0,0"}) {
        SCOPED_TRACE(line);
        start();
        replay("Commands.EnableSelectionInput \"Sharp edges\"");
        // With this on, the command is asked whether it permits a pick. That question is the
        // moment at which it ends itself.
        edges->needCommandLevelFiltering(true);
        int asked = 0;
        onEvent = [&](CommandInputEvent& event) {
            // Only the first question ends the command, but all are counted, so the check for 1
            // below also shows that nobody was asked again about a command that had gone.
            if (Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event) && ++asked == 1)
                endCommand();
        };
        EXPECT_EQ(run(std::string("Commands.") + line).code, 0);
        onEvent = {};
        EXPECT_EQ(asked, 1);
        EXPECT_THAT(selections().selectionSet()->selections(), IsEmpty());
    }
}

/// A selection input of another module, which takes no picks and tells whoever asks when it is disabled.
class DisableWatchingInput final : public SelectionCommandInput {
public:
    static DisableWatchingInput* make(CommandInputSet* set, Info* info)
    {
        return created(new DisableWatchingInput(set, info));
    }

    // Called without a check, and an empty std::function throws when called, so it has to be set
    // before the input is disabled.
    std::function<void()> whenDisabled;

private:
    DisableWatchingInput(CommandInputSet* set, Info* info)
        : SelectionCommandInput(set, 3, info, /*needCommandLevelFiltering=*/false)
    {}

    void onEnabled() override {}
    void onDisabled() override { whenDisabled(); }
};

// SetSelections disables the other inputs in favour of Target. Watching destroys the set when its
// turn comes, while Last still stands behind it, so a walk that simply went on would step onto a
// destroyed input.
TEST_F(SelectionCommands, SetSelectionsStopsWhenAnInputThatItDisablesDestroysTheSet)
{
    DisableWatchingInput* watching = nullptr;
    startCommand({.createInputs = [&](CommandInputSet& set) {
        SelectionCommandInput::make(&set, 1, info(L"Target"), /*needCommandLevelFiltering=*/false);
        watching = DisableWatchingInput::make(&set, info(L"Watching"));
        watching->whenDisabled = [&set] { set.destroy(); };
        SelectionCommandInput::make(&set, 2, info(L"Last"), /*needCommandLevelFiltering=*/false);
    }});
    // It has to be enabled first, or there would be nothing for the line to disable.
    watching->enable();

    EXPECT_EQ(run("Commands.SetSelections Target").code, 0);
    // The command itself is still running; only its set of inputs is empty.
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand()->commandInputSet()->size(), 0u);
}

/// A panel of another module, which runs its code whenever it is asked for the inputs within it, and lists none.
class ListingPanel final : public CommandInput<double> {
public:
    static ListingPanel* make(CommandInputSet* set, Info* info) { return created(new ListingPanel(set, info)); }

    // Adds nothing to the list. Being asked is the event of interest, as it happens in the middle
    // of a lookup.
    void childCommandInputs(std::vector<CommandInputBase*>& /*list*/, bool /*visibleOnly*/) override
    {
        if (whenListed)
            whenListed();
    }

    std::function<void()> whenListed;

private:
    ListingPanel(CommandInputSet* set, Info* info) : CommandInput(set, 4, info) {}
};

// Finds out by trying how often a line looks its input up. Round n takes the input away at the nth
// listing, and the first round that gets fewer listings than that ends the loop. A line that lists
// three times is thus disturbed in three rounds, and the fourth ends it.
TEST_F(SelectionCommands, ALineWhoseLookupAPanelTakesTheInputAwayFromAnswersWithoutTouchingIt)
{
    // Each line looks its input up, and looks again whether it is there, through the panel listed before it.
    const char* lines[] = {"EnableSelectionInput Target", "SetSelections Target Body1/Edge3 0,0,0 Body1/Edge1 0,0,0",
                           "SetSelections Target"};
    for (const TakingAway& way : {kWaysOfTakingAnInputAway[0], kWaysOfTakingAnInputAway[1]}) {
        for (const char* line : lines) {
            for (int listing = 1;; ++listing) {
                SCOPED_TRACE(testing::Message() << line << ", where listing " << listing << " " << way.name);
                ListingPanel* panel = nullptr;
                SelectionCommandInput* target = nullptr;
                // The panel is made before the target, so a search through the set asks it first.
                startCommand({.createInputs = [&](CommandInputSet& set) {
                    panel = ListingPanel::make(&set, info(L"Panel"));
                    target = SelectionCommandInput::make(&set, 1, info(L"Target"),
                                                         /*needCommandLevelFiltering=*/false);
                }});
                int listed = 0;
                panel->whenListed = [&, &way = way] {
                    if (++listed == listing)
                        way.takeAway(*target);
                };

                const std::string answer = std::to_string(run(std::string("Commands.") + line).code);

                if (listed < listing) {
                    // If even the first round ends here, the panel was not listed at all and the
                    // line has not been tested.
                    EXPECT_GT(listing, 1) << "the panel was never asked";
                    break;
                }
                // Taken away before the line found it, the input is not there to be found; after, the line was
                // carried out as far as the input lasted.
                EXPECT_EQ(answer, listing == 1 ? "1" : "0");
                // Holds for both ways used here: either no command is left or its set is empty.
                EXPECT_TRUE(!InteractiveCommandBaseUtil::activeInteractiveCommand() ||
                            InteractiveCommandBaseUtil::activeInteractiveCommand()->commandInputSet()->size() == 0);
            }
        }
    }
}

TEST_F(SelectionCommands, SetSelectionsMakesTheInputHoldTheListInOneChange)
{
    // The face is refused by the filter, and Edge9, which closes the line without a point, is not
    // taken either. The two accepted edges keep the order of the list.
    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge3 0,0,0 Body1/Face1 0,0,0 Body1/Edge1 0,0,0 Body1/Edge9");
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge3", "Body1/Edge1"));
    EXPECT_FALSE(anything->enabled());

    // Names the same two edges in another order. That is no change, so the counter stays at 1 from
    // the line before.
    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge1 0,0,0 Body1/Edge3 0,0,0");
    EXPECT_EQ(changes, 1);

    replay("Commands.SetSelections \"Sharp edges\" @rim 0,0,0 Body1/Edge1 0,0,0");
    // Edge1 was held already and comes first although it is listed second; the rim follows and
    // Edge3 is dropped. All of that counts as a single change.
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1", "Body2/Edge1"));
    EXPECT_EQ(changes, 2);

    replay("Commands.SetSelections \"Sharp edges\"");
    EXPECT_THAT(held(edges), IsEmpty());
}

TEST_F(SelectionCommands, ReplayWhatAnInputRecords)
{
    const std::string transcript = record([&] {
        // Clicking Body1/Face2 a second time takes it out again, so the recording contains a
        // removal, and two picks are left.
        for (const char* path : {"Body1/Face2", "Sketch1/Curve1", "Body2", "Body1/Face2"})
            click(path);
        edges->enable();
        click("Body1/Edge4");
    });

    // A new design and a new command, so that what is held afterwards can only come from the
    // transcript.
    open(Ks::Comp::makeBuiltInDesign());
    start();
    replay(transcript);

    EXPECT_THAT(held(anything), ElementsAre("Sketch1/Curve1", "Body2"));
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge4"));
}

TEST_F(SelectionCommands, AFaultyLineFailsBeforeAnyPickReachesTheInput)
{
    // Starts with a sound pick, Edge2, so that the fault comes second. If picks were taken one by
    // one, Edge2 would already be held when the line fails.
    const std::string set = "Commands.SetSelections \"Sharp edges\" Body1/Edge2 0,0,0 ";
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"Commands.Select Body1/Edge999", L"Invalid object path."},
        {"Commands.Select", L"Invalid object path."},
        {"Commands.Select Body1/Edge2 1,2", L"Parameter value is not qualified."},
        {set + "Body9 0,0,0", L"Failed to construct the object path."},
        {set + "@nothing 0,0,0", L"Failed to create the selection."},
        {set + "Body1/Edge3 here", L"Parameter value is not qualified."},
        {"Commands.SetSelections Faces", L"Target label 'Faces' does not match"},
        {"Commands.EnableSelectionInput Faces", L"Target label 'Faces' does not match"},
    };
    // Gives the input something to lose: a line that cleared it before finding its fault would
    // show in the check after the loop.
    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge1 0,0,0");

    for (const auto& [line, message] : cases) {
        const Ks::TextCommandResult result = run(line);
        EXPECT_EQ(result.code, 1) << line;
        EXPECT_THAT(result.message, testing::StartsWith(message)) << line;
    }
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1"));
    // The one question is about Edge1 above. None of the lines that failed got as far as the
    // filter, not even with their sound picks.
    EXPECT_EQ(edgeFilter.picks, 1);

    close();
    EXPECT_EQ(run("Commands.Select Body1").message, L"No active asset to work on, forgot to open a document?");
}

TEST_F(SelectionCommands, SetSelectionsWarnsOnlyWhenTheFilterLeftItNothingToDo)
{
    const std::string face = "Commands.SetSelections \"Sharp edges\" Body1/Face1 0,0,0\n";
    // The face is refused, but the line still removes Edge1, so it had an effect and no warning is
    // due. Run again on the empty input, the same line changes nothing and warns.
    replay("Commands.SetSelections \"Sharp edges\"\nCommands.Select Body1/Edge1\n" + face);
    EXPECT_THAT(held(edges), IsEmpty());
    EXPECT_THAT(session().alerts().standing(), IsEmpty());

    replay(face);
    ASSERT_EQ(session().alerts().standing().size(), 1u);
    EXPECT_EQ(session().alerts().standing()[0].message(),
              LR"(The "Face" selection has been filtered out. The "Fillet" command filter does not accept it.)");
}

TEST_F(SelectionCommands, WithoutAnEffectiveFilterOnlySetSelectionsSelects)
{
    // While the selection state is suspended, Select takes nothing, yet SetSelections goes on and
    // still applies the input's own filter: Face1 is dropped and Edge1 kept.
    selections().selectionState()->suspend(true);

    replay("Commands.SetSelections \"Sharp edges\" Body1/Face1 0,0,0 Body1/Edge1 0,0,0\nCommands.Select Body1/Edge2");

    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1"));
}

TEST_F(SelectionCommands, SetSelectionsFiltersItsWholeListInOneContext)
{
    std::vector<std::pair<std::string, bool>> seen;
    // Notes whether the context already bears a mark and then marks it. The first pick must find
    // it clean; the second finds the mark only if it is shown the same context.
    edgeFilter.whenAsked = [&](const Ks::StrongRef<Ks::Selection>& pick, Ks::SelectionFilterContext& context) {
        seen.emplace_back(pathOf(pick), context.selectionsProcessed());
        context.selectionsProcessed(true);
    };

    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge3 0,0,0 Body1/Edge1 0,0,0");

    ASSERT_THAT(held(edges), ElementsAre("Body1/Edge3", "Body1/Edge1"));
    // A pick may be put to the filter more than once, so this looks up the first time that Edge1
    // was seen.
    const auto second = std::ranges::find(seen, "Body1/Edge1", &std::pair<std::string, bool>::first);
    ASSERT_NE(second, seen.end());
    EXPECT_FALSE(seen.front().second);
    EXPECT_TRUE(second->second) << "the second pick was filtered in a context of its own";
}

/// A selection input of another module, which reports when it is enabled or disabled, and may take no picks.
class HookedSelectionInput final : public SelectionCommandInput {
public:
    static HookedSelectionInput* make(CommandInputSet* set, unsigned char id, Info* info, bool takesPicks)
    {
        return created(new HookedSelectionInput(set, id, info, takesPicks));
    }

    std::function<void()> whenEnabled, whenDisabled;
    /// Whenever the value is stored, validated or reacted to.
    std::function<void()> whenValueHeard;

private:
    HookedSelectionInput(CommandInputSet* set, unsigned char id, Info* info, bool takesPicks)
        : SelectionCommandInput(set, id, info, /*needCommandLevelFiltering=*/false), m_takesPicks(takesPicks)
    {}

    void onEnabled() override
    {
        // The watch is taken before the call to the base class, during which a listener may
        // destroy this input. The hook is handed on by reference and not read until hear() has
        // seen that the input is still there. The other overrides do the same.
        const Ks::Lifetime::Watch life = watch();
        // An input that takes no picks skips the base class here and on disabling, so it can be
        // enabled alongside one that does.
        if (m_takesPicks)
            SelectionCommandInput::onEnabled();
        hear(life, whenEnabled);
    }

    void onDisabled() override
    {
        const Ks::Lifetime::Watch life = watch();
        if (m_takesPicks)
            SelectionCommandInput::onDisabled();
        hear(life, whenDisabled);
    }

    void onValueStored(Ks::SelectionSet& selections) override
    {
        const Ks::Lifetime::Watch life = watch();
        SelectionCommandInput::onValueStored(selections);
        hear(life, whenValueHeard);
    }

    void onValidate() override
    {
        const Ks::Lifetime::Watch life = watch();
        SelectionCommandInput::onValidate();
        hear(life, whenValueHeard);
    }

    void onChanged() override
    {
        const Ks::Lifetime::Watch life = watch();
        SelectionCommandInput::onChanged();
        hear(life, whenValueHeard);
    }

    /// Whoever hears of the change may have destroyed this input, and may destroy it, with the hook.
    static void hear(const Ks::Lifetime::Watch& life, const std::function<void()>& hook)
    {
        if (life.expired() || !hook)
            return;
        // The copy keeps the function alive while it runs, even if it destroys the input that owns
        // the original.
        const std::function<void()> heard = hook;
        heard();
    }

    bool m_takesPicks;
};

/// A command with two selection inputs that take picks, `Target` and `Other`, and a third of another module that takes
/// none. Each call-out that the selection commands reach on their way can be made to act once.
class SelectionCallOuts : public SessionTest {
protected:
    SelectionCallOuts() { SelectionEventSource::get()->subscribe(&selectionListener); }

    /// "CODE: MESSAGE" for a line of the area "Commands".
    static std::string answer(const std::string& line)
    {
        const Ks::TextCommandResult result = run("Commands." + line);
        return std::to_string(result.code) + ": " + Ks::ToHString(result.message);
    }

    /// `Target` takes the picks and holds Body1/Edge2, unless `targetTakesPicks` is false: `Other` does then, and
    /// `Target` holds nothing. `Third` is enabled.
    void start(bool targetTakesPicks)
    {
        // What was selected before a command is offered to its first input.
        endCommand();
        // Without this, a selection left from the last round would be offered to `Other`, the
        // first input, and each round would start from a different state.
        selections().selectionSet()->clear();
        startCommand({.createInputs =
                          [this](CommandInputSet& set) {
                              other = HookedSelectionInput::make(&set, 1, info(L"Other"), /*takesPicks=*/true);
                              target = HookedSelectionInput::make(&set, 2, info(L"Target"), /*takesPicks=*/true);
                              target->requiredFilter()->add(&edgeFilter, /*onResult=*/false);
                              third = HookedSelectionInput::make(&set, 3, info(L"Third"), /*takesPicks=*/false);
                          },
                      .hear =
                          [this](CommandInputEvent& event) {
                              auto* query =
                                  Ks::interfaceCast<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&event);
                              if (query && query->text() == L"@rim")
                                  query->handle(selectionOf("Body2/Edge1"));
                              if (onEvent)
                                  onEvent(event);
                          }});
        if (targetTakesPicks)
            replay("Commands.EnableSelectionInput Target\nCommands.SetSelections Target Body1/Edge2 0,0,0");
        // Comes last, because SetSelections disables the other inputs and would undo it.
        third->enable();
    }

    /// What the inputs hold, and the session.
    std::string outcome()
    {
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        // Once the command or its set is gone, the three pointers lead nowhere, so only the
        // session's selection is read.
        if (!command || command->commandInputSet()->size() == 0)
            return "no inputs; selected " + testing::PrintToString(pathsOf(selections().selectionSet()->selections()));
        std::string text;
        for (const SelectionCommandInput* input : {other, target, third})
            text += Ks::ToHString(input->key()) + (input->enabled() ? " (enabled) " : " ") +
                    testing::PrintToString(held(input)) + "; ";
        return text + "selected " + testing::PrintToString(pathsOf(selections().selectionSet()->selections()));
    }

    static Paths held(const SelectionCommandInput* input) { return pathsOf(input->value().selections()); }

    /// Leaves every call-out as it was.
    void disarm()
    {
        onEvent = {};
        edgeFilter.whenAsked = {};
        selectionListener.act = selectionListener.always = {};
        session().alerts().presenters().remove(this);
        Ks::Application::get()->pendingTasks().executeAll();
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        // The hooks of the inputs can only be cleared while the inputs exist; otherwise they went
        // with them.
        if (!command || command->commandInputSet()->size() == 0)
            return;
        for (HookedSelectionInput* input : {other, target, third}) {
            input->whenEnabled = input->whenDisabled = {};
            input->whenValueHeard = {};
        }
    }

    /// Whichever input takes the picks holds what the session selects; none holding, the session selects nothing.
    void expectTheSelectionToBeThatOfTheInputTakingPicks()
    {
        // `Third` is left out on purpose: it can be enabled at the same time, but it takes no
        // picks.
        const SelectionCommandInput* taking = other->enabled() ? other : target->enabled() ? target : nullptr;
        EXPECT_EQ(pathsOf(selections().selectionSet()->selections()), taking ? held(taking) : Paths());
    }

    EdgeFilter edgeFilter;
    HookedSelectionInput* other = nullptr;
    HookedSelectionInput* target = nullptr;
    HookedSelectionInput* third = nullptr;
    std::function<void(CommandInputEvent&)> onEvent;
    SelectionListener selectionListener;
};

// Crosses call-outs with ways of interfering and with lines known to reach that call-out. If the
// target is lost, nothing may change from that moment on. If it lives on, a Select must end as a
// click would, and a SetSelections must leave the session and the inputs in agreement.
TEST_F(SelectionCallOuts, MayEndTheCommandDestroyTheSetOrEnableAndDisableInputsAndTheCommandsCarryOn)
{
    using Arm = std::function<void(std::function<void()>)>;
    const auto onEventThat = [this](bool (*is)(CommandInputEvent&)) -> Arm {
        // Captures by value, as the returned function is kept in the table and used long after
        // onEventThat() has returned.
        return [this, is](std::function<void()> act) {
            onEvent = [is, act](CommandInputEvent& event) {
                if (is(event))
                    act();
            };
        };
    };
    const char* anyPick[] = {"Select Body1/Edge3", "Select Body1/Edge2 /UnSelect",
                             "SetSelections Target Body1/Edge3 0,0,0 Body1/Edge1 0,0,0",
                             "SetSelections Target Body1/Face1 0,0,0 Body1/Edge1 0,0,0"};
    // Each row names a call-out, lines that are sure to reach it, and how to hook into it. Rows
    // with targetTakesPicks false need a target that is not yet enabled, or one that holds
    // nothing, so that the refused face is all there is and raises the alert.
    const struct {
        const char* callOut;
        std::vector<const char*> lines;
        Arm arm;
        bool targetTakesPicks = true;
    } callOuts[] = {
        {"the value change",
         {"Select Body1/Edge3", "Select Body1/Edge2 /UnSelect", "SetSelections Target Body1/Edge3 0,0,0",
          "SetSelections Target", "SetSelections Target @rim 0,0,0 Body1/Edge1 0,0,0"},
         onEventThat([](CommandInputEvent& e) { return CommandInputValueChangeEvent::changedInput(&e) != nullptr; })},
        {"the delegate event",
         {"SetSelections Target @rim 0,0,0 Body1/Edge1 0,0,0", "SetSelections Target Body1/Face1 0,0,0"},
         onEventThat([](CommandInputEvent& e) {
             return Ks::isA<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&e);
         })},
        {"the required filter",
         {std::begin(anyPick), std::end(anyPick)},
         [this](std::function<void()> act) { edgeFilter.whenAsked = [act](const auto&, auto&) { act(); }; }},
        {"the command's permission query",
         {std::begin(anyPick), std::end(anyPick)},
         [this](std::function<void()> act) {
             target->needCommandLevelFiltering(true);
             onEvent = [act](CommandInputEvent& e) {
                 if (Ks::isA<SelectionInputQuerySelectPermittedEvent>(&e))
                     act();
             };
         }},
        {"the selection's events",
         {"Select Body1/Edge3", "Select Body1/Edge2 /UnSelect", "SetSelections Target Body1/Edge3 0,0,0",
          "SetSelections Target"},
         [this](std::function<void()> act) { selectionListener.act = act; }},
        {"the pending tasks",
         {"Select Body1/Edge3", "SetSelections Target Body1/Edge3 0,0,0", "SetSelections Target"},
         [](std::function<void()> act) { Ks::Application::get()->pendingTasks().add(act); }},
        {"the enabling of an input",
         {"EnableSelectionInput Target", "SetSelections Target Body1/Edge3 0,0,0"},
         [this](std::function<void()> act) { target->whenEnabled = act; },
         /*targetTakesPicks=*/false},
        {"the disabling of an input",
         {"EnableSelectionInput Target", "SetSelections Target Body1/Edge3 0,0,0"},
         [this](std::function<void()> act) { other->whenDisabled = third->whenDisabled = act; },
         /*targetTakesPicks=*/false},
        {"the alert's presenter",
         {"SetSelections Target Body1/Face1 0,0,0"},
         [this](std::function<void()> act) {
             session().alerts().presenters().add(this, [act](const Ks::Status&) { act(); });
         },
         /*targetTakesPicks=*/false},
    };
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.insert(ways.end(), std::begin(kWaysOfTouchingAnotherInput), std::end(kWaysOfTouchingAnotherInput));

    for (const auto& [callOut, lines, arm, targetTakesPicks] : callOuts) {
        for (const TakingAway& way : ways) {
            for (const std::string line : lines) {
                SCOPED_TRACE(testing::Message() << callOut << ", which " << way.name << ": " << line);
                const auto carryOut = [&](const std::function<void()>& gesture) {
                    start(targetTakesPicks);
                    std::optional<std::string> afterwards;
                    arm([&, &way = way] {
                        if (!afterwards) {
                            // Filled with an empty text before the input is touched. Taking it
                            // away may reach the same call-out again, and the guard must already
                            // be closed by then.
                            afterwards.emplace();
                            way.takeAway(*target);
                            afterwards = outcome();
                        }
                    });
                    gesture();
                    disarm();
                    // A failed ASSERT leaves only this lambda, not the test, which is why the loop
                    // asks HasFatalFailure() afterwards.
                    ASSERT_TRUE(afterwards) << "never reached";
                    if (!way.inputLivesOn) {
                        EXPECT_EQ(outcome(), *afterwards) << "the line went on after its input was taken away";
                    }
                };

                carryOut([&] { EXPECT_EQ(answer(line), "0: "); });
                if (!way.inputLivesOn || HasFatalFailure())
                    continue;
                if (line.starts_with("Select ") && !line.ends_with("/UnSelect")) {
                    // A replayed pick takes the road of a click, whatever the listeners do on the way.
                    const std::string replayed = outcome();
                    // "Select " has 7 characters. In "Select Body1/Edge3" no further blank is
                    // found, so the length becomes huge and substr stops at the end of the text,
                    // giving "Body1/Edge3".
                    const std::string path = line.substr(7, line.find(' ', 7) - 7);
                    carryOut([&] {
                        click(path);
                        // A text command runs the pending tasks itself, whereas after a click the
                        // test has to do so before the two outcomes can be compared.
                        Ks::Application::get()->pendingTasks().executeAll();
                    });
                    EXPECT_EQ(replayed, outcome());
                    continue;
                }
                expectTheSelectionToBeThatOfTheInputTakingPicks();
                if (line.starts_with("SetSelections ")) {
                    EXPECT_FALSE(third->enabled()) << "the other inputs were left enabled";
                }
            }
        }
    }
}

// Needs no table of call-outs. An undisturbed run of each line records everything it reaches, and
// then the line is repeated once for each of these and each way of interfering. This relies on the
// line reaching the same call-outs in the same order every time, at least up to the one that is
// disturbed.
TEST_F(SelectionCallOuts, EveryCallOutOfEveryLineMayEndTheCommandDestroyTheSetOrEnableAndDisableInputs)
{
    const std::pair<const char*, bool> lines[] = {
        {"Select Body1/Edge3", true},
        {"Select Body1/Edge2 /UnSelect", true},
        {"SetSelections Target Body1/Edge3 0,0,0 Body1/Edge1 0,0,0", true},
        {"SetSelections Target Body1/Face1 0,0,0 Body1/Edge1 0,0,0", true},
        {"SetSelections Target @rim 0,0,0 Body1/Edge1 0,0,0", true},
        {"SetSelections Target", true},
        {"SetSelections Target Body1/Face1 0,0,0", false},
        {"SetSelections Target Body1/Edge3 0,0,0", false},
        {"EnableSelectionInput Target", false},
    };
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.insert(ways.end(), std::begin(kWaysOfTouchingAnotherInput), std::end(kWaysOfTouchingAnotherInput));

    // Every call-out of the line reaches `reached`, with what it is.
    std::function<void(const std::string&)> reached;
    // Starting a command, arming and disarming set off the same hooks. Only what happens while
    // this is true counts as part of the line.
    bool inLine = false;
    const auto reach = [&](const std::string& what) {
        if (inLine)
            reached(what);
    };
    const auto armEveryCallOut = [&] {
        target->needCommandLevelFiltering(true);
        onEvent = [&](CommandInputEvent& event) { reach(event.getInterfaceId()->name()); };
        edgeFilter.whenAsked = [&](const auto&, auto&) { reach("the required filter"); };
        selectionListener.always = [&] { reach("a selection event"); };
        Ks::Application::get()->pendingTasks().add([&] { reach("a pending task"); });
        for (HookedSelectionInput* input : {other, target, third}) {
            // The key is copied when the hook is made, because the input may not exist any more
            // when the name is needed.
            input->whenEnabled = [&, key = input->key()] { reach("enabling " + Ks::ToHString(key)); };
            input->whenDisabled = [&, key = input->key()] { reach("disabling " + Ks::ToHString(key)); };
            input->whenValueHeard = [&, key = input->key()] { reach("a value hook of " + Ks::ToHString(key)); };
        }
        session().alerts().presenters().add(this, [&](const Ks::Status&) { reach("the alert's presenter"); });
    };
    const auto inTheLine = [&](const std::function<void()>& gesture) {
        armEveryCallOut();
        {
            // The flag falls back at the end of this block, before disarm() runs the remaining
            // tasks, so these are not counted.
            const Ks::ScopedValue hearing(inLine, true);
            gesture();
        }
        disarm();
    };

    for (const auto& [line, targetTakesPicks] : lines) {
        std::vector<std::string> callOuts;
        reached = [&](const std::string& what) { callOuts.push_back(what); };
        start(targetTakesPicks);
        inTheLine([&] { answer(line); });
        // A line that reached nothing would pass the loop below without a single check.
        ASSERT_FALSE(callOuts.empty()) << line;

        for (std::size_t at = 0; at < callOuts.size(); ++at) {
            for (const TakingAway& way : ways) {
                SCOPED_TRACE(testing::Message() << line << ": " << callOuts[at] << " " << way.name);
                const auto carryOut = [&, &way = way](const std::function<void()>& gesture) {
                    start(targetTakesPicks);
                    std::size_t reachedSoFar = 0;
                    std::optional<std::string> afterwards;
                    reached = [&](const std::string&) {
                        // The counter moves on before the input is touched, so call-outs set off
                        // by the interference have higher numbers and pass by. With `at` at 2,
                        // only the third call-out acts.
                        if (reachedSoFar++ == at) {
                            way.takeAway(*target);
                            afterwards = outcome();
                        }
                    };
                    inTheLine(gesture);
                    return afterwards;
                };
                const std::optional<std::string> afterwards = carryOut([&] { EXPECT_EQ(answer(line), "0: "); });
                // Empty if the repeated line did not get as far as the recorded call-out.
                ASSERT_TRUE(afterwards);
                if (!way.inputLivesOn) {
                    EXPECT_EQ(outcome(), *afterwards) << "the line went on after its input was taken away";
                    continue;
                }
                if (const std::string_view picked(line);
                    picked.starts_with("Select ") && !picked.ends_with("UnSelect")) {
                    // A replayed pick takes the road of a click, whatever the listeners do on the way.
                    const std::string replayed = outcome();
                    // The count applies to the click as well: its call-out with the same number is
                    // disturbed. The returned text is not needed, only the final outcome.
                    carryOut([&] {
                        click(std::string(picked.substr(7)));
                        Ks::Application::get()->pendingTasks().executeAll();
                    });
                    EXPECT_EQ(replayed, outcome());
                    continue;
                }
                expectTheSelectionToBeThatOfTheInputTakingPicks();
                if (std::string_view(line).starts_with("SetSelections ")) {
                    EXPECT_FALSE(third->enabled()) << "the other inputs were left enabled";
                }
            }
        }
    }
}

// Here the target survives: it is disabled, disabled and enabled again, or another input is
// touched, all from within the selection event that the list itself causes. The target must hold
// the new list in full all the same.
TEST_F(SelectionCallOuts, AnInputThatAListenerOfTheListsChangeDisablesOrSupplantsStillTakesTheList)
{
    const TakingAway ways[] = {kWaysOfTakingAnInputAway[2], kDisablingAndEnablingAgain, kWaysOfTouchingAnotherInput[0]};
    for (const TakingAway& way : ways) {
        for (const char* line : {"SetSelections Target Body1/Edge3 0,0,0", "SetSelections Target"}) {
            SCOPED_TRACE(testing::Message()
                         << "a listener of the selection's events that " << way.name << ": " << line);
            start(/*targetTakesPicks=*/true);
            // The line that ends with the label has no list and therefore empties the input.
            const bool empties = std::string_view(line).ends_with("Target");
            selectionListener.act = [&] { way.takeAway(*target); };

            EXPECT_EQ(answer(line), "0: ");

            EXPECT_FALSE(selectionListener.act) << "never reached";
            disarm();
            EXPECT_EQ(held(target), empties ? Paths() : Paths{"Body1/Edge3"});
            expectTheSelectionToBeThatOfTheInputTakingPicks();
            EXPECT_FALSE(third->enabled());
        }
    }
}

TEST_F(SelectionCallOuts, AnInputHasTakenTheListBeforeAListenerOfTheSelectionDisablesIt)
{
    // Nobody hears of the list before the input holds it, so one that disables the input leaves it nothing to finish.
    start(/*targetTakesPicks=*/true);
    // Stays unset if the listener does not run, and an unset optional is not equal to any list, so
    // the check below would fail.
    std::optional<Paths> heldWhenDisabled;
    selectionListener.act = [&] {
        heldWhenDisabled = held(target);
        kWaysOfTakingAnInputAway[2].takeAway(*target);
    };
    int changesWhileDisabled = 0;
    onEvent = [&](CommandInputEvent& event) {
        // Counts the changes that the target reports while it is disabled. There must be none, as
        // the list was complete before the listener stepped in.
        changesWhileDisabled += CommandInputValueChangeEvent::changedInput(&event) == target && !target->enabled();
    };

    EXPECT_EQ(answer("SetSelections Target Body1/Edge3 0,0,0"), "0: ");

    disarm();
    EXPECT_EQ(heldWhenDisabled, Paths{"Body1/Edge3"});
    EXPECT_EQ(changesWhileDisabled, 0);
    EXPECT_FALSE(target->enabled());
    EXPECT_EQ(held(target), Paths{"Body1/Edge3"});
}

/// Works on a zigzag of seven sketch curves.
class SetSelectionsOnChains : public ChainTest {
protected:
    SetSelectionsOnChains() { openSketch(zigzag(7)); }

    // Gives each curve the point 0,0,0. For {7, 1} the line is "Commands.SetSelections Chains
    // Sketch1/Curve7 0,0,0 Sketch1/Curve1 0,0,0".
    static void setSelections(const std::vector<int>& curves)
    {
        std::string line = "Commands.SetSelections Chains";
        for (const int number : curves)
            line += " Sketch1/Curve" + std::to_string(number) + " 0,0,0";
        replay(line);
    }
};

// The input holds 2 3 4 before each list. A list of {5} touches that chain at its end, yet the
// result is "5" and not "2 3 4 5", because the list replaces what was held and is not added to it.
TEST_F(SetSelectionsOnChains, TheListTakesThePlaceOfAChainThatItTouches)
{
    const struct {
        std::vector<int> list;
        const char* chains;
        bool severalChains = true;
    } cases[] = {
        {{5}, "5"},
        {{2}, "2"},
        {{3}, "3"},
        {{3, 3}, "3"},
        {{7, 1}, "7 | 1"},
        {{4, 2, 3, 7}, "2 3 4 | 7"},
        {{7}, "7", /*severalChains=*/false},
    };
    for (const auto& [list, chains, severalChains] : cases) {
        auto& input = startChainInput(Bits::ConnectedSketchCurves);
        // Without chain behaviour a click takes just the one curve. With it, any curve would grow
        // to the whole zigzag.
        input.needChainBehavior(false);
        input.needMultiChain(severalChains);
        for (const int number : {2, 3, 4})
            selections().click(curve(number));

        setSelections(list);

        EXPECT_EQ(held(), chains);
    }
}

TEST_F(SetSelectionsOnChains, AListIsOneChangeWhoseOutcomeDoesNotHangOnTouchingAHeldChain)
{
    // In {2, 3, 4, 5} the held chain is named again and stays as it is, while Curve5 becomes a
    // chain of its own although it meets Curve4. The result has the same form as with Curve7,
    // which does not touch. {4, 3, 2} names what is held already and makes no change.
    const struct {
        std::vector<int> list;
        const char* chains;
        int changes = 1;
    } cases[] = {
        {{5}, "5"},        {{2, 3, 4, 5}, "2 3 4 | 5"},         {{2, 3, 4, 7}, "2 3 4 | 7"},
        {{1, 2}, "1 | 2"}, {{4, 3, 2}, "2 3 4", /*changes=*/0},
    };
    for (const auto& [list, chains, changes] : cases) {
        int changesHeard = 0;
        int chainEventsHeard = 0;
        auto& input = startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
            changesHeard += CommandInputValueChangeEvent::changedInput(&event) != nullptr;
            chainEventsHeard += Ks::isA<Components::ChainSlectionModifiedEvent>(&event);
        });
        input.needChainBehavior(false);
        for (const int number : {2, 3, 4})
            selections().click(curve(number));
        // The clicks above were changes too, so counting starts again just before the list.
        changesHeard = 0;
        chainEventsHeard = 0;

        setSelections(list);

        EXPECT_EQ(held(), chains) << testing::PrintToString(list);
        EXPECT_EQ(changesHeard, changes) << testing::PrintToString(list);
        EXPECT_EQ(chainEventsHeard, 0) << testing::PrintToString(list);
    }
}

TEST_F(SetSelectionsOnChains, StopWithoutTouchingTheInputWhenAListenerOfItsChangesTakesItAway)
{
    const char* lines[] = {
        "Select Sketch1/Curve2",
        "Select Sketch1/Curve3 /UnSelect",
        "SetSelections Chains Sketch1/Curve2 0,0,0",
        "SetSelections Chains",
    };
    bool armed = false;
    int changes = 0;
    const TakingAway* way = nullptr;
    // Hides the fixture's own run(), which is therefore called by its full name inside.
    const auto run = [&](const char* line) {
        changes = 0;
        auto& input = startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
            CommandInputBase* changed = CommandInputValueChangeEvent::changedInput(&event);
            // Changes are counted only while the line runs, also when no way is set. The input is
            // taken away at the first, so a count of 1 afterwards shows that no second change
            // followed.
            if (armed && changed && ++changes == 1 && way)
                way->takeAway(*changed);
        });
        input.needChainBehavior(false);
        selections().click(curve(3));
        armed = true;
        EXPECT_EQ(SessionTest::run(std::string("Commands.") + line).code, 0);
        armed = false;
    };
    for (const char* line : lines) {
        // The first run is left undisturbed. Its outcome is the measure for those ways that let
        // the input live on.
        way = nullptr;
        run(line);
        const std::string undisturbed = held();

        for (const TakingAway& taking : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(testing::Message() << "a listener that " << taking.name << ": " << line);
            way = &taking;
            run(line);
            EXPECT_EQ(changes, 1);
            if (taking.inputLivesOn) {
                EXPECT_EQ(held(), undisturbed);
            }
        }
    }
}

TEST_F(SetSelectionsOnChains, AListThatAListenerCutsShortByDisablingTheInputLeavesItPickingAsBefore)
{
    bool armed = false;
    auto& input = startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
        if (armed && Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event)) {
            // Disarmed before the input is disabled, so that this happens for the first pick only.
            armed = false;
            event.commandInput()->disable();
        }
    });
    input.needChainBehavior(false);
    selections().click(curve(3));
    input.needCommandLevelFiltering(true);
    armed = true;

    EXPECT_EQ(run("Commands.SetSelections Chains Sketch1/Curve6 0,0,0 Sketch1/Curve7 0,0,0").code, 0);
    // The input was disabled while its picks were still being judged, so the list is given up as a
    // whole and Curve3 stays. A later click then extends the chain as if the line had not been
    // run.
    EXPECT_EQ(held(), "3");

    input.enable();
    selections().click(curve(4));
    EXPECT_EQ(held(), "3 4");
}

// In contrast to the test before, the input is disabled when the selection already changes, and by
// then the list has to be taken.
TEST_F(SetSelectionsOnChains, AChainInputThatAListenerOfTheListsChangeDisablesStillTakesTheList)
{
    for (const TakingAway& way : {kWaysOfTakingAnInputAway[2], kDisablingAndEnablingAgain}) {
        SCOPED_TRACE(way.name);
        auto& input = startChainInput(Bits::ConnectedSketchCurves);
        input.needChainBehavior(false);
        selections().click(curve(3));
        SelectionListener listener;
        SelectionEventSource::get()->subscribe(&listener);
        listener.act = [&] { way.takeAway(input); };

        EXPECT_EQ(run("Commands.SetSelections Chains Sketch1/Curve6 0,0,0").code, 0);

        EXPECT_FALSE(listener.act) << "never reached";
        EXPECT_EQ(held(), "6");
        // Only an input that was enabled again has to agree with the session's selection.
        if (input.enabled()) {
            EXPECT_EQ(pathsOf(selections().selectionSet()->selections()), pathsOf(input.value().selections()));
        }
    }
}

TEST_F(SetSelectionsOnChains, AGrownPickTakesThePlaceOfTheHeldChainThatItOverlaps)
{
    auto& input = startChainInput(Bits::ConnectedSketchCurves);
    input.needChainBehavior(false);
    for (const int number : {2, 3, 4})
        selections().click(curve(number));
    // Switched on after the clicks, so the held chain is just 2 3 4 while each listed curve grows
    // to all seven. Everything ends as one chain, without a remnant of the old one.
    input.needChainBehavior(true);

    setSelections({2, 3, 4, 6});

    EXPECT_EQ(held(), "1 2 3 4 5 6 7");
}

TEST_F(SetSelectionsOnChains, ALoopIsHeldOnceAndNamingItAgainIsNoChange)
{
    openSketch(regularPolygon(4), /*closed=*/true);
    int changes = 0;
    startChainInput(Bits::ConnectedSketchCurves, [&](CommandInputEvent& event) {
        changes += CommandInputValueChangeEvent::changedInput(&event) != nullptr;
    });

    // Each of the three curves grows to the same loop, which is held once. The pattern leaves open
    // at which curve it starts.
    setSelections({1, 2, 3});
    EXPECT_THAT(held(), testing::MatchesRegex("([1-4] ){4}closed"));
    setSelections({3});
    EXPECT_EQ(changes, 1);
    // Ends the command while the counter that its listener writes to still exists.
    endCommand();
}

TEST_F(SetSelectionsOnChains, MembersThatTheInputAddsItselfStayAndRaiseNoWarning)
{
    const auto& input = startChainInput(Bits::ConnectedSketchCurves, /*hear=*/{}, /*selectWholeChain=*/false);

    // One curve is named each time, but the input holds all seven. Naming another member of the
    // same chain must neither shrink it nor be taken for a list that had no effect.
    for (const int number : {4, 1}) {
        setSelections({number});
        EXPECT_EQ(input.value().size(), 7u) << number;
    }
    EXPECT_THAT(session().alerts().standing(), IsEmpty());
}

} // namespace
} // namespace Kv::Test

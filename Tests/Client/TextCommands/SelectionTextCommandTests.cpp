#include "Platform/Core/Application.h"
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
    Ks::StrongRef<Ks::Selection> onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                   Ks::SelectionFilterContext&) override
    {
        ++picks;
        return selection->typeName() == L"Edge" ? selection : nullptr;
    }

    int picks = 0;
};

class SelectionCommands : public SessionTest {
protected:
    SelectionCommands() { start(); }
    ~SelectionCommands() override { close(); }

    void start()
    {
        const auto createInputs = [this](CommandInputSet& set) {
            anything = SelectionCommandInput::make(&set, 1, info(L"Anything"), /*needCommandLevelFiltering=*/false);
            edges = SelectionCommandInput::make(&set, 2, info(L"Sharp edges"), /*needCommandLevelFiltering=*/false);
            edges->requiredFilter()->add(&edgeFilter, /*onResult=*/false);
        };
        const auto hear = [this](CommandInputEvent& event) {
            changes += CommandInputValueChangeEvent::changedInput(&event) != nullptr;
            auto* query = Ks::interfaceCast<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&event);
            if (query && query->text().starts_with(L'@'))
                query->handle(query->text() == L"@rim" ? selectionOf("Body2/Edge1") : nullptr);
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
    Ks::Application::get()->pendingTasks().add([&] { seenByTask = held(anything); });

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
                ended = true;
                endCommand();
            }
        };
        const Ks::TextCommandResult result = run(std::string("Commands.") + line);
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
        if (act)
            std::exchange(act, {})();
    }

    std::function<void()> act;
};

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
        edges->needCommandLevelFiltering(true);
        int asked = 0;
        onEvent = [&](CommandInputEvent& event) {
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

    std::function<void()> whenDisabled;

private:
    DisableWatchingInput(CommandInputSet* set, Info* info)
        : SelectionCommandInput(set, 3, info, /*needCommandLevelFiltering=*/false)
    {}

    void onEnabled() override {}
    void onDisabled() override { whenDisabled(); }
};

TEST_F(SelectionCommands, SetSelectionsStopsWhenAnInputThatItDisablesDestroysTheSet)
{
    DisableWatchingInput* watching = nullptr;
    startCommand({.createInputs = [&](CommandInputSet& set) {
        SelectionCommandInput::make(&set, 1, info(L"Target"), /*needCommandLevelFiltering=*/false);
        watching = DisableWatchingInput::make(&set, info(L"Watching"));
        watching->whenDisabled = [&set] { set.destroy(); };
        SelectionCommandInput::make(&set, 2, info(L"Last"), /*needCommandLevelFiltering=*/false);
    }});
    watching->enable();

    EXPECT_EQ(run("Commands.SetSelections Target").code, 0);
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand()->commandInputSet()->size(), 0u);
}

TEST_F(SelectionCommands, SetSelectionsMakesTheInputHoldTheListInOneChange)
{
    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge3 0,0,0 Body1/Face1 0,0,0 Body1/Edge1 0,0,0 Body1/Edge9");
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge3", "Body1/Edge1"));
    EXPECT_FALSE(anything->enabled());

    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge1 0,0,0 Body1/Edge3 0,0,0");
    EXPECT_EQ(changes, 1);

    replay("Commands.SetSelections \"Sharp edges\" @rim 0,0,0 Body1/Edge1 0,0,0");
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1", "Body2/Edge1"));
    EXPECT_EQ(changes, 2);

    replay("Commands.SetSelections \"Sharp edges\"");
    EXPECT_THAT(held(edges), IsEmpty());
}

TEST_F(SelectionCommands, ReplayWhatAnInputRecords)
{
    const std::string transcript = record([&] {
        for (const char* path : {"Body1/Face2", "Sketch1/Curve1", "Body2", "Body1/Face2"})
            click(path);
        edges->enable();
        click("Body1/Edge4");
    });

    open(Ks::Comp::makeBuiltInDesign());
    start();
    replay(transcript);

    EXPECT_THAT(held(anything), ElementsAre("Sketch1/Curve1", "Body2"));
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge4"));
}

TEST_F(SelectionCommands, AFaultyLineFailsBeforeAnyPickReachesTheInput)
{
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
    replay("Commands.SetSelections \"Sharp edges\" Body1/Edge1 0,0,0");

    for (const auto& [line, message] : cases) {
        const Ks::TextCommandResult result = run(line);
        EXPECT_EQ(result.code, 1) << line;
        EXPECT_THAT(result.message, testing::StartsWith(message)) << line;
    }
    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1"));
    EXPECT_EQ(edgeFilter.picks, 1);

    close();
    EXPECT_EQ(run("Commands.Select Body1").message, L"No active asset to work on, forgot to open a document?");
}

TEST_F(SelectionCommands, SetSelectionsWarnsOnlyWhenTheFilterLeftItNothingToDo)
{
    const std::string face = "Commands.SetSelections \"Sharp edges\" Body1/Face1 0,0,0\n";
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
    selections().selectionState()->suspend(true);

    replay("Commands.SetSelections \"Sharp edges\" Body1/Face1 0,0,0 Body1/Edge1 0,0,0\nCommands.Select Body1/Edge2");

    EXPECT_THAT(held(edges), ElementsAre("Body1/Edge1"));
}

/// Works on a zigzag of seven sketch curves.
class SetSelectionsOnChains : public ChainTest {
protected:
    SetSelectionsOnChains() { openSketch(zigzag(7)); }

    static void setSelections(const std::vector<int>& curves)
    {
        std::string line = "Commands.SetSelections Chains";
        for (const int number : curves)
            line += " Sketch1/Curve" + std::to_string(number) + " 0,0,0";
        replay(line);
    }
};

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
    for (const auto& [name, takeAway, inputLivesOn] : kWaysOfTakingAnInputAway) {
        for (const char* line : lines) {
            SCOPED_TRACE(testing::Message() << "a listener that " << name << ": " << line);
            bool armed = false;
            int changes = 0;
            auto& input =
                startChainInput(Bits::ConnectedSketchCurves, [&, &takeAway = takeAway](CommandInputEvent& event) {
                    CommandInputBase* changed = CommandInputValueChangeEvent::changedInput(&event);
                    if (armed && changed && ++changes == 1)
                        takeAway(*changed);
                });
            input.needChainBehavior(false);
            selections().click(curve(3));
            armed = true;
            EXPECT_EQ(run(std::string("Commands.") + line).code, 0);
            EXPECT_EQ(changes, 1);
        }
    }
}

TEST_F(SetSelectionsOnChains, AGrownPickTakesThePlaceOfTheHeldChainThatItOverlaps)
{
    auto& input = startChainInput(Bits::ConnectedSketchCurves);
    input.needChainBehavior(false);
    for (const int number : {2, 3, 4})
        selections().click(curve(number));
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

    setSelections({1, 2, 3});
    EXPECT_THAT(held(), testing::MatchesRegex("([1-4] ){4}closed"));
    setSelections({3});
    EXPECT_EQ(changes, 1);
    endCommand();
}

TEST_F(SetSelectionsOnChains, MembersThatTheInputAddsItselfStayAndRaiseNoWarning)
{
    const auto& input = startChainInput(Bits::ConnectedSketchCurves, /*hear=*/{}, /*selectWholeChain=*/false);

    for (const int number : {4, 1}) {
        setSelections({number});
        EXPECT_EQ(input.value().size(), 7u) << number;
    }
    EXPECT_THAT(session().alerts().standing(), IsEmpty());
}

} // namespace
} // namespace Kv::Test

/*
 * Drives the extrude-distance and revolve-angle inputs of commands, together with their handles
 * and drags, and checks the order of events, the recorded and replayed transcript lines, and what
 * happens when a callee takes the input away in the middle of a change. A shared fixture looks up
 * input, handle and drag after a command starts and writes events and notifications as words into
 * one string, so one comparison checks both content and order. The three pointers are raw and
 * belong to the running command, so a new start needs a new lookup. Table-driven helpers restart
 * the command for each pair of scenario and way of taking the input away, and inspect the input
 * afterwards just where that way lets it live on. Small subclasses near the end stand in for code
 * of other modules and offer hooks that fire once.
 */
#include "Client/Components/CommandInputs/CommandInputExtentTypeChangedEvent.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Platform/Core/StringTable.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Samples/ExtentDrags.h"
#include "Tests/Support/SessionTest.h"
#include "Tests/Support/TakingInputsAway.h"

#include <numbers>
#include <optional>

namespace Kv::Test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;

/// A selection that no path names.
class Gizmo final : public Ks::Selection {
    int onCompare(const Selection*) const override { return 0; }
    bool onValidate() const override { return true; }
    std::wstring onTypeName() const override { return L"Gizmo"; }
};

/// A selection of another module that is no logical selection, though it hands one out when asked for that interface.
class Stand final : public Ks::Selection {
public:
    explicit Stand(Ks::StrongRef<Ks::LogicalSelection> shown) : m_shown(std::move(shown)) {}

    void* queryInterface(Ks::InterfaceId id) const override
    {
        // A lookup by interface id succeeds here although the Stand itself does not derive from
        // LogicalSelection. Code that finds the interface this way holds a pointer to a different
        // object than the one it asked.
        return id == Ks::LogicalSelection::interfaceId() ? m_shown.get() : Selection::queryInterface(id);
    }

private:
    int onCompare(const Selection*) const override { return 0; }
    bool onValidate() const override { return true; }
    std::wstring onTypeName() const override { return L"Stand"; }

    // Keeps the shown selection alive for as long as the Stand, since queryInterface hands out a
    // bare pointer to it.
    Ks::StrongRef<Ks::LogicalSelection> m_shown;
};

/// Code of another module that watches an object, as an adorner that shows it does, and acts as the object is deleted:
/// once the inputs and handles that hold it let go of their last reference.
class DeletionWatcher final : public Ks::ISelectionObserver {
public:
    // Holds a bare pointer on purpose: a strong reference would keep the object alive and the
    // deletion could not be observed.
    DeletionWatcher(Ks::Selection& watched, std::function<void()> act) : m_watched(&watched), m_act(std::move(act))
    {
        watched.subscribe(this);
    }
    ~DeletionWatcher() override
    {
        // After the deletion m_watched is null, and unsubscribing would reach into an object that
        // is gone.
        if (m_watched)
            m_watched->unsubscribe(this);
    }

    bool heard() const { return !m_watched; }

private:
    void onObservedSelectionPreDeletion(Ks::Selection*) override
    {
        // Cleared before the action runs, so that heard() is already true and the destructor
        // leaves the dying object alone, whatever the action sets off.
        m_watched = nullptr;
        m_act();
    }

    Ks::Selection* m_watched;
    std::function<void()> m_act;
};

/// A gesture that lets go of the last reference to an object that `hold` gave to the input or its handle.
struct LettingGo {
    const char* story;
    // Receives a reference that the caller drops right afterwards, so whatever the input or handle
    // keeps from this call is what the gesture later releases.
    std::function<void(const Ks::StrongRef<Ks::LogicalSelection>& object)> hold;
    std::function<void()> gesture;
    std::function<void()> expectFinished; ///< once the watcher only disabled the input
};

/// Notes down what an input tells its listeners and its subscribers.
template <class Input, class Handle, class Drag>
class ExtentTest : public SessionTest, public CommandInputEventSite {
protected:
    // Must follow each start of a command, because the pointers of the previous command do not
    // carry over. An input without a handle leaves both handle and drag null, so tests of such
    // inputs may use extent alone.
    void listenTo(const std::wstring& key)
    {
        extent = &input<Input>(key);
        handle = extent->template findManipulator<Handle>();
        drag = handle ? handle->template findCompanion<Drag>() : nullptr;
        // Events arrive through the event source and notifications through the input's own
        // subscriber list, yet both end up in m_heard. That is what lets a string such as "extent
        // notified " assert that the event came before the notification.
        CommandInputEventSource::get()->subscribe(this, extent);
        extent->changeNotification()->addSubscriber(this, [this](bool) { m_heard += "notified "; });
    }

    /// Since the last call.
    std::string heard() { return std::exchange(m_heard, {}); }

    /// Makes each change on a command of its own, which a listener or a subscriber is to end meanwhile.
    template <std::size_t N>
    void expectEachToEndTheCommand(const std::function<void()>& start, const std::function<void()> (&changes)[N])
    {
        for (const auto& change : changes) {
            start();
            change();
            // Dropped before the next round, where it would otherwise end the newly started
            // command at its first matching event.
            listener = nullptr;
            // Confirms that the callee was really reached: a change that called nobody would leave
            // the command active.
            EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
        }
    }

    /// A change during which a listener or a subscriber takes the input away.
    struct TakenAway {
        const char* story;
        // Installs the given callback in a listener or a subscriber. The argument is a temporary
        // at the call, so an implementation has to copy it rather than keep a reference.
        std::function<void(const std::function<void()>& takeAway)> arm;
        std::function<void()> change;
        // The complete string that heard() must give for the change, including the words that come
        // after the moment of the take-away.
        const char* heardOfAnInputOnlyDisabled;
    };

    /// Makes each change on a command of its own, once for each way of taking the input away: the change stops once the
    /// input is gone, and is announced whole when the input is only disabled.
    template <std::size_t N>
    void expectEachToGoOnOnlyWhileTheInputIsThere(const std::function<void()>& start, const TakenAway (&changes)[N])
    {
        // Three changes and two ways would make six rounds, each with its own start and end of a
        // command, so no round sees state left by another.
        for (const TakenAway& change : changes) {
            for (const TakingAway& way : kWaysOfTakingAnInputAway) {
                SCOPED_TRACE(std::string(change.story) + ", a callee that " + way.name);
                start();
                bool taken = false;
                // The pointer is copied because the callback must act on the input of this round,
                // not on whatever extent points to when it runs. The flag lets just the first call
                // through: a snap notifies twice ("extent notified value notified "), and a second
                // call could reach an input that is already gone.
                change.arm([&, input = extent] {
                    if (!std::exchange(taken, true))
                        way.takeAway(*input);
                });
                // Discards what starting and arming announced, so that the comparison below covers
                // the change alone.
                heard();
                change.change();
                listener = nullptr;
                EXPECT_TRUE(taken);
                // With the input gone the change breaks off somewhere in the sequence, so the full
                // string is compared just for ways that leave it alive.
                if (way.inputLivesOn) {
                    EXPECT_EQ(heard(), change.heardOfAnInputOnlyDisabled);
                }
                endCommand();
            }
        }
    }

    /// Plays each gesture on a command of its own, once for each way in which the watcher of the object may take the
    /// input away: whatever the gesture still has to do is left once the input is gone, and done when it is only
    /// disabled.
    template <std::size_t N>
    void expectEachToLetGoSafely(const std::function<void()>& start,
                                 const std::function<Ks::StrongRef<Ks::LogicalSelection>()>& object,
                                 const LettingGo (&gestures)[N])
    {
        for (const LettingGo& letting : gestures) {
            for (const TakingAway& way : kWaysOfTakingAnInputAway) {
                SCOPED_TRACE(std::string(letting.story) + ", a watcher of the object that " + way.name);
                start();
                // Declared outside the inner block so that the watcher outlives the local
                // reference and is still there to be asked after the gesture.
                std::optional<DeletionWatcher> watcher;
                {
                    // This reference has to go out of scope before the gesture. Otherwise the
                    // gesture could not release the last one, the object would live on and the
                    // watcher would hear nothing.
                    const Ks::StrongRef<Ks::LogicalSelection> held = object();
                    watcher.emplace(*held, [&, input = extent] { way.takeAway(*input); });
                    letting.hold(held);
                }
                letting.gesture();
                // Guards against a round that proves nothing: if something else still held the
                // object, no callback would have run during the gesture.
                EXPECT_TRUE(watcher->heard());
                if (way.inputLivesOn)
                    letting.expectFinished();
                // Some gestures end the command themselves, so this call can come when no command
                // is active any more.
                endCommand();
                EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
            }
        }
    }

    /// A callee that destroys the command's set lets go, with the input or its handle, of the last reference to the
    /// object, whose watcher then ends the command: the set goes with the command before it is through with its inputs.
    void expectTheSetToGoWhileAWatcherOfItsObjectEndsTheCommand(
        const std::function<void()>& start, const std::function<Ks::StrongRef<Ks::LogicalSelection>()>& object)
    {
        // Covers both holders: a snap goes through the drag and gives the object to input and
        // handle, while the second entry sets it on the handle alone.
        const std::function<void(const Ks::StrongRef<Ks::LogicalSelection>&)> holds[] = {
            [&](const auto& held) { drag->snapTo(held); },
            [&](const auto& held) { handle->inferedSelection(held); },
        };
        for (const auto& hold : holds) {
            start();
            std::optional<DeletionWatcher> watcher;
            {
                const Ks::StrongRef<Ks::LogicalSelection> held = object();
                // Runs nested inside the destroy() call below, when the set is partway through
                // releasing its inputs.
                watcher.emplace(*held, [this] { endCommand(); });
                hold(held);
            }
            // The set is reached through an input that goes down with it, so extent, handle and
            // drag must not be used from here until the next start().
            extent->commandInputSet()->destroy();
            EXPECT_TRUE(watcher->heard());
            EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
        }
    }

    /// Calls `takeAway` at each extent-type event of the input.
    void takeAwayAtATypeEvent(const std::function<void()>& takeAway)
    {
        // Captures takeAway by value because the helpers pass in a temporary that is destroyed as
        // soon as arming returns, long before the first event fires.
        listener = [takeAway](CommandInputEvent& event) {
            if (Ks::isA<CommandInputExtentTypeChangedEvent>(&event))
                takeAway();
        };
    }

    /// Calls `takeAway` at each change of the input's value.
    void takeAwayAtAValueChange(const std::function<void()>& takeAway)
    {
        listener = [takeAway](CommandInputEvent& event) {
            if (CommandInputValueChangeEvent::changedInput(&event))
                takeAway();
        };
    }

    // Makes a selection that carries a hit point as if picked on the canvas. The point is given in
    // the coordinates of the selected object's own component, and the occurrence transform places
    // it: a point at z = 2 in a component moved up by 30 counts as z = 32.
    Ks::StrongRef<Ks::LogicalSelection> hit(const std::string& path, const ZaGePoint3d& point)
    {
        const auto selection = selectionOf(path);
        selection->hitInfo(point, selection->logicalPath().occurrenceTransform(),
                           Ks::LogicalSelection::EHitInfoType::Selection);
        return selection;
    }

    std::wstring entry()
    {
        // A marker text, so that a call that leaves its argument alone can be told from one that
        // writes something.
        std::wstring text = L"untouched";
        extent->createTranscriptEntry(text);
        return text;
    }

    // Borrowed from the running command and set anew by listenTo(). After a take-away it may
    // dangle until the next start.
    Input* extent = nullptr;
    Handle* handle = nullptr;
    Drag* drag = nullptr;
    std::function<void(CommandInputEvent&)> listener; ///< hears every event of the input after it is noted down

private:
    void onCommandInputEvent(CommandInputEvent* event) override
    {
        // Noted before the listener gets its turn, because the listener may end the command. This
        // also puts the very event at which the input is taken away into the string.
        noteDown(event);
        if (listener)
            listener(*event);
    }

    void noteDown(CommandInputEvent* event)
    {
        // A change of type is tried first and written as "extent" or "plain", depending on whether
        // the new type counts as an extent or as a typed number.
        if (const auto* typeChange = Ks::interfaceCast<CommandInputExtentTypeChangedEvent>(event))
            m_heard += typeChange->isExtent() ? "extent " : "plain ";
        else if (const auto* change = Ks::interfaceCast<CommandInputValueChangeEvent>(event))
            m_heard += std::array{"begin ", "value ", "end "}.at(static_cast<std::size_t>(change->changeKind()) - 1);
    }

    std::string m_heard;
};

// Each test body begins with a running sample extrude whose input "Distance" stands at 10 and has
// a handle. Tests that need another command key or an input without a handle call startAs() on top
// of that.
class Extrude : public ExtentTest<ExtrudeDistanceCommandInput, ExtrudeDistancemanipulator, Samples::ExtrudeDrag> {
protected:
    Extrude() { start(); }

    // May be called while an earlier command is still running, as the replay tests do to get a
    // fresh input.
    void start()
    {
        replay("Sample.Start Extrude");
        listenTo(L"Distance");
    }

    // Builds a command with one input of its own, "Side two". The command key matters because the
    // input consults it when it decides whether to write a transcript line, and the blank in the
    // input's name shows how the key is quoted there.
    void startAs(const std::wstring& commandKey, bool useManipulator = true)
    {
        startCommand({.createInputs =
                          [&](CommandInputSet& set) {
                              ExtrudeDistanceCommandInput::make(&set, 1, info(L"Side two"), nullptr, useManipulator);
                          },
                      .key = commandKey});
        listenTo(L"Side two");
    }
};

// Each test body begins with a running sample revolve whose input "Angle" stands at a quarter
// turn, pi / 2, in radians.
class Revolve : public ExtentTest<RevolveAngleCommandInput, RevolveAngleManipulator, Samples::RevolveDrag> {
protected:
    Revolve() { start(); }

    void start()
    {
        replay("Sample.Start Revolve");
        listenTo(L"Angle");
    }
};

// Covers both directions: a drag reaches the input, typed text reaches the handle, and a direct
// update of the handle stays with the handle.
TEST_F(Extrude, InputAndHandleFollowEachOther)
{
    EXPECT_TRUE(handle->hasPlacement() && handle->visible());
    EXPECT_EQ(std::pair(handle->arrowStyle(), handle->dragStyle()), std::pair(0, 0));
    EXPECT_EQ(handle->distance(), 10.0);

    const std::string transcript = record([&] {
        handle->beginChange();
        drag->moveTo(-12.5);
        handle->endChange();
    });
    // The drag announces begin, value and end, with a notification after the first two but none
    // after the last. The transcript still holds a single line with the final value, not one for
    // each step.
    EXPECT_EQ(heard(), "begin notified value notified end ");
    EXPECT_EQ(transcript, "Commands.SetDouble Distance -12.5\n");
    EXPECT_EQ(replay("Sample.Show Distance"), R"({"valid":true,"value":-12.5,"text":"-12.5 mm"})");

    extent->typeValue(L"4 mm");
    EXPECT_EQ(heard(), "value notified ");
    EXPECT_EQ(handle->distance(), 4.0);

    // Moves the handle alone: the input must keep the 4 that was typed, or merely redrawing the
    // handle would change the model.
    extent->updateDistanceManipulator(7.0);
    EXPECT_EQ(handle->distance(), 7.0);
    EXPECT_EQ(extent->value(), 4.0);
}

TEST_F(Extrude, EachExtentHasItsTextAndItsValidity)
{
    using enum ExtrudeExtentType;
    // One switch of the extent type with what must follow it. The rows depend on their order,
    // since what is heard depends on the type that the row before has left.
    struct Step {
        ExtrudeExtentType type;
        const char* heard;
        const wchar_t* text;
        bool validAfterAChange;
    };
    startAs(L"Rib");
    extent->value(10.0, /*silent=*/true);
    // A limit of 5 below the value of 10 makes the plain distance invalid, so a row that turns out
    // valid owes that to its extent type and not to the number.
    extent->maximumValue(/*inForce=*/true, 5.0, /*inclusive=*/true);

    // Setting the type that is already set still notifies but raises no type event, as the first
    // row and the second To show. To stays invalid because no object is chosen, while All and
    // ToNext need neither an object nor a number within range.
    for (const Step& step : {Step{Distance, "notified ", L"10", false},
                             {To, "extent notified ", L"(To)", false},
                             {To, "notified ", L"(To)", false},
                             {All, "extent notified ", L"(All)", true},
                             {ToNext, "extent notified ", L"(To Next)", true},
                             {Distance, "plain notified ", L"10", false}}) {
        SCOPED_TRACE(static_cast<int>(step.type));
        extent->extrudeExtentsType(step.type);
        EXPECT_EQ(heard(), step.heard);
        EXPECT_EQ(extent->text(), step.text);

        // The validity is asserted after an explicit change, which also has to keep the text of
        // the extent instead of bringing the number back.
        extent->changed();
        EXPECT_EQ(heard(), "value notified ");
        EXPECT_EQ(extent->text(), step.text);
        EXPECT_EQ(extent->valid(), step.validAfterAChange);
        // Labels such as "(All)" must not enter the list of recently used values. Just the plain
        // distance qualifies, even though it is out of range here.
        EXPECT_EQ(extent->validForMRU(extent->text()), step.type == Distance);
    }
    EXPECT_EQ(extent->extentsLabel(All), L"(All)");
    EXPECT_EQ(extent->extentsLabel(Distance), L"");
}

TEST_F(Extrude, TakesTheObjectThatTheHandleRestsOn)
{
    // The distance is the height of the hit point along Z, so {3, 4, 15} gives 15 while the text
    // shows the extent's label.
    drag->snapTo(hit("WorkPlane1", {3, 4, 15}));
    EXPECT_EQ(heard(), "extent notified value notified ");
    EXPECT_EQ(replay("Sample.Show Distance"), R"j({"valid":true,"value":15.0,"text":"(To)"})j");

    // The second object lies 1e-12 higher, a difference that a double can hold at 15. The value
    // must nevertheless remain exactly 15.0 while the object changes, and no type event is raised
    // because the type is To already.
    drag->snapTo(hit("Body2/Face1", {70, 4, 15 + 1e-12}));
    EXPECT_EQ(heard(), "notified value notified ");
    EXPECT_EQ(extent->value(), 15.0);
    EXPECT_EQ(pathOf(extent->toSelection()), "Body2/Face1");

    extent->typeValue(L"15 mm");
    // Has to release the object in both places, the input and its handle. Clearing one of them
    // would leave the two disagreeing about the target.
    extent->resetToSelection();
    EXPECT_FALSE(extent->toSelection() || handle->inferedSelection());
    EXPECT_EQ(extent->parameterValue().expression(), L"");

    drag->snapTo(hit("WorkPlane1", {3, 4, 15}));
    // Choosing All drops the object that To was holding, and an extent without an object has no To
    // line to write.
    drag->choose(ExtrudeExtentType::All);
    EXPECT_FALSE(extent->toSelection());
    EXPECT_EQ(entry(), L"untouched");
}

TEST_F(Extrude, MayBeEndedByWhoeverHearsOfANewExtent)
{
    // Registered under &extent rather than `this`, the key that listenTo() uses, so the
    // notification that writes to m_heard stays a separate subscription.
    extent->changeNotification()->addSubscriber(&extent, [&](bool) { extent->end(); });
    drag->snapTo(hit("WorkPlane1", {3, 4, 15}));
    // The snap sets the type first and the value afterwards. The input ends at the notification of
    // the type, so the 15 of the plane must not arrive any more.
    EXPECT_EQ(extent->value(), 10.0);
}

TEST_F(Extrude, TakesOverTheMissingTypeOfAFreshHandle)
{
    // Set on the handle directly and not through the drag, so the handle has no extent type yet.
    // Its change then carries both the type None and the distance over to the input, and None is
    // announced as an extent rather than as a plain distance.
    handle->distance(3.0);
    handle->changed(/*byUser=*/false);

    EXPECT_EQ(extent->extrudeExtentsType(), ExtrudeExtentType::None);
    EXPECT_EQ(extent->value(), 3.0);
    EXPECT_EQ(heard(), "extent notified value notified ");
    EXPECT_EQ(entry(), L"untouched");
}

TEST_F(Extrude, ARecordedToReplaysOnAFreshCommand)
{
    // The line carries the input's key, the path and the hit point, which is all that a fresh
    // command needs to find the same target and compute 0.1 again.
    const std::string transcript = record([&] { drag->snapTo(hit("Body2/Face1", {70, 4, 0.1})); });
    EXPECT_EQ(transcript, "Commands.SetInferSelection1  Distance \"Body2/Face1\" 70,4,0.1\n");

    start();
    replay(transcript);
    EXPECT_EQ(pathOf(extent->toSelection()), "Body2/Face1");
    EXPECT_EQ(replay("Sample.Show Distance"), R"j({"valid":true,"value":0.1,"text":"(To)"})j");

    // The first three lines each spoil one argument: the path, the number of coordinates, the
    // input's key. The fourth uses the command that the revolve angle records, which the extrude
    // does not take.
    for (const char* line :
         {"Commands.SetInferSelection1 Distance Body9 0,0,0", "Commands.SetInferSelection1 Distance Body1 0,0",
          "Commands.SetInferSelection1 Height Body1 0,0,0", "Commands.SetInferSelection Body1 0,0,0"})
        EXPECT_FALSE(run(line).succeeded()) << line;
    // A rejected line must leave the earlier target in place.
    EXPECT_EQ(pathOf(extent->toSelection()), "Body2/Face1");
}

TEST_F(Extrude, AReplayedToReachesTheHandleThroughTheInputAndEndsWithTheCommand)
{
    std::vector<std::string> told;
    handle->selectionNotification()->addSubscriber(
        this, [&](const Ks::StrongRef<Ks::Selection>& selection) { told.push_back(pathOf(selection)); });
    replay("Commands.SetInferSelection1 Distance Body2/Face1 70,4,0.1");
    EXPECT_THAT(told, ElementsAre("Body2/Face1", "Body2/Face1")) << "once by the input, once by the snapped handle";

    // An ordinary end releases the object just as a cancelled one does, so no reference outlives
    // the command through the input.
    extent->preCommandEndNotification(/*cancelled=*/false);
    EXPECT_FALSE(extent->toSelection());
}

TEST_F(Extrude, ADragOverAMovedComponentAndOffItReplaysStepByStep)
{
    const auto shelf = Ks::Comp::Component::make(L"Shelf");
    shelf->addWorkPlane(ZaGePlane({0, 0, 2}, ZaGeVector3d::kZAxis));
    // Lifts the component by 30, so its plane at a local height of 2 lies at 32 in the model. A
    // replay that ignored the occurrence would give 2.
    rootComponent().addOccurrence(shelf, ZaGeMatrix3d().setToTranslation({0, 0, 30}));
    const std::string onto = record([&] { drag->snapTo(hit("Shelf:1/WorkPlane1", {1, 1, 2})); });
    // Recorded apart from the snap, so that the replay can be checked after each half: first the
    // extent, then the return to a plain distance and its text.
    const std::string off = record([&] { drag->moveTo(35.0); });

    start();
    // Recorded transcripts end in a line break, so a further command can simply be appended.
    // replay() then returns the answer of that last command.
    EXPECT_EQ(replay(onto + "Sample.Show Distance"), R"j({"valid":true,"value":32.0,"text":"(To)"})j");
    EXPECT_EQ(replay(off + "Sample.Show Distance"), R"({"valid":true,"value":35.0,"text":"35 mm"})");
}

TEST_F(Extrude, WritesTheToLineOnlyWhereItIsWanted)
{
    // Starts a command with the given key for each case, so the cases share nothing but the
    // target. The type has to be To before the target arrives, since the line under test belongs
    // to that extent.
    const auto entryIn = [&](const wchar_t* command, Ks::StrongRef<Ks::Selection> target, bool useManipulator = true) {
        startAs(command, useManipulator);
        extent->extrudeExtentsType(ExtrudeExtentType::To);
        extent->setInferenceSelectionFromTranscript(std::move(target));
        return entry();
    };
    const auto plane = hit("WorkPlane1", {1, 2, 15});

    // The key "Side two" is written in quotation marks because of its blank, whereas "Distance"
    // appears bare in other transcripts.
    EXPECT_EQ(entryIn(L"extrude", plane), L"Commands.SetInferSelection1  \"Side two\" \"WorkPlane1\" 1,2,15");
    // Differs from the case above in one capital letter, so the command key is compared with
    // regard to case.
    EXPECT_EQ(entryIn(L"Extrude", plane), L"untouched");
    EXPECT_EQ(entryIn(L"OrviaDcEditConstructionPlaneByPlaneOffsetCommand", plane), L"untouched");
    EXPECT_EQ(entryIn(L"Rib", plane, /*useManipulator=*/false), L"untouched");
    EXPECT_EQ(entryIn(L"Rib", nullptr), L"untouched");
    // Neither target may produce a line: the Gizmo has no path at all, and the Stand merely hands
    // out a logical selection by interface. A path written for the Stand would name the shown
    // object instead of the target.
    EXPECT_EQ(entryIn(L"Rib", new Gizmo), L"untouched");
    EXPECT_EQ(entryIn(L"Rib", new Stand(plane)), L"untouched");

    // Deletes the entity while the selection stays alive. The path can then no longer be written,
    // and what remains is the bare command name without key, path or point.
    plane->logicalPath().leaf()->deleteEntity();
    EXPECT_EQ(entryIn(L"Rib", plane), L"Commands.SetInferSelection1 ");
    Ks::TranscriptMgr::get()->selectThroughOnk(false);
    // The plane has lost its entity by now, so this case takes another selection. The switch above
    // is the one thing that withholds the line.
    EXPECT_EQ(entryIn(L"Rib", selectionOf("Body1")), L"untouched");
}

TEST_F(Extrude, TheHandleNotifiesOfEachNewInferredSelection)
{
    std::vector<std::string> notified;
    handle->selectionNotification()->addSubscriber(this,
                                                   [&](const auto& target) { notified.push_back(pathOf(target)); });

    // Handing over Body1/Face1 a second time is no change and must not notify. Three calls
    // therefore give two entries, and the third entry comes from clearing.
    for (const char* path : {"Body1/Face1", "Body1/Face1", "Body1/Face2"})
        extent->setInferenceSelectionFromTranscript(selectionOf(path));
    EXPECT_TRUE(handle->isPositionChangeNeeded());
    handle->clearInferedSelection();

    EXPECT_THAT(notified, ElementsAre("Body1/Face1", "Body1/Face2", ""));
    EXPECT_FALSE(handle->isPositionChangeNeeded());
}

TEST_F(Extrude, ASubscriberMayAnswerThePlacementQueryInTheCommandsStead)
{
    // Listens at the level where the command receives the query, so an empty list shows that the
    // command was never asked. Its name hides the fixture's own listener within this test.
    struct : ManipulatorEventSite {
        void onManipulatorEvent(ManipulatorEvent* event) override
        {
            if (Ks::isA<ManipulatorPlacementQueryEvent>(event))
                heard.push_back(event);
        }
        // Kept for comparing addresses alone: an event must not be read once its dispatch is over.
        std::vector<const ManipulatorEvent*> heard;
    } listener;
    ManipulatorEventSource::get()->subscribe(&listener, handle);

    bool answers = true;
    const ManipulatorEvent* offered = nullptr;
    handle->placementQuerySubscribers()->add(this, [&](ManipulatorPlacementQueryEvent& query) {
        offered = &query;
        auto& place = dynamic_cast<ExtrudeDistanceManipulatorPlacementData&>(*query.getPlacementData());
        // Deliberately not of unit length: the expected distance at {1, 2, 3} is 1, the X
        // coordinate, and not 2, so the handle has to normalize the direction.
        place.direction = {2, 0, 0};
        place.answered = answers;
    });

    extent->requeryManipulatorPlacementData();
    EXPECT_EQ(handle->distanceAt({1, 2, 3}), 1.0);
    EXPECT_THAT(listener.heard, testing::IsEmpty());

    // The subscriber still writes its direction but leaves the query unanswered. The command is
    // then asked and its Z placement wins, which gives 3 at the same point.
    answers = false;
    extent->requeryManipulatorPlacementData();
    EXPECT_EQ(handle->distanceAt({1, 2, 3}), 3.0);
    EXPECT_THAT(listener.heard, ElementsAre(offered))
        << "the command hears the query that the subscribers were offered";
}

TEST_F(Extrude, TheHandleTakesAnAnsweredPlacementUnlessTheAnswerTookItsInputAway)
{
    // The command places the handle along Z; a subscriber may place it along X in its stead.
    const auto alongX = [](ManipulatorPlacementQueryEvent& query) {
        auto& place = dynamic_cast<ExtrudeDistanceManipulatorPlacementData&>(*query.getPlacementData());
        place.direction = {2, 0, 0};
        place.answered = true;
    };
    const struct {
        const char* story;
        // Installs the callee that both influences the placement and takes the input away, at the
        // point named by the story.
        std::function<void(const std::function<void()>& takeAway)> arm;
        double distanceOnceAnswered;
    } callees[] = {
        {"a subscriber that answers",
         [&](const auto& takeAway) {
             // Copies both callables, since the subscriber runs after arming has returned. The
             // answer is given before the take-away, so the handle has a finished placement to
             // accept if the input lives on.
             handle->placementQuerySubscribers()->add(this, [=](ManipulatorPlacementQueryEvent& query) {
                 alongX(query);
                 takeAway();
             });
         },
         1.0},
        {"a listener of the input that hears the query before the command",
         [&](const auto& takeAway) {
             // Places the handle along X beforehand and then withdraws the subscriber. Without
             // this step the handle would already lie along Z, and a result of 3 would not show
             // that the command's answer arrived.
             handle->placementQuerySubscribers()->add(this, alongX);
             extent->requeryManipulatorPlacementData();
             handle->placementQuerySubscribers()->remove(this);
             listener = [=](CommandInputEvent& event) {
                 if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(&event))
                     takeAway();
             };
         },
         3.0},
    };
    for (const auto& [story, arm, distanceOnceAnswered] : callees) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(story) + " and " + way.name);
            start();
            bool taken = false;
            arm([&, input = extent] {
                if (!std::exchange(taken, true))
                    way.takeAway(*input);
            });
            extent->requeryManipulatorPlacementData();
            listener = nullptr;
            EXPECT_TRUE(taken);
            if (way.inputLivesOn) {
                // Point {1, 2, 3} measures 1 along X and 3 along Z, so the number tells whose
                // answer the handle took.
                EXPECT_EQ(handle->distanceAt({1, 2, 3}), distanceOnceAnswered);
            }
            endCommand();
        }
    }
}

TEST_F(Revolve, InputAndHandleFollowEachOtherWithinAFullTurn)
{
    EXPECT_TRUE(handle->hasPlacement());

    handle->beginChange();
    drag->moveTo(pi);
    handle->endChange();
    // Unlike an extrude drag, a new angle gives one extra notification before the value event.
    EXPECT_EQ(heard(), "begin notified notified value notified end ");
    EXPECT_EQ(extent->text(), L"180 deg");

    // Both ends of the turn are allowed, 0 as well as 360, while one degree beyond either end is
    // not. A number typed without a unit is read as degrees.
    for (const auto& [degrees, valid] : {std::pair{0, true}, {360, true}, {361, false}, {-1, false}}) {
        extent->typeValue(std::to_wstring(degrees));
        EXPECT_EQ(extent->valid(), valid) << degrees;
        // The handle follows even an angle that is out of range, so it shows what was typed: 361
        // puts it slightly past a full turn.
        EXPECT_DOUBLE_EQ(handle->angle().value(), degrees * pi / 180);
    }

    // The loop has left the input at -1 and therefore invalid, which is the state that the object
    // has to overcome.
    replay("Commands.SetInferSelection Body1/Face3 20,15,10");
    EXPECT_TRUE(extent->valid()) << "an object takes the place of a number that was out of range";
}

TEST_F(Revolve, FullIsValidFromItsNextChangeAndShowsTheCurrentLabel)
{
    startCommand({[&](CommandInputSet& set) { RevolveAngleCommandInput::make(&set, 1, info(L"Sweep")); }});
    listenTo(L"Sweep");
    // Out of range from the start, so that the checks below can tell an old verdict from a new
    // one.
    extent->typeValue(L"400");
    heard();
    // Changed while the command is already running: the text must look the label up when the
    // extent is chosen and not hold one from the input's creation.
    Ks::StringTable::setLocalizedString("KvClientComponents", "RevolveExtentFull", L"(Voll)");

    extent->revolveExtentType(RevolveExtentType::Full);
    EXPECT_EQ(heard(), "extent notified ");
    EXPECT_EQ(extent->text(), L"(Voll)");
    // Switching to Full does not validate by itself, so the verdict on the 400 stands until the
    // next change replaces it.
    EXPECT_FALSE(extent->valid());
    extent->changed();
    EXPECT_TRUE(extent->valid());
    EXPECT_EQ(entry(), L"untouched");
    heard();

    extent->revolveExtentType(RevolveExtentType::Angle);
    // The way back to the angle restores the typed 400 and validates it at once, without a
    // separate changed(). This path also notifies once before its type event, which the switch to
    // Full does not.
    EXPECT_EQ(heard(), "notified plain notified ");
    EXPECT_EQ(extent->text(), L"400 deg");
    EXPECT_FALSE(extent->valid());
    // The label asked for by type stays "(Full)" although the text of the input followed the
    // string table.
    EXPECT_EQ(extent->extentsLabel(RevolveExtentType::Full), L"(Full)");
}

TEST_F(Revolve, MayBeEndedByWhoeverHearsOfANewExtent)
{
    extent->changeNotification()->addSubscriber(&extent, [&](bool) { extent->end(); });
    drag->snapTo(hit("Sketch1/Curve1", {0, -40, 0}));
    // The curve would have given 1.5 * pi. The old quarter turn shows that the snap stopped after
    // announcing its type.
    EXPECT_EQ(extent->value(), pi / 2);
}

TEST_F(Revolve, NothingTouchesTheInputOnceAListenerHasEndedItsCommand)
{
    // Two separate places call out during a change, the type event and the notification, and after
    // either of them the input may no longer exist.
    const std::function<void()> changes[] = {
        [&] {
            listener = [&](CommandInputEvent& event) {
                if (Ks::isA<CommandInputExtentTypeChangedEvent>(&event))
                    endCommand();
            };
            extent->revolveExtentType(RevolveExtentType::Full);
        },
        [&] {
            extent->changeNotification()->addSubscriber(&extent, [&](bool) { endCommand(); });
            extent->changed();
        },
    };
    expectEachToEndTheCommand([&] { start(); }, changes);
}

TEST_F(Extrude, NothingTouchesTheInputOnceAListenerHasEndedItsCommand)
{
    using Heard = bool (*)(CommandInputEvent&);
    // Copies the predicate because it is a parameter of this helper and is gone by the time an
    // event arrives. A plain function pointer is enough, since the predicates capture nothing.
    const auto endOn = [&](Heard heard) {
        listener = [&, heard](CommandInputEvent& event) {
            if (heard(event))
                endCommand();
        };
    };
    const std::function<void()> changes[] = {
        [&] {
            endOn([](CommandInputEvent& event) { return Ks::isA<CommandInputExtentTypeChangedEvent>(&event); });
            extent->extrudeExtentsType(ExtrudeExtentType::All);
        },
        [&] {
            endOn(
                [](CommandInputEvent& event) { return CommandInputValueChangeEvent::changedInput(&event) != nullptr; });
            // Ends the command in the middle of a snap, after the type has been set and while the
            // value is being announced, so the remaining steps of input, handle and drag all face
            // an input that is gone.
            drag->snapTo(hit("WorkPlane1", {3, 4, 15}));
        },
    };
    expectEachToEndTheCommand([&] { start(); }, changes);
}

TEST_F(Extrude, AChangeGoesOnOnlyWhileTheInputIsThere)
{
    const auto atNotification = [&](const std::function<void()>& takeAway) {
        // Uses a key of its own beside the fixture's subscription and a copy of the callback,
        // which is a temporary of the helper.
        extent->changeNotification()->addSubscriber(&extent, [takeAway](bool) { takeAway(); });
    };
    const auto atTypeEvent = [&](const std::function<void()>& takeAway) { takeAwayAtATypeEvent(takeAway); };
    const auto atValueChange = [&](const std::function<void()>& takeAway) { takeAwayAtAValueChange(takeAway); };
    const auto setAll = [&] { extent->extrudeExtentsType(ExtrudeExtentType::All); };
    const auto snap = [&] { drag->snapTo(hit("WorkPlane1", {3, 4, 15})); };
    // The rows walk through the call-outs in the order in which a snap makes them: type event,
    // notification, value event. The expected strings do not depend on the row's callee, because
    // an input that is merely disabled has to finish its announcements.
    const TakenAway changes[] = {
        {"a new extent, at its event", atTypeEvent, setAll, "extent notified "},
        {"a new extent, at its notification", atNotification, setAll, "extent notified "},
        {"a move onto an object, at the event of its extent", atTypeEvent, snap, "extent notified value notified "},
        {"a move onto an object, at the notification of its extent", atNotification, snap,
         "extent notified value notified "},
        {"a move onto an object, at the change of its value", atValueChange, snap, "extent notified value notified "},
    };
    expectEachToGoOnOnlyWhileTheInputIsThere([&] { start(); }, changes);
}

TEST_F(Extrude, ASubscriberOfTheHandleMayTakeTheInputAway)
{
    const struct {
        const char* story;
        std::function<void()> change;
    } changes[] = {
        {"the object is reset", [&] { extent->resetToSelection(); }},
        {"the object is cleared", [&] { handle->clearInferedSelection(); }},
        {"the object is replayed", [&] { extent->setInferenceSelectionFromTranscript(selectionOf("Body1/Face1")); }},
    };
    for (const auto& [story, change] : changes) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(story) + ", a subscriber that " + way.name);
            start();
            bool taken = false;
            int heardAfterwards = 0;
            // Adds 1 for each event that arrives after the take-away and 0 before it. The total
            // must be 0 for every way, so these changes raise no event after the handle's
            // notification even on an input that is merely disabled.
            listener = [&](CommandInputEvent&) { heardAfterwards += taken; };
            handle->selectionNotification()->addSubscriber(this, [&, this](const auto&) {
                if (!std::exchange(taken, true))
                    way.takeAway(*extent);
            });
            change();
            EXPECT_TRUE(taken);
            EXPECT_EQ(heardAfterwards, 0);
            listener = nullptr;
            endCommand();
        }
    }
}

TEST_F(Revolve, AChangeGoesOnOnlyWhileTheInputIsThere)
{
    const auto atNotification = [&](const std::function<void()>& takeAway) {
        extent->changeNotification()->addSubscriber(&extent, [takeAway](bool) { takeAway(); });
    };
    const auto atTypeEvent = [&](const std::function<void()>& takeAway) { takeAwayAtATypeEvent(takeAway); };
    const auto atValueChange = [&](const std::function<void()>& takeAway) { takeAwayAtAValueChange(takeAway); };
    // Full is reached from a plain angle here, a switch that raises its event without a
    // notification before it.
    const auto setFull = [&] { extent->revolveExtentType(RevolveExtentType::Full); };
    const auto snap = [&] { drag->snapTo(hit("Sketch1/Curve1", {0, -40, 0})); };
    const TakenAway changes[] = {
        {"a new extent, at its event", atTypeEvent, setFull, "extent notified "},
        {"a new extent, at its notification", atNotification, setFull, "extent notified "},
        {"a move onto an object, at the event of its extent", atTypeEvent, snap, "extent notified value notified "},
        {"a move onto an object, at the notification of its extent", atNotification, snap,
         "extent notified value notified "},
        {"a move onto an object, at the change of its value", atValueChange, snap, "extent notified value notified "},
    };
    expectEachToGoOnOnlyWhileTheInputIsThere([&] { start(); }, changes);
}

/// A revolve angle of another module, which validates in a way of its own.
class CheckedAngle final : public RevolveAngleCommandInput {
public:
    static CheckedAngle* make(CommandInputSet* set, Info* info) { return Kv::created(new CheckedAngle(set, info)); }

    // Runs in place of the next validation and is then forgotten, so a test arms it right before
    // the change it wants to interrupt.
    std::function<void()> onNextValidation;

private:
    CheckedAngle(CommandInputSet* set, Info* info) : RevolveAngleCommandInput(set, 1, info) {}

    void onValidate() override
    {
        // Moves the callback into a local before running it. It may destroy this input and with it
        // the member, and a callback that was destroyed while running could not finish. Emptying
        // the member first also sends any nested validation to the base class.
        if (const auto check = std::exchange(onNextValidation, nullptr))
            return check();
        RevolveAngleCommandInput::onValidate();
    }
};

TEST_F(Revolve, TheValidationOfASubclassMayTakeTheInputAwayAsTheAngleComesBack)
{
    for (const TakingAway& way : kWaysOfTakingAnInputAway) {
        SCOPED_TRACE(std::string("a validation that ") + way.name);
        startCommand({[&](CommandInputSet& set) { CheckedAngle::make(&set, info(L"Checked")); }});
        listenTo(L"Checked");
        auto& checked = dynamic_cast<CheckedAngle&>(*extent);
        // Goes to Full before arming, so that the hook fires on the way back to Angle, the switch
        // that validates on its own.
        checked.revolveExtentType(RevolveExtentType::Full);
        checked.onNextValidation = [&] { way.takeAway(checked); };
        heard();

        checked.revolveExtentType(RevolveExtentType::Angle);
        if (way.inputLivesOn) {
            EXPECT_EQ(heard(), "notified plain notified ");
        }
        endCommand();
    }
}

TEST_F(Revolve, TheMissingTypeOfAFreshHandleIsShownAndRecordedAsAPlainAngle)
{
    // 7 radians are 401.07 degrees, beyond a full turn, so the value arrives and is shown but
    // fails validation. The handle has no type yet, which counts as an extent in the events but as
    // a plain angle in the text and the transcript.
    handle->angle(7.0);
    EXPECT_EQ(record([&] { handle->changed(/*byUser=*/true); }), "Commands.SetDouble Angle 7\n");

    EXPECT_EQ(heard(), "notified extent notified value notified ");
    EXPECT_EQ(extent->text(), L"401.07 deg");
    EXPECT_FALSE(extent->valid());
    EXPECT_FALSE(extent->toSelection());
}

TEST_F(Revolve, TheMissingTypeOfAFreshHandleBringsOverItsObjectAndItsAngle)
{
    handle->angle(1.0);
    // Sets the object on the handle behind the input's back. The change that follows must bring it
    // over along with the angle, although the handle never received the type To.
    handle->inferedSelection(selectionOf("Sketch1/Curve1"));
    handle->changed(/*byUser=*/true);

    EXPECT_EQ(pathOf(extent->toSelection()), "Sketch1/Curve1");
    EXPECT_EQ(extent->value(), 1.0);
    EXPECT_EQ(heard(), "notified extent notified value notified ");
}

TEST_F(Revolve, ForgetsItsObjectWhenTheCommandEnds)
{
    drag->snapTo(hit("Sketch1/Curve1", {0, -40, 0}));
    ASSERT_TRUE(extent->toSelection());
    // A cancelled end releases the object too, as the ordinary end does in the extrude test.
    extent->preCommandEndNotification(/*cancelled=*/true);
    EXPECT_FALSE(extent->toSelection());
}

TEST_F(Revolve, EveryTypeButAngleIsAnExtentToItsListenersButRecordedAsAnAngle)
{
    // A number chosen to match none of the types named in these tests. Listeners are told of an
    // extent, yet the transcript falls back to the angle, which is still pi / 2.
    extent->revolveExtentType(static_cast<RevolveExtentType>(7));
    EXPECT_EQ(heard(), "notified extent notified ");
    EXPECT_EQ(record([&] { extent->changed(); }), "Commands.SetDouble Angle 1.5707963267948966\n");
}

TEST_F(Revolve, ARecordedToReplaysOnAFreshCommand)
{
    const std::string transcript = record([&] { drag->snapTo(hit("Sketch1/Curve1", {0, -40, 0})); });
    // In contrast to the extrude line there is no input key, just the path and the point, so the
    // replay has to find the input by itself.
    EXPECT_EQ(transcript, "Commands.SetInferSelection  \"Sketch1/Curve1\" 0,-40,0\n");

    start();
    replay(transcript);
    EXPECT_EQ(pathOf(extent->toSelection()), "Sketch1/Curve1");
    // The point lies on the negative Y side. It comes out as three quarters of a turn and not as
    // -pi / 2, which keeps the angle within the valid range from 0 to 360 degrees.
    EXPECT_DOUBLE_EQ(extent->value(), 1.5 * pi);
    EXPECT_EQ(extent->text(), L"(To)");

    // Replaying a plain number over a To has to switch the extent back, as the text shows.
    replay("Commands.SetDouble Angle 0");
    EXPECT_EQ(extent->text(), L"0 deg");
    extent->resetToSelection();
    EXPECT_FALSE(extent->toSelection() || handle->inferedSelection());
}

template <class Record>
std::string jsonOf(const Record& record)
{
    Ks::JSONNode node;
    record.onToJSON(node);
    return node.toString();
}

TEST(ExtentRecords, GoToJSONAndBack)
{
    ExtrudeDistanceManipulatorPlacementData extrude;
    // Compares the end of the text alone, since the fields of the base record come first and their
    // defaults are not the subject here.
    EXPECT_THAT(jsonOf(extrude),
                testing::EndsWith(R"("extrudeExtentsType":1,"profileAboutRadius":-1.0,"isNearestDistance":false})"));
    const std::string extrudeText = R"({"origin":[1.0,2.0,3.0],"direction":[0.0,1.0,0.0],)"
                                    R"("extrudeExtentsType":4,"profileAboutRadius":0.1,"isNearestDistance":true})";
    EXPECT_TRUE(extrude.onFromJSON(Ks::JSONNode(extrudeText)));
    EXPECT_EQ(jsonOf(extrude), extrudeText);

    RevolveAngleManipulatorPlacementData revolve;
    // The texts are compared letter by letter, so the spelling and the order of the keys are part
    // of the format. Changing either would break reading what was stored before.
    const std::string revolveText = R"({"center":[1.0,2.0,3.0],"axis":[1.0,0.0,0.0],"zeroDirection":[0.0,1.0,0.0],)"
                                    R"("revolveExtentType":3,"isNearestDistance":true,)"
                                    R"("revolveProfileCenter":[4.0,5.0,6.0],"UseFirstInersectionAsPivot":true})";
    EXPECT_TRUE(revolve.onFromJSON(Ks::JSONNode(revolveText)));
    // An empty object is accepted and changes nothing: a key that is absent keeps the member's
    // current value, as the comparison below confirms.
    EXPECT_TRUE(revolve.onFromJSON(Ks::JSONNode("{}")));
    EXPECT_EQ(jsonOf(revolve), revolveText);
}

TEST(ExtentRecords, AMistypedKeyResetsItsMemberAndOnlyTheBaseCanFail)
{
    ExtrudeDistanceManipulatorPlacementData extrude;
    // A text where a number belongs does not fail the read but puts the type back to None. The
    // absent radius keeps its default and the key after the bad one is still read.
    EXPECT_TRUE(extrude.onFromJSON(Ks::JSONNode(R"({"extrudeExtentsType":"To","isNearestDistance":true})")));
    EXPECT_EQ(extrude.extrudeExtentsType, ExtrudeExtentType::None);
    EXPECT_EQ(extrude.profileAboutRadius, -1.0);
    EXPECT_TRUE(extrude.isNearestDistance);
    // "origin" belongs to the base record, whose failure is the one that is reported to the
    // caller.
    EXPECT_FALSE(extrude.onFromJSON(Ks::JSONNode(R"({"origin":"here"})")));

    RevolveAngleManipulatorPlacementData revolve;
    // The bad axis makes the read fail, yet the fields of the derived record are still taken over.
    // A caller that gets false must therefore not assume an untouched record.
    EXPECT_FALSE(revolve.onFromJSON(Ks::JSONNode(R"({"axis":1,"revolveExtentType":2})")));
    EXPECT_EQ(revolve.revolveExtentType, RevolveExtentType::To);
}

} // namespace
} // namespace Kv::Test

namespace Kv::Test {
namespace {

/// A gesture on an extent input of a sample command, and a call-out within it where a listener takes the input away.
struct SampleGesture {
    const char* story;
    std::function<void(const std::function<void()>& takeAway)> arm;
    // Returns the result of the text command where the gesture is one, so that its code and
    // message can be checked as well. Drags and typing simply report success.
    std::function<Ks::TextCommandResult()> act;
    std::function<void()> expectFinished; ///< once the listener only disabled the input
};

TEST_F(Extrude, TheSampleLeavesAGestureOnceAListenerTookItsInputAwayAndElseFinishesIt)
{
    const auto done = [] { return Ks::TextCommandResult::success(); };
    const SampleGesture gestures[] = {
        {"a drag onto an object, which the handle announces",
         [&](const auto& takeAway) {
             handle->selectionNotification()->addSubscriber(this, [=](const auto&) { takeAway(); });
         },
         [&] {
             drag->snapTo(hit("WorkPlane1", {3, 4, 15}));
             return done();
         },
         [&] {
             EXPECT_EQ(pathOf(extent->toSelection()), "WorkPlane1");
             EXPECT_EQ(extent->value(), 15.0);
         }},
        {"a number typed over an extent, which the command turns back into a distance",
         [&](const auto& takeAway) {
             // Set before the listener is installed, because this switch raises a type event of
             // its own and would take the input away while still arming. The typed number then
             // causes the second type event, the one back to Distance.
             extent->extrudeExtentsType(ExtrudeExtentType::All);
             listener = [=](CommandInputEvent& event) {
                 if (Ks::isA<CommandInputExtentTypeChangedEvent>(&event))
                     takeAway();
             };
         },
         [&] {
             extent->typeValue(L"5 mm");
             return done();
         },
         [&] {
             EXPECT_EQ(extent->extrudeExtentsType(), ExtrudeExtentType::Distance);
             EXPECT_EQ(extent->text(), L"5 mm");
         }},
        {"a replayed To, which the handle announces",
         [&](const auto& takeAway) {
             handle->selectionNotification()->addSubscriber(this, [=](const auto&) { takeAway(); });
         },
         [&] { return run("Commands.SetInferSelection1 Distance Body2/Face1 70,4,0.1"); },
         [&] {
             EXPECT_EQ(pathOf(extent->toSelection()), "Body2/Face1");
             EXPECT_EQ(extent->value(), 0.1);
         }},
    };
    for (const SampleGesture& gesture : gestures) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(gesture.story) + ", a listener that " + way.name);
            start();
            bool taken = false;
            gesture.arm([&, input = extent] {
                if (!std::exchange(taken, true))
                    way.takeAway(*input);
            });
            const Ks::TextCommandResult result = gesture.act();
            listener = nullptr;
            EXPECT_TRUE(taken);
            // Losing the input is no error of the text command: it must stop quietly and report
            // success for every way.
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(result.message, L"");
            if (way.inputLivesOn)
                gesture.expectFinished();
            endCommand();
        }
    }
}

TEST_F(Revolve, TheSampleLeavesATypedAngleOnceAListenerOfTheExtentTookItsInputAway)
{
    for (const TakingAway& way : kWaysOfTakingAnInputAway) {
        SCOPED_TRACE(std::string("a listener that ") + way.name);
        start();
        // Happens before the listener is set, so the event that takes the input away is the return
        // to Angle that the typed 30 causes.
        extent->revolveExtentType(RevolveExtentType::Full);
        bool taken = false;
        listener = [&, input = extent](CommandInputEvent& event) {
            if (Ks::isA<CommandInputExtentTypeChangedEvent>(&event) && !std::exchange(taken, true))
                way.takeAway(*input);
        };
        extent->typeValue(L"30");
        listener = nullptr;
        EXPECT_TRUE(taken);
        if (way.inputLivesOn) {
            EXPECT_EQ(extent->text(), L"30 deg");
        }
        endCommand();
    }
}

// An object can be released by the input, by its handle or by whichever of them comes last, and
// its deletion calls foreign code at that very moment. The rows therefore vary both the holder and
// the gesture that makes it let go.
TEST_F(Extrude, WhoeverWatchesTheObjectThatItLetsGoOfMayTakeTheInputAway)
{
    const auto snapTo = [&](const auto& object) { drag->snapTo(object); };
    const auto snapAndMoveOff = [&](const auto& object) {
        drag->snapTo(object);
        drag->moveTo(7.0); // the handle lets go of the object, the input keeps it
    };
    // Bypasses the input, so that the handle's reference is the last one once the caller's is
    // gone.
    const auto handleOnly = [&](const auto& object) { handle->inferedSelection(object); };
    const auto onlyEnds = [] {};
    // The input takes an object read back and hands it to its handle, and either may have held the first one last.
    const auto replayAnother = [&] { extent->setInferenceSelectionFromTranscript(selectionOf("Body1/Face1")); };
    // Input and handle have to agree on the new object in the end, whichever of them released the
    // old one.
    const auto replayedBoth = [&] {
        EXPECT_EQ(pathOf(extent->toSelection()), "Body1/Face1");
        EXPECT_EQ(pathOf(handle->inferedSelection()), "Body1/Face1");
    };
    const LettingGo gestures[] = {
        {"a drag from one object onto another", snapTo,
         [&] {
             // The new target replaces the first one in input and handle. The deletion happens
             // during the exchange, before the value is updated to the 0.1 of the new point.
             drag->snapTo(hit("Body2/Face1", {70, 4, 0.1}));
         },
         [&] {
             EXPECT_EQ(pathOf(extent->toSelection()), "Body2/Face1");
             EXPECT_EQ(extent->value(), 0.1);
         }},
        {"All chosen over an object", snapTo, [&] { drag->choose(ExtrudeExtentType::All); },
         [&] {
             EXPECT_FALSE(extent->toSelection());
             EXPECT_EQ(extent->extrudeExtentsType(), ExtrudeExtentType::All);
         }},
        {"the object reset", snapTo, [&] { extent->resetToSelection(); },
         [&] { EXPECT_FALSE(extent->toSelection() || handle->inferedSelection()); }},
        {"the object reset, while the input alone holds it", snapAndMoveOff, [&] { extent->resetToSelection(); },
         [&] { EXPECT_FALSE(extent->toSelection() || handle->inferedSelection()); }},
        {"another object replayed", snapTo, replayAnother, replayedBoth},
        {"another object replayed, while the input alone holds the first", snapAndMoveOff, replayAnother, replayedBoth},
        {"another object replayed, while the handle alone holds the first", handleOnly, replayAnother, replayedBoth},
        {"the handle's object cleared", handleOnly, [&] { handle->clearInferedSelection(); },
         [&] { EXPECT_FALSE(handle->inferedSelection() || handle->isPositionChangeNeeded()); }},
        {"the command ended, while the input alone holds the object", snapAndMoveOff, [&] { endCommand(); }, onlyEnds},
        {"the command ended, while the handle holds the object too", snapTo, [&] { endCommand(); }, onlyEnds},
    };
    // Makes a new selection for every round, as the one of the round before was deleted by its
    // gesture.
    expectEachToLetGoSafely([&] { start(); }, [&] { return hit("WorkPlane1", {3, 4, 15}); }, gestures);
}

TEST_F(Revolve, WhoeverWatchesTheObjectThatItLetsGoOfMayTakeTheInputAway)
{
    const auto snapTo = [&](const auto& object) { drag->snapTo(object); };
    const auto snapAndMoveOff = [&](const auto& object) {
        drag->snapTo(object);
        drag->moveTo(1.0); // the handle lets go of the object, the input keeps it
    };
    const auto handleOnly = [&](const auto& object) { handle->inferedSelection(object); };
    const auto onlyEnds = [] {};
    const LettingGo gestures[] = {
        {"a drag from one object onto another", snapTo,
         [&] {
             drag->snapTo(hit("Body1/Face3", {20, 15, 10}));
         },
         [&] { EXPECT_EQ(pathOf(extent->toSelection()), "Body1/Face3"); }},
        {"Full chosen over an object", snapTo, [&] { drag->choose(RevolveExtentType::Full); },
         [&] {
             EXPECT_FALSE(extent->toSelection());
             EXPECT_EQ(extent->text(), L"(Full)");
         }},
        {"the object reset, while the input alone holds it", snapAndMoveOff, [&] { extent->resetToSelection(); },
         [&] { EXPECT_FALSE(extent->toSelection() || handle->inferedSelection()); }},
        {"the sample's drag moving off an object that the handle alone holds", handleOnly, [&] { drag->moveTo(1.0); },
         [&] { EXPECT_EQ(extent->value(), 1.0); }},
        {"the command ended, while the input alone holds the object", snapAndMoveOff, [&] { endCommand(); }, onlyEnds},
        {"the command ended, while the handle holds the object too", snapTo, [&] { endCommand(); }, onlyEnds},
    };
    expectEachToLetGoSafely([&] { start(); }, [&] { return hit("Sketch1/Curve1", {0, -40, 0}); }, gestures);
}

TEST_F(Extrude, AWatcherOfItsObjectMayEndTheCommandWhileACalleeDestroysTheSet)
{
    // Two teardowns nest here: destroying the set deletes the object, and its watcher ends the
    // command that owns the set.
    expectTheSetToGoWhileAWatcherOfItsObjectEndsTheCommand([&] { start(); },
                                                           [&] {
                                                               return hit("WorkPlane1", {3, 4, 15});
                                                           });
}

TEST_F(Extrude, AWatcherOfItsObjectMayDestroyTheSetAsTheCommandEndsAndTheInputsAfterItAreToldNothing)
{
    endCommand();
    startCommand({.createInputs = [&](CommandInputSet& set) {
        ExtrudeDistanceCommandInput::make(&set, 1, info(L"Side one"), nullptr, /*useManipulator=*/true);
        // This second input comes after the one that holds the object. If the loop that tells the
        // inputs of the command's end went on after the set was destroyed, it would reach this one
        // after its destruction.
        ExtrudeDistanceCommandInput::make(&set, 2, info(L"Side two"), nullptr, /*useManipulator=*/true);
    }});
    listenTo(L"Side one");
    std::optional<DeletionWatcher> watcher;
    {
        const Ks::StrongRef<Ks::LogicalSelection> held = hit("WorkPlane1", {3, 4, 15});
        // Fetches the set now and captures the pointer, since the watcher runs while the input is
        // letting go and extent should not be asked then.
        watcher.emplace(*held, [set = extent->commandInputSet()] { set->destroy(); });
        drag->snapTo(held);
        drag->moveTo(7.0); // the input alone holds the object
    }
    endCommand();
    EXPECT_TRUE(watcher->heard());
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
}

TEST_F(Revolve, AWatcherOfItsObjectMayEndTheCommandWhileACalleeDestroysTheSet)
{
    expectTheSetToGoWhileAWatcherOfItsObjectEndsTheCommand([&] { start(); },
                                                           [&] {
                                                               return hit("Sketch1/Curve1", {0, -40, 0});
                                                           });
}

/// A handle of another module that works its distance out in a way of its own.
class MeasuringHandle final : public ExtrudeDistancemanipulator {
public:
    static MeasuringHandle* make(InteractiveCommandBase* command) { return Kv::created(new MeasuringHandle(command)); }

    double distance() const override
    {
        // Reads the value before the hook runs. The hook may destroy the handle, so what follows
        // it must use locals alone.
        const double held = ExtrudeDistancemanipulator::distance();
        if (const auto measure = std::exchange(onNextMeasure, nullptr))
            measure();
        return held;
    }

    void distance(double newDistance) override
    {
        ExtrudeDistancemanipulator::distance(newDistance);
        // The base has stored the new distance already, so a handle that survives the hook is up
        // to date. Nothing follows the hook, as the handle may be gone.
        if (const auto move = std::exchange(onNextMove, nullptr))
            move();
    }

    // Mutable because the const getter has to empty it, which makes the hook fire once.
    mutable std::function<void()> onNextMeasure;
    std::function<void()> onNextMove;

private:
    explicit MeasuringHandle(InteractiveCommandBase* command) : ExtrudeDistancemanipulator(command, 0, 0) {}
};

/// An extrude distance of another module, which reacts to its visibility and has a handle of its own kind.
class ShownDistance final : public ExtrudeDistanceCommandInput {
public:
    static ShownDistance* make(CommandInputSet* set, Info* info) { return Kv::created(new ShownDistance(set, info)); }

    std::function<void()> onNextVisibility;

private:
    ShownDistance(CommandInputSet* set, Info* info)
        : ExtrudeDistanceCommandInput(set, 1, info, nullptr, /*useManipulator=*/true)
    {}

    void onVisibilityChanged() override
    {
        // The reaction replaces the base behaviour for this one call, and the function returns
        // without touching a member, since the input may have been destroyed in it.
        if (const auto react = std::exchange(onNextVisibility, nullptr))
            return react();
        ExtrudeDistanceCommandInput::onVisibilityChanged();
    }

    void createManipulators(ManipulatorList& list) override
    {
        // Puts a MeasuringHandle in the place of the handle that the base class would make. It is
        // tied to this input before the list takes it over, and until then the unique_ptr owns it.
        std::unique_ptr<MeasuringHandle> handle(MeasuringHandle::make(interactiveCommandOf(*this)));
        handle->commandInput(this);
        list.push_back(std::move(handle));
    }
};

TEST_F(Extrude, TheHooksOfAnInputAndAHandleOfAnotherModuleMayTakeTheInputAway)
{
    const auto atVisibility = [&](const std::function<void()>& takeAway) {
        // The cast by reference throws if the command holds an input of another class, so a wrong
        // setup shows up at once.
        dynamic_cast<ShownDistance&>(*extent).onNextVisibility = takeAway;
    };
    const auto atMeasure = [&](const std::function<void()>& takeAway) {
        dynamic_cast<MeasuringHandle&>(*handle).onNextMeasure = takeAway;
    };
    const auto atMove = [&](const std::function<void()>& takeAway) {
        dynamic_cast<MeasuringHandle&>(*handle).onNextMove = takeAway;
    };
    const auto begin = [&] { handle->beginChange(); };
    const auto snap = [&] { drag->snapTo(hit("WorkPlane1", {3, 4, 15})); };
    const auto move = [&] { drag->moveTo(7.5); };
    const auto end = [&] { handle->endChange(); };
    // Captures the pointer by value because `what` is a parameter that is gone when the check
    // finally runs.
    const auto heardOf = [&](const char* what) { return [=, this] { EXPECT_EQ(heard(), what); }; };
    const auto restsOnThePlane = [&] {
        EXPECT_EQ(pathOf(extent->toSelection()), "WorkPlane1");
        EXPECT_EQ(extent->value(), 15.0);
    };
    const auto isAt7_5 = [&] { EXPECT_EQ(extent->value(), 7.5); };
    const struct {
        const char* story;
        std::function<void(const std::function<void()>& takeAway)> arm;
        std::function<void()> gesture;
        std::function<void()> expectFinished; ///< once the hook only disabled the input
    } cases[] = {
        {"the input's visibility, as a drag begins", atVisibility, begin, heardOf("begin ")},
        {"the input's visibility, as the handle moves onto an object", atVisibility, snap, restsOnThePlane},
        {"the input's visibility, as the handle moves", atVisibility, move, isAt7_5},
        {"the input's visibility, as a drag ends", atVisibility, end, heardOf("end ")},
        {"the handle's distance, as it moves onto an object", atMeasure, snap, restsOnThePlane},
        {"the handle's distance, as it moves", atMeasure, move, isAt7_5},
        {"the handle's new distance, as the sample's drag moves it onto an object", atMove, snap, restsOnThePlane},
        {"the handle's new distance, as the sample's drag moves it", atMove, move, isAt7_5},
    };
    for (const auto& [story, arm, gesture, expectFinished] : cases) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(story) + ", a hook that " + way.name);
            startCommand({[&](CommandInputSet& set) { ShownDistance::make(&set, info(L"Shown")); }});
            listenTo(L"Shown");
            bool taken = false;
            arm([&, input = extent] {
                // Needs no guard against a second call, unlike the listeners elsewhere, because
                // the hooks empty themselves before they run.
                taken = true;
                way.takeAway(*input);
            });
            // Drops what creating the input announced, so the rows for beginning and ending a drag
            // see their single word alone.
            heard();
            gesture();
            EXPECT_TRUE(taken);
            if (way.inputLivesOn)
                expectFinished();
            endCommand();
        }
    }
}

} // namespace
} // namespace Kv::Test

/*
 * Registers companion creators with the library's registries, makes an object that each registry
 * serves, and looks at which companions the object carries. A scoped CompanionRegistration offers
 * Badge::make or a lambda until its block ends, and the object's make then calls the creators in
 * the order of their registration. Badge::worn is shared by these tests and must return to zero
 * once the owners are gone. Several tests place a creator between two badges that removes or
 * re-enables the input while it is still being made. The last ones use registries directly, for
 * deferred creation and for copying and moving.
 */
#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"
#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Client/Components/Manipulators/QuantityManipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Support/SessionTest.h"
#include "Tests/Support/TakingInputsAway.h"

namespace Kv::Test {
namespace {

using namespace Components;

// A companion that can be recognised by its type and counted. It keeps the notifier that its
// creator was handed, so a test can check that this was the very object being made.
struct Badge : ScCompanionBase {
    static Ks::StrongRefCreator<ScCompanionBase> make(const ScNotifier* wearer) { return new Badge(wearer); }
    // The pointer is kept for comparison only and is not dereferenced here, so a badge makes no
    // demand on how far its owner has been built.
    explicit Badge(const ScNotifier* owner) : wearer(owner) { ++worn; }
    ~Badge() override { --worn; }

    // Static, and so common to every test below: a badge left over from one test would upset the
    // zero that the next one expects.
    static inline int worn = 0; ///< badges alive
    const ScNotifier* wearer;
};

/// `make` answers an object for its caller to own.
template <class Registry, class Make>
void expectCompanionsFrom(const Make& make)
{
    // Makes a fresh object at each call, because creators are asked while an object is made; one
    // made earlier would not show that a registration has come or gone.
    const auto badgesOfANewObject = [&] {
        // Owns the object until the count has been taken. On return the object is destroyed and
        // its badges with it, so two calls do not affect each other.
        const std::unique_ptr<ScNotifier> object(make());
        // The cast passes over companions from other creators, such as those of the samples.
        // Comparing the wearer then rejects a badge whose creator was given some other object than
        // this one.
        return std::ranges::count_if(object->companions(), [&](const auto& companion) {
            const auto* badge = dynamic_cast<const Badge*>(companion.get());
            return badge && badge->wearer == object.get();
        });
    };

    {
        // Two, since a registry is only asked when it offers more than the object has: the samples give handles one.
        const CompanionRegistration<Registry> first(&Badge::make), second(&Badge::make);
        EXPECT_EQ(badgesOfANewObject(), 2) << typeid(Registry).name();
    }
    // Both registrations ended with the block above, so their creators must be out of the registry
    // again. An object made now gets no badge, whatever else is still registered.
    EXPECT_EQ(badgesOfANewObject(), 0) << typeid(Registry).name();
}

using Companions = SessionTest;

// Each pair below names a registry and a way to make an object that it serves. A registry that is
// not asked gives 0 instead of 2, and one that keeps withdrawn creators gives more than 0 at the
// second count.
TEST_F(Companions, EveryRegistryServesTheCreatorsOfAnotherModuleUntilTheyAreWithdrawn)
{
    // An input made without a set belongs to the caller, which is what expectCompanionsFrom needs
    // in order to delete it. In a set, the input would have a second owner.
    constexpr CommandInputSet* kNoSet = nullptr;
    constexpr auto kImage = PointOnPathCommandInput::ImageType::Default;
    // One running command serves all the handles below. They are made for it but owned by
    // expectCompanionsFrom, which deletes each of them before the next is made.
    InteractiveCommandBase* command = &startCommand({});
    Info* key = info(L"Key");

    expectCompanionsFrom<CompanionClassFactoryForExtrudeDistanceCommandInput>(
        [&] { return ExtrudeDistanceCommandInput::make(kNoSet, 1, key, nullptr, true); });
    expectCompanionsFrom<CompanionClassFactoryForRevolveAngleCommandInput>(
        [&] { return RevolveAngleCommandInput::make(kNoSet, 1, key); });
    expectCompanionsFrom<CompanionClassFactoryForPointOnPathCommandInput>(
        [&] { return PointOnPathCommandInput::make(kNoSet, 1, key, nullptr, false, kImage); });
    expectCompanionsFrom<CompanionClassFactoryForJointOriginOnSplineCommandInput>(
        [&] { return JointOriginOnSplineCommandInput::make(kNoSet, 1, key, nullptr, false, kImage); });
    // The dialog data is made for no input here. Its registry is asked all the same.
    expectCompanionsFrom<CompanionClassFactoryForPointOnPathCommandInputUIData>(
        [] { return PointOnPathCommandInputUIData::make(nullptr); });
    expectCompanionsFrom<CompanionClassFactoryForLoftPointOnPathCommandInput>(
        [&] { return LoftPointOnPathCommandInput::make(kNoSet, 1, key); });
    expectCompanionsFrom<CompanionClassFactoryForLoftProfilePOPCommandInput>(
        [&] { return LoftProfilePOPCommandInput::make(kNoSet, 1, key, 0, false, true); });

    expectCompanionsFrom<CompanionClassFactoryForExtrudeDistancemanipulator>(
        [&] { return ExtrudeDistancemanipulator::make(command, 0, 0); });
    expectCompanionsFrom<CompanionClassFactoryForRevolveAngleManipulator>(
        [&] { return RevolveAngleManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForPointOnPathManipulator>(
        [&] { return PointOnPathManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForBoundedPointOnPathManipulator>(
        [&] { return BoundedPointOnPathManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForPatternOnPathDistanceManipulator>(
        [&] { return PatternOnPathDistanceManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForQuantityManipulator>(
        [&] { return QuantityManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForLoftPointOnPathManipulator>(
        [&] { return LoftPointOnPathManipulator::make(command); });
    expectCompanionsFrom<CompanionClassFactoryForLoftProfilePOPManipulator>(
        [&] { return LoftProfilePOPManipulator::make(command); });
}

// Looks at the three ways in which an owner can end: deleted when complete, given up while it is
// being made on its own, and left in a set after its making failed.
TEST_F(Companions, DieWithTheirOwnerAndWithAnOwnerThatFailedToBeMade)
{
    InteractiveCommandBase* command = &startCommand({});
    // The set decides on ownership: with null the answer is the caller's to delete, otherwise the
    // set holds the input.
    const auto makeInput = [&](CommandInputSet* set) {
        return PointOnPathCommandInput::make(set, 1, info(L"Key"), nullptr, false,
                                             PointOnPathCommandInput::ImageType::Default);
    };
    {
        // These registrations have a block of their own, so that they are withdrawn before the
        // second part registers its pairs of creators.
        const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> onHandles(&Badge::make);
        const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> onInputs(&Badge::make);
        // Nothing else owns the handle and the input, so deleting them at once must release the
        // badges that they were given while being made.
        delete PointOnPathManipulator::make(command);
        delete makeInput(nullptr);
        EXPECT_EQ(Badge::worn, 0);
    }

    // A badge, then a creator that cannot be called.
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> badgeOnHandles(&Badge::make);
    // A null pointer makes an empty std::function, and calling that throws std::bad_function_call.
    // It is registered after the badge, so the object already has a companion when the failure
    // comes.
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> brokenOnHandles(nullptr);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> badgeOnInputs(&Badge::make);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> brokenOnInputs(nullptr);

    // The exception leaves the caller no pointer to delete. The library must therefore free the
    // unfinished object itself, and a count of zero shows that the badge attached before the
    // failure went too.
    EXPECT_THROW(PointOnPathManipulator::make(command), std::bad_function_call);
    EXPECT_THROW(makeInput(nullptr), std::bad_function_call);
    EXPECT_EQ(Badge::worn, 0);

    // With a set the outcome differs: the input already stands in the set when its creators are
    // called, so the failure leaves it there, and the set stays its owner.
    std::unique_ptr<CommandInputSet> set = CommandInputSet::make(command);
    EXPECT_THROW(makeInput(set.get()), std::bad_function_call);
    // Must hold before the next line, since front() of an empty list has no defined result.
    ASSERT_EQ(set->size(), 1u);
    EXPECT_EQ(set->inputs().front()->companions().size(), 1u) << "the companions attached before the failure stay";
    // Destroying the set destroys the input that it kept, which is the last holder of a badge in
    // this test.
    set.reset();
    EXPECT_EQ(Badge::worn, 0);
}

/// Makes each input into a running command's set with creators around one that takes the input away while it is made.
class ACreator : public Companions {
protected:
    // For each way of taking an input away, starts a new command, registers badge, taker and badge
    // for one registry, and lets `make` build the input. If the input lives on, it must have both
    // badges and `make` must answer it; if not, `make` must answer null and no badge may be left.
    template <class Registry, class Make>
    void mayTakeAwayTheInputThatItServes(const Make& make)
    {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(typeid(Registry).name()) + ", a creator that " + way.name);
            // Gives the set an input with id 1 beforehand, so the one under test, made with id 2,
            // is not the only one there when it is taken away.
            const auto other = [&](CommandInputSet& set) { RevolveAngleCommandInput::make(&set, 1, info(L"Other")); };
            // A new command for each way, as the act of the round before may have changed the set,
            // and endCommand has closed that command.
            CommandInputSet& set = *startCommand({other}).commandInputSet();
            // The order of these three declarations is the order in which the creators are called.
            // A badge must come before the taker to show that companions already attached are
            // released, and one after it to show whether the calls go on.
            const CompanionRegistration<Registry> before(&Badge::make);
            // The generic parameter lets one lambda fit every registry, each of which passes its
            // own type of input.
            const CompanionRegistration<Registry> taker([&](auto* input) {
                way.takeAway(*input);
                // An empty result adds no companion. That is why a surviving input has 2
                // companions after three creators and not 3.
                return Ks::StrongRefCreator<ScCompanionBase>();
            });
            const CompanionRegistration<Registry> after(&Badge::make);

            // The set owns the input, so the pointer is only looked at. It is null when the input
            // went away during its making.
            const CommandInputBase* made = make(set);
            if (way.inputLivesOn) {
                // Stops the test here on null, before the next line reads through the pointer.
                ASSERT_TRUE(made);
                EXPECT_EQ(made->companions().size(), 2u);
            } else {
                EXPECT_FALSE(made);
                EXPECT_EQ(Badge::worn, 0) << "the companions that it had went with it, and no more were made";
            }
            // Ends the command while the three registrations still stand, so the badges must go
            // because their input goes and not because their creator was withdrawn.
            endCommand();
            EXPECT_EQ(Badge::worn, 0);
        }
    }
};

// All inputs get id 2 because id 1 is taken by the other input that the fixture puts into the set.
TEST_F(ACreator, MayTakeAwayTheInputThatItServesWhichThenIsNotMade)
{
    constexpr auto kImage = PointOnPathCommandInput::ImageType::Default;
    Info* key = info(L"Key");

    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForExtrudeDistanceCommandInput>(
        [&](CommandInputSet& set) { return ExtrudeDistanceCommandInput::make(&set, 2, key, nullptr, true); });
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForRevolveAngleCommandInput>(
        [&](CommandInputSet& set) { return RevolveAngleCommandInput::make(&set, 2, key); });
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForPointOnPathCommandInput>(
        [&](CommandInputSet& set) { return PointOnPathCommandInput::make(&set, 2, key, nullptr, false, kImage); });
    // The joint origin's own creators, which would come after those of the point on a path, are not called either.
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForPointOnPathCommandInput>([&](CommandInputSet& set) {
        return JointOriginOnSplineCommandInput::make(&set, 2, key, nullptr, false, kImage);
    });
    // A joint origin input is served by two registries. Here only its own has the badges and the
    // taker, so the input is taken away at the later of the two stages.
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForJointOriginOnSplineCommandInput>([&](CommandInputSet& set) {
        return JointOriginOnSplineCommandInput::make(&set, 2, key, nullptr, false, kImage);
    });
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForLoftPointOnPathCommandInput>(
        [&](CommandInputSet& set) { return LoftPointOnPathCommandInput::make(&set, 2, key); });
    mayTakeAwayTheInputThatItServes<CompanionClassFactoryForLoftProfilePOPCommandInput>(
        [&](CommandInputSet& set) { return LoftProfilePOPCommandInput::make(&set, 2, key, 0, false, true); });
}

// The creators serve the handle, but the taker removes the input that is making this handle. The
// act thus strikes the owner from within the making of the thing it owns.
TEST_F(ACreator, MayTakeAwayTheExtentInputWhoseNewHandleItServes)
{
    // The registry type travels as an empty std::type_identity argument, from which the compiler
    // deduces it; a call to a lambda cannot simply name its template arguments in angle brackets.
    const auto mayTakeAway = [&]<class Registry>(std::type_identity<Registry>, const auto& make) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string(typeid(Registry).name()) + ", a creator that " + way.name);
            const auto other = [&](CommandInputSet& set) { RevolveAngleCommandInput::make(&set, 1, info(L"Other")); };
            CommandInputSet& set = *startCommand({other}).commandInputSet();
            // Made before the creators are registered, so that the taker has an input to act on.
            // The handle does not exist yet; enabling the input brings it about.
            CommandInputBase* made = make(set);
            const CompanionRegistration<Registry> before(&Badge::make);
            // The handle passed in is ignored, since it is the captured input that has to go.
            const CompanionRegistration<Registry> taker([&](auto*) {
                way.takeAway(*made);
                return Ks::StrongRefCreator<ScCompanionBase>();
            });
            const CompanionRegistration<Registry> after(&Badge::make);

            // Makes the handle and so calls the three creators. Afterwards `made` may point to a
            // destroyed input, so it is used again only if the way says that the input lives on.
            made->enable();
            if (way.inputLivesOn) {
                // A cast to a reference throws std::bad_cast for an input without handles, so the
                // search never runs on a wrong type.
                const auto* handle = dynamic_cast<const UsesManipulator&>(*made).findManipulator<Manipulator>();
                ASSERT_TRUE(handle);
                EXPECT_EQ(handle->companions().size(), 2u + 1u) << "the sample's drag, and two badges";
            }
            // For a way that destroys the input there is nothing left to look at, and the count
            // after the command's end is the whole check.
            endCommand();
            EXPECT_EQ(Badge::worn, 0);
        }
    };
    mayTakeAway(std::type_identity<CompanionClassFactoryForExtrudeDistancemanipulator>(), [&](CommandInputSet& set) {
        return ExtrudeDistanceCommandInput::make(&set, 2, info(L"Key"), nullptr, true);
    });
    mayTakeAway(std::type_identity<CompanionClassFactoryForRevolveAngleManipulator>(),
                [&](CommandInputSet& set) { return RevolveAngleCommandInput::make(&set, 2, info(L"Key")); });
}

// Here the input is complete and in its set when the taker acts; what is being made is the
// separate data object that refers to it.
TEST_F(ACreator, OfTheDialogDataMayTakeAwayItsInputWhichThenHasNoData)
{
    constexpr auto kImage = PointOnPathCommandInput::ImageType::Default;
    // The two kinds of input share the key Point and can both be read as a
    // PointOnPathCommandInput, so the loop below treats them alike.
    const std::function<void(CommandInputSet&)> makes[] = {
        [&](CommandInputSet& set) { PointOnPathCommandInput::make(&set, 1, info(L"Point"), nullptr, false, kImage); },
        [&](CommandInputSet& set) {
            JointOriginOnSplineCommandInput::make(&set, 1, info(L"Point"), nullptr, false, kImage);
        },
    };
    using Registry = CompanionClassFactoryForPointOnPathCommandInputUIData;
    for (const auto& make : makes) {
        for (const TakingAway& way : kWaysOfTakingAnInputAway) {
            SCOPED_TRACE(std::string("a creator that ") + way.name);
            startCommand({make});
            // Taken before the creators are registered, because the taker acts on it. The
            // reference holds only as long as the input, hence the check of inputLivesOn before
            // its next use.
            auto& point = input<PointOnPathCommandInput>(L"Point");
            const CompanionRegistration<Registry> before(&Badge::make);
            const CompanionRegistration<Registry> taker([&](auto*) {
                way.takeAway(point);
                return Ks::StrongRefCreator<ScCompanionBase>();
            });
            const CompanionRegistration<Registry> after(&Badge::make);

            // The caller owns the data, unlike an input in a set. An empty pointer is the answer
            // when the input vanished on the way.
            const std::unique_ptr<PointOnPathCommandInputUIData> data = PointOnPathCommandInputUIData::make(&point);
            if (way.inputLivesOn) {
                ASSERT_TRUE(data);
                EXPECT_EQ(data->companions().size(), 2u);
                // A change made through the data must show in the input, which proves that data
                // made around a disturbance is still joined to its input.
                data->setDontShowInCommandDialog();
                EXPECT_FALSE(point.shownInCommandDialog());
            } else {
                EXPECT_FALSE(data);
                EXPECT_EQ(Badge::worn, 0) << "the companions that it had went with it, and no more were made";
            }
            // The data is a local of this round and is destroyed after the command has ended, so
            // it outlives its input here.
            endCommand();
        }
    }
}

/// Starts commands with an input whose new handle has a creator of its companions that acts on the input as the input
/// begins, before the handle stands in the input's list.
class AnEnablingCreator : public PathTest {
protected:
    /// How many handles the input has, its value and validity, and whether it is enabled and its handle shown and
    /// placed.
    static std::string stateOf(const CommandInputBase& input)
    {
        // Puts everything into one string, so a single comparison covers it and a failure prints
        // both states. One shown handle and a value of 2.5 give "1 handle, 2.500000 valid,
        // enabled, shown, placed". Without a handle the last two parts are left out, as front()
        // needs an element; with several, the first one speaks for all.
        const std::vector<Manipulator*> handles = dynamic_cast<const UsesManipulator&>(input).getManipulators();
        const auto& number = dynamic_cast<const RealValueCommandInput&>(input);
        std::string state = std::to_string(handles.size()) + " handle, " + std::to_string(number.value());
        state += number.valid() ? " valid, " : " invalid, ";
        state += input.enabled() ? "enabled" : "disabled";
        if (!handles.empty()) {
            state += handles.front()->visible() ? ", shown" : ", hidden";
            state += handles.front()->hasPlacement() ? ", placed" : ", not placed";
        }
        return state;
    }

    /// With each act of the creator, the input ends as it does undisturbed.
    template <class Registry>
    void leavesTheInputAsItWouldBe(const char* story, const std::function<void()>& start, const std::wstring& key)
    {
        // The first run has no creator and yields the state to compare with. Each later run
        // repeats the same start with a creator that acts on the input in the middle of it.
        start();
        const std::string undisturbed = stateOf(input<CommandInputBase>(key));
        // Keeps the comparison meaningful: without it, two runs that both ended with a hidden or
        // unplaced handle would count as equal.
        EXPECT_THAT(undisturbed, testing::EndsWith(", enabled, shown, placed")) << story;
        endCommand();
        for (const TakingAway& act :
             {TakingAway{"enables the input", [](CommandInputBase& input) { input.enable(); }, true},
              kDisablingAndEnablingAgain}) {
            SCOPED_TRACE(std::string(story) + ", a creator that " + act.name);
            // Shows that the creator was called at all. A registry that is not asked would leave
            // the input undisturbed, and the comparison alone would pass.
            bool acted = false;
            const CompanionRegistration<Registry> creator([&](auto*) {
                acted = true;
                // Looks the input up by its key, since start() has not returned yet and hands out
                // no reference.
                act.takeAway(input<CommandInputBase>(key));
                return Ks::StrongRefCreator<ScCompanionBase>();
            });
            start();
            EXPECT_TRUE(acted);
            EXPECT_EQ(stateOf(input<CommandInputBase>(key)), undisturbed);
            endCommand();
        }
    }
};

TEST_F(AnEnablingCreator, LeavesEveryHandleShownAndPlacedOnceItsInputHasBegun)
{
    using PointHandles = CompanionClassFactoryForPointOnPathManipulator;
    constexpr auto kImage = PointOnPathCommandInput::ImageType::Default;
    // The four kinds of input on a path all have handles that this one registry serves, the
    // quantity's among them, so only the way to start them changes.
    leavesTheInputAsItWouldBe<PointHandles>(
        "a point", [&] { startOn<PathInput>(corner(), /*allowDraggingBeyondEnd=*/false, kImage); }, L"Point");
    leavesTheInputAsItWouldBe<PointHandles>(
        "a bounded point", [&] { startOn<BoundedPointOnPathCommandInput>(corner(), kImage, 0u); }, L"Point");
    leavesTheInputAsItWouldBe<PointHandles>(
        "a pattern distance",
        [&] { startOn<PatternOnPathDistanceCommandInput>(corner(), /*allowDraggingBeyondEnd=*/true, kImage); },
        L"Point");
    leavesTheInputAsItWouldBe<PointHandles>(
        "a quantity", [&] { startOn<QuantityCommandInput>(corner(), /*quantity=*/1, /*minimumQuantity=*/1); },
        L"Point");
    leavesTheInputAsItWouldBe<CompanionClassFactoryForExtrudeDistancemanipulator>(
        "an extrude distance", [] { replay("Sample.Start Extrude"); }, L"Distance");
    leavesTheInputAsItWouldBe<CompanionClassFactoryForRevolveAngleManipulator>(
        "a revolve angle", [] { replay("Sample.Start Revolve"); }, L"Angle");
}

/// An object of a platform whose post-creation hook may run its queue of deferred actions in either way that the
/// library must allow for.
class HookedObject final : public ScNotifier {
public:
    enum class Hook {
        TakesEachAction, ///< from the queue as it goes, as the platform here does
        RunsACopy,       ///< of the whole queue, which then outlives the object
    };

    HookedObject(const CompanionRegistry<HookedObject>& registry, Hook hook) : m_hook(hook)
    {
        // Along with the object goes a watch on its lifeline, by which a deferred action can learn
        // that the object is gone; the bare pointer could not tell it.
        registry.deferCompanionsOf(this, m_lifeline.watch());
        m_queue.push_back([] {}); // another action behind the companions'
    }

    void deferUntilCreated(std::function<void()> action) { m_queue.push_back(std::move(action)); }

    void postCreation()
    {
        if (m_hook == Hook::RunsACopy) {
            // The copy is a local, so the actions survive even if one of them deletes the object
            // and m_queue with it. From here to the return no member is touched.
            const std::deque<std::function<void()>> queue = m_queue;
            for (const auto& action : queue)
                action();
            return;
        }
        while (!m_queue.empty()) {
            // Moved out and popped before the call, so that the action stays alive while it runs,
            // and one that it appends to the queue gets its turn in a later round.
            const std::function<void()> action = std::move(m_queue.front());
            m_queue.pop_front();
            action();
        }
    }

private:
    Hook m_hook;
    std::deque<std::function<void()>> m_queue;
    // Declared last and so destroyed first: it is already gone when the queue and the actions in
    // it are destroyed.
    Lifeline m_lifeline;
};

// A registry that tests create as a local, so its creators disappear with it and no other test can
// meet them.
struct HookedObjects final : CompanionRegistry<HookedObject> {};

TEST(ACompanionCreator, MayDestroyTheObjectHoweverThePlatformRunsItsDeferredActions)
{
    for (const auto hook : {HookedObject::Hook::TakesEachAction, HookedObject::Hook::RunsACopy}) {
        SCOPED_TRACE(static_cast<int>(hook));
        HookedObjects registry;
        int calledAfter = 0;
        registry.addCreator(&registry, &Badge::make);
        // Second in line: the object has a badge by now, and another creator and the constructor's
        // own action are still to come.
        registry.addCreator(&registry, [](HookedObject* object) {
            delete object;
            return Ks::StrongRefCreator<ScCompanionBase>();
        });
        // Must not be reached, as it would be handed a pointer to a deleted object. The counter
        // would betray a call.
        registry.addCreator(&registry, [&](HookedObject* object) {
            ++calledAfter;
            return Badge::make(object);
        });

        // created() runs the deferred actions and answers null if the object did not survive them,
        // so the caller is not given a dangling pointer. The zero for worn shows that the first
        // creator's badge was released too.
        EXPECT_EQ(Kv::created(new HookedObject(registry, hook)), nullptr);
        EXPECT_EQ(calledAfter, 0);
        EXPECT_EQ(Badge::worn, 0);

        // Undisturbed, either way attaches every companion.
        HookedObjects plain;
        plain.addCreator(&plain, &Badge::make);
        const std::unique_ptr<HookedObject> made(Kv::created(new HookedObject(plain, hook)));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->companions().size(), 1u);
    }
}

// The cases act on copies of the real registry and compare how many creators the target and the
// source hold afterwards.
TEST(CompanionRegistries, AreCopiedAndMovedWithTheirCreatorsAndKeepThemWhenMovedOntoThemselves)
{
    using Registry = CompanionClassFactoryForRevolveAngleManipulator;
    // Makes sure that the registry holds at least one creator; with none, a count that was kept
    // and one that was lost would look the same.
    const CompanionRegistration<Registry> registration(&Badge::make);
    const std::size_t held = Registry::get()->getCreators().size();

    // Each answers how many creators the registry that was acted on, and the one that it was given, hold afterwards.
    using Counts = std::pair<std::size_t, std::size_t>;
    const auto countsOf = [](const Registry& target, const Registry& source) {
        return Counts(target.getCreators().size(), source.getCreators().size());
    };
    // Each act receives its own full registry. A copy must leave the source at `held`, while a
    // move must leave it at 0.
    const struct {
        const char* story;
        std::function<Counts(Registry&)> act;
        Counts counts;
    } cases[] = {
        {"copied", [&](Registry& full) { return countsOf(Registry(full), full); }, {held, held}},
        {"moved",
         [&](Registry& full) {
             const Registry moved(std::move(full));
             return countsOf(moved, full);
         },
         {held, 0}},
        {"copied over another",
         [&](Registry& full) {
             Registry other(full);
             // Gives the target a creator beyond those it copied, so that ending with `held` shows
             // that assignment replaces the old contents and does not add to them.
             other.addCreator(&other, &Badge::make);
             other = full;
             return countsOf(other, full);
         },
         {held, held}},
        {"moved over another",
         [&](Registry& full) {
             Registry other(full);
             other.addCreator(&other, &Badge::make);
             other = std::move(full);
             return countsOf(other, full);
         },
         {held, 0}},
        {"copied onto itself",
         [&](Registry& full) {
             Registry& same = full;
             full = same;
             return countsOf(full, same);
         },
         {held, held}},
        {"moved onto itself",
         [&](Registry& full) {
             Registry& same = full;
             // Target and source are one object here, so emptying the source after the transfer,
             // as the other moves do, would lose every creator. Both counts read the same registry
             // and must still be `held`.
             full = std::move(same);
             return countsOf(full, same);
         },
         {held, held}},
    };
    for (const auto& [story, act, counts] : cases) {
        // A new copy for each case, since some acts empty what they are given. The shared registry
        // itself is only read.
        Registry full(*Registry::get());
        EXPECT_EQ(act(full), counts) << story;
    }
    // Neither the copies nor what was done to them may reach back into the shared registry.
    EXPECT_EQ(Registry::get()->getCreators().size(), held);
}

} // namespace
} // namespace Kv::Test

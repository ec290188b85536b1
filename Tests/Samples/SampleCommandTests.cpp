/*
 * Starts the sample commands while something that is called during the start takes away the very
 * input being set up, and checks what is left of the command. The templates build such callees:
 * they register a creator of companions, which either acts itself or subscribes a listener to the
 * input. The first test runs each pairing of sample and callee with each way of taking an input
 * away. The second subscribes its listener after the start and lets a click on a curve bring about
 * the placement.
 */
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Tests/Support/SessionTest.h"
#include "Tests/Support/TakingInputsAway.h"

namespace Kv::Test {
namespace {

using namespace Components;

using SampleCommands = SessionTest;

/// For as long as it lives, a creator in the registry that takes away, once, the input that `inputOf` finds for the
/// object that it serves.
template <class Registry, class InputOf>
class Taker {
public:
    // The creator keeps a reference to `way`, which must therefore outlive the registration.
    Taker(const TakingAway& way, InputOf inputOf)
        : m_registration([this, &way, inputOf](auto* object) {
              // The flag falls before the input is taken away, so a creator call that this sets
              // off finds it down and does no more.
              if (std::exchange(m_armed, false))
                  way.takeAway(inputOf(object));
              return Ks::StrongRefCreator<ScCompanionBase>();
          })
    {}

private:
    // Declared before the registration, so that the flag is set before the creator can be called
    // and is still there while the registration is undone.
    bool m_armed = true;
    const CompanionRegistration<Registry> m_registration;
};

/// A callee that takes the input away while it is made, as a creator of its companions.
template <class Registry>
std::shared_ptr<const void> creatorOfTheInputs(const TakingAway& way)
{
    const auto itself = [](CommandInputBase* input) -> CommandInputBase& { return *input; };
    // A shared pointer to `const void` still destroys the real object, because `make_shared` fixes
    // how to do so. Callers can thus hold any callee without knowing its type.
    return std::make_shared<Taker<Registry, decltype(itself)>>(way, itself);
}

/// A callee that takes the input away while its handle is made, as a creator of the handle's companions. The handle is
/// bound to its input only once it is made: the input is the only one of the command.
template <class Registry>
std::shared_ptr<const void> creatorOfTheHandles(const TakingAway& way)
{
    // The cast to a reference throws when the handle's command is of another class, and `front`
    // needs the command's input set to be filled by then.
    const auto theOnlyInput = [](Manipulator* handle) -> CommandInputBase& {
        return *dynamic_cast<InteractiveCommandBase&>(*handle->command()).commandInputSet()->inputs().front();
    };
    return std::make_shared<Taker<Registry, decltype(theOnlyInput)>>(way, theOnlyInput);
}

/// A callee that takes the input away as it hears the input's first placement query: a creator of the input's
/// companions subscribes it.
template <class Registry>
std::shared_ptr<const void> listenerOfThePlacement(const TakingAway& way)
{
    struct Listener : CommandInputEventSite {
        explicit Listener(const TakingAway& how) : way(how) {}

        void onCommandInputEvent(CommandInputEvent* event) override
        {
            // Other events of the input pass by without using up the one shot.
            if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(event) && std::exchange(armed, false))
                way.takeAway(*const_cast<CommandInputBase*>(event->commandInput()));
        }

        const TakingAway& way;
        bool armed = true;
        // Last among the members: the creator uses `this`, so `way` and `armed` have to be in
        // place before it is registered.
        const CompanionRegistration<Registry> registration{[this](CommandInputBase* input) {
            CommandInputEventSource::get()->subscribe(this, input);
            return Ks::StrongRefCreator<ScCompanionBase>();
        }};
    };
    return std::make_shared<Listener>(way);
}

TEST_F(SampleCommands, StartWhateverTheCalleesOfTheirStartDoToTheirInputs)
{
    using Arm = std::shared_ptr<const void> (*)(const TakingAway&); ///< in place for as long as its answer is held
    // Path and Loft have no row for a creator of the handle's companions. The texts serve to tell
    // the rows apart in a failure's trace.
    const struct {
        const char* sample;
        const char* key;
        const char* callee;
        Arm arm;
    } cases[] = {
        {"Extrude", "Distance", "a creator of the input's companions",
         creatorOfTheInputs<CompanionClassFactoryForExtrudeDistanceCommandInput>},
        {"Extrude", "Distance", "a creator of the handle's companions",
         creatorOfTheHandles<CompanionClassFactoryForExtrudeDistancemanipulator>},
        {"Extrude", "Distance", "a listener of the placement",
         listenerOfThePlacement<CompanionClassFactoryForExtrudeDistanceCommandInput>},
        {"Revolve", "Angle", "a creator of the input's companions",
         creatorOfTheInputs<CompanionClassFactoryForRevolveAngleCommandInput>},
        {"Revolve", "Angle", "a creator of the handle's companions",
         creatorOfTheHandles<CompanionClassFactoryForRevolveAngleManipulator>},
        {"Revolve", "Angle", "a listener of the placement",
         listenerOfThePlacement<CompanionClassFactoryForRevolveAngleCommandInput>},
        {"Path", "Position", "a creator of the input's companions",
         creatorOfTheInputs<CompanionClassFactoryForPointOnPathCommandInput>},
        {"Path", "Position", "a listener of the placement",
         listenerOfThePlacement<CompanionClassFactoryForPointOnPathCommandInput>},
        {"Loft", "Mapping", "a creator of the input's companions",
         creatorOfTheInputs<CompanionClassFactoryForLoftPointOnPathCommandInput>},
        {"Loft", "Mapping", "a listener of the placement",
         listenerOfThePlacement<CompanionClassFactoryForLoftPointOnPathCommandInput>},
    };
    // Copied into a vector so that one more way can be added for this test. The next test does
    // without it.
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.push_back(kDisablingAndEnablingAgain);
    for (const auto& [sample, key, callee, arm] : cases) {
        for (const TakingAway& way : ways) {
            SCOPED_TRACE(std::string(sample) + ", " + callee + " that " + way.name);
            {
                // Held just for the start: the callee is gone before the checks below run further
                // commands.
                const auto armed = arm(way);
                replay(std::string("Sample.Start ") + sample);
            }
            // The command may end in one case alone, when the way is to end it. After any other
            // way it must still be active, even if its input is gone.
            const bool ended = !InteractiveCommandBaseUtil::activeInteractiveCommand();
            EXPECT_EQ(ended, std::string_view(way.name) == "ends the command");
            // Uses `run`, because a failing line is a valid outcome here, whereas `replay` would
            // report it as a test failure.
            EXPECT_EQ(run(std::string("Sample.Show ") + key).succeeded(), way.inputLivesOn);
            // Compares the text, since `==` on two plain character pointers would compare
            // addresses.
            if (std::string_view(sample) == "Extrude") {
                EXPECT_EQ(replay("Sample.Scene").starts_with("Previews"), way.inputLivesOn)
                    << "the preview of the extrusion shows the input's value";
            }
            // The result is ignored, as the command may have ended already.
            run("Sample.End");
        }
    }
}

TEST_F(SampleCommands, PathPlacesTheCountUnlessAListenerOfThePositionsPlacementTookTheInputsAway)
{
    for (const TakingAway& way : kWaysOfTakingAnInputAway) {
        SCOPED_TRACE(std::string("a listener that ") + way.name);
        replay("Sample.Start Path");
        // Made anew in each round, so it starts out ready to take the input away.
        struct : CommandInputEventSite {
            void onCommandInputEvent(CommandInputEvent* event) override
            {
                if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(event) && std::exchange(takeAway, false))
                    way->takeAway(*event->commandInput());
            }
            const TakingAway* way;
            bool takeAway = true;
        } listener;
        // Must come before the subscription: `way` has no initial value, and the first placement
        // query reads through it.
        listener.way = &way;
        CommandInputEventSource::get()->subscribe(&listener, &input<CommandInputBase>(L"Position"));

        click("Sketch1/Curve2");
        // Shows that the query did reach the listener. Without this, the check of the count could
        // pass with nothing having been taken away.
        EXPECT_FALSE(listener.takeAway);
        if (way.inputLivesOn) {
            EXPECT_THAT(replay("Sample.Show Count"), testing::HasSubstr(R"("point":)"));
        }
        endCommand();
    }
}

} // namespace
} // namespace Kv::Test

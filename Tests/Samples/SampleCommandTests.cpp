#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Tests/Support/SessionTest.h"
#include "Tests/Support/TakingInputsAway.h"

namespace Kv::Test {
namespace {

using namespace Components;

using SampleCommands = SessionTest;

/// Keeps a creator in the registry of class X that destroys the set of each new X, for as long as it lives.
template <class Registry>
struct SetDestroyer {
    const CompanionRegistration<Registry> registration{[](auto* input) {
        input->commandInputSet()->destroy();
        return Ks::StrongRefCreator<ScCompanionBase>();
    }};
};

TEST_F(SampleCommands, RunWithoutTheInputsThatACreatorOfTheirCompanionsDestroyed)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<const void>()> destroyer; ///< for as long as it is held
    } samples[] = {
        {"Extrude",
         [] { return std::make_shared<SetDestroyer<CompanionClassFactoryForExtrudeDistanceCommandInput>>(); }},
        {"Revolve", [] { return std::make_shared<SetDestroyer<CompanionClassFactoryForRevolveAngleCommandInput>>(); }},
        {"Path", [] { return std::make_shared<SetDestroyer<CompanionClassFactoryForPointOnPathCommandInput>>(); }},
        {"Loft", [] { return std::make_shared<SetDestroyer<CompanionClassFactoryForLoftPointOnPathCommandInput>>(); }},
    };
    for (const auto& [name, destroyer] : samples) {
        SCOPED_TRACE(name);
        {
            const auto destroying = destroyer();
            replay(std::string("Sample.Start ") + name);
        }
        EXPECT_NE(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
        EXPECT_EQ(replay("Sample.Scene"), "");
        replay("Sample.End");
    }
}

TEST_F(SampleCommands, PathPlacesTheCountUnlessAListenerOfThePositionsPlacementTookTheInputsAway)
{
    for (const TakingAway& way : kWaysOfTakingAnInputAway) {
        SCOPED_TRACE(std::string("a listener that ") + way.name);
        replay("Sample.Start Path");
        struct : CommandInputEventSite {
            void onCommandInputEvent(CommandInputEvent* event) override
            {
                if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(event) && std::exchange(takeAway, false))
                    way->takeAway(*event->commandInput());
            }
            const TakingAway* way;
            bool takeAway = true;
        } listener;
        listener.way = &way;
        CommandInputEventSource::get()->subscribe(&listener, &input<CommandInputBase>(L"Position"));

        click("Sketch1/Curve2");
        EXPECT_FALSE(listener.takeAway);
        if (way.inputLivesOn) {
            EXPECT_THAT(replay("Sample.Show Count"), testing::HasSubstr(R"("point":)"));
        }
        endCommand();
    }
}

} // namespace
} // namespace Kv::Test

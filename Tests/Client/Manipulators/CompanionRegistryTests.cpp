#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"
#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Client/Components/Manipulators/QuantityManipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using namespace Components;

struct Badge : ScCompanionBase {
    static Ks::StrongRefCreator<ScCompanionBase> make(const ScNotifier* wearer) { return new Badge(wearer); }
    explicit Badge(const ScNotifier* owner) : wearer(owner) {}

    const ScNotifier* wearer;
};

/// `make` answers an object for its caller to own.
template <class Registry, class Make>
void expectCompanionsFrom(const Make& make)
{
    const auto badgesOfANewObject = [&] {
        const std::unique_ptr<ScNotifier> object(make());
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
    EXPECT_EQ(badgesOfANewObject(), 0) << typeid(Registry).name();
}

using Companions = SessionTest;

TEST_F(Companions, EveryRegistryServesTheCreatorsOfAnotherModuleUntilTheyAreWithdrawn)
{
    constexpr CommandInputSet* kNoSet = nullptr;
    constexpr auto kImage = PointOnPathCommandInput::ImageType::Default;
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

} // namespace
} // namespace Kv::Test

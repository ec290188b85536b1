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
    explicit Badge(const ScNotifier* owner) : wearer(owner) { ++worn; }
    ~Badge() override { --worn; }

    static inline int worn = 0; ///< badges alive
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

TEST_F(Companions, DieWithTheirOwnerAndWithAnOwnerThatFailedToBeMade)
{
    InteractiveCommandBase* command = &startCommand({});
    const auto makeInput = [&](CommandInputSet* set) {
        return PointOnPathCommandInput::make(set, 1, info(L"Key"), nullptr, false,
                                             PointOnPathCommandInput::ImageType::Default);
    };
    {
        const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> onHandles(&Badge::make);
        const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> onInputs(&Badge::make);
        delete PointOnPathManipulator::make(command);
        delete makeInput(nullptr);
        EXPECT_EQ(Badge::worn, 0);
    }

    // A badge, then a creator that cannot be called.
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> badgeOnHandles(&Badge::make);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> brokenOnHandles(nullptr);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> badgeOnInputs(&Badge::make);
    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> brokenOnInputs(nullptr);

    EXPECT_THROW(PointOnPathManipulator::make(command), std::bad_function_call);
    EXPECT_THROW(makeInput(nullptr), std::bad_function_call);
    EXPECT_EQ(Badge::worn, 0);

    std::unique_ptr<CommandInputSet> set = CommandInputSet::make(command);
    EXPECT_THROW(makeInput(set.get()), std::bad_function_call);
    ASSERT_EQ(set->size(), 1u);
    EXPECT_EQ(set->inputs().front()->companions().size(), 1u) << "the companions attached before the failure stay";
    set.reset();
    EXPECT_EQ(Badge::worn, 0);
}

} // namespace
} // namespace Kv::Test

#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "SampleCommandDefinition.h"

#include <numbers>

namespace Kv::Samples {
namespace {

/// Asks how far to revolve about the Z axis, from the X axis on.
class RevolveCommand final : public InteractiveCommandBase {
public:
    RevolveCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context)
    {}

private:
    static constexpr unsigned char kAngleId = 1;
    static constexpr double kInitialAngle = std::numbers::pi / 2.0;

    void onCreateInputs(CommandInputSet& inputs) override
    {
        static Info info(L"Angle", L"Angle");
        // None when a creator of its companions ended this command or destroyed the set: then neither is touched.
        RevolveAngleCommandInput* angle = RevolveAngleCommandInput::make(&inputs, kAngleId, &info);
        if (!angle)
            return;
        angle->value(kInitialAngle, /*silent=*/true);
        m_angle = angle;
    }

    /// A number that is typed or replayed takes the place of any other extent.
    void onInputChanged(CommandInputBase&) override
    {
        // Whoever hears of the extent may end this command, or take the input away from it.
        const Ks::Lifetime::Watch life = m_angle->watch();
        const Manipulator* handle = m_angle->findManipulator<Manipulator>();
        const bool dragged = handle && handle->changing();
        if (!dragged && m_angle->revolveExtentType() != RevolveExtentType::Angle)
            m_angle->revolveExtentType(RevolveExtentType::Angle);
        if (life.expired())
            return;

        // Whether an object will do is for the command to say, and here any does.
        if (m_angle->revolveExtentType() == RevolveExtentType::To)
            m_angle->valid(true, /*announce=*/false);
    }

    /// Asks the input that the query is for, which may ask while it is still being made, before `m_angle` is set.
    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        auto* pivot = Ks::interfaceCast<RevolveAngleManipulatorPlacementData>(&record);
        auto* angle = Ks::interfaceCast<RevolveAngleCommandInput>(&input);
        if (pivot && angle) {
            pivot->axis = ZaGeVector3d::kZAxis;
            pivot->zeroDirection = ZaGeVector3d::kXAxis;
            pivot->revolveExtentType = angle->revolveExtentType();
            pivot->markAnswered();
        }
    }

    RevolveAngleCommandInput* m_angle = nullptr;
};

SampleCommandDefinition<RevolveCommand> definition(L"Revolve");

} // namespace
} // namespace Kv::Samples

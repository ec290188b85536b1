#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "ExtrusionPreview.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/SessionMgr.h"
#include "SampleCommandDefinition.h"

namespace Kv::Samples {
namespace {

/// Asks how far to extrude from the XY plane, upwards, and previews the result.
class ExtrudeCommand final : public InteractiveCommandBase {
public:
    ExtrudeCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context)
    {}

private:
    static constexpr unsigned char kDistanceId = 1;
    static constexpr double kInitialDistance = 10.0;

    void onCreateInputs(CommandInputSet& inputs) override
    {
        static Info info(L"Distance", L"Distance");
        // None when a creator of its companions ended this command or destroyed the set: then neither is touched.
        ExtrudeDistanceCommandInput* distance = ExtrudeDistanceCommandInput::make(
            &inputs, kDistanceId, &info, ActiveAssetUtils::makeLengthUnit(), /*useManipulator=*/true);
        if (!distance)
            return;
        distance->value(kInitialDistance, /*silent=*/true);
        m_distance = distance;
        m_distanceLife = distance->watch();
    }

    /// A number that is typed or replayed takes the place of any other extent.
    void onInputChanged(CommandInputBase&) override
    {
        // Whoever hears of the extent may end this command, or take the input away from it.
        const Ks::Lifetime::Watch life = m_distance->watch();
        const Manipulator* handle = m_distance->findManipulator<Manipulator>();
        const bool dragged = handle && handle->changing();
        if (!dragged && m_distance->extrudeExtentsType() != ExtrudeExtentType::Distance)
            m_distance->extrudeExtentsType(ExtrudeExtentType::Distance);
        if (life.expired())
            return;

        // Whether an object will do is for the command to say, and here any does.
        if (m_distance->extrudeExtentsType() == ExtrudeExtentType::To)
            m_distance->valid(true, /*announce=*/false);
    }

    /// Asks the input that the query is for, which may ask while it is still being made, before `m_distance` is set.
    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        auto* place = Ks::interfaceCast<ExtrudeDistanceManipulatorPlacementData>(&record);
        auto* distance = Ks::interfaceCast<ExtrudeDistanceCommandInput>(&input);
        if (place && distance) {
            place->origin = ZaGePoint3d::kOrigin;
            place->direction = ZaGeVector3d::kZAxis;
            place->extrudeExtentsType = distance->extrudeExtentsType();
            place->markAnswered();
        }
    }

    void onStarted() override
    {
        // Whoever made the companions of the input's handle, or heard of its placement, may have destroyed the set.
        if (!m_distanceLife.expired())
            m_preview.emplace(*assetSession()->adornerManager(), *m_distance);
    }
    void onEnding() override { m_preview.reset(); }

    ExtrudeDistanceCommandInput* m_distance = nullptr;
    Ks::Lifetime::Watch m_distanceLife;
    std::optional<ExtrusionPreview> m_preview;
};

SampleCommandDefinition<ExtrudeCommand> definition(L"Extrude");

} // namespace
} // namespace Kv::Samples

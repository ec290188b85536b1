#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "SampleCommandDefinition.h"

namespace Kv::Samples {
namespace {

using namespace Components;

/// Places a point on a path, and counts instances along it.
class PathCommand final : public InteractiveCommandBase {
public:
    PathCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context) {}

private:
    enum InputId : unsigned char { kPosition = 1, kCount };

    void onCreateInputs(CommandInputSet& inputs) override
    {
        m_position = PointOnPathCommandInput::make(&inputs, kPosition, &m_positionInfo, /*record=*/nullptr,
                                                   /*allowDraggingBeyondEnd=*/false,
                                                   PointOnPathCommandInput::ImageType::Default);
        QuantityCommandInput::make(&inputs, kCount, &m_countInfo, /*record=*/nullptr, /*quantity=*/3,
                                   /*minimumQuantity=*/1);
    }

    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        auto* placement = Ks::interfaceCast<PointOnPathManipulatorPlacementData>(&record);
        if (!placement)
            return;

        // The count's handle starts in the middle, from where it can be dragged either way.
        placement->setCurveChain(path());
        placement->setIntialPositionParameterValue(&input == m_position ? m_position->parameterValue() : 0.5);
        placement->markAnswered();
    }

    /// The curves of the first sketch.
    CurveChain path() const
    {
        const Ks::Comp::Component* root = Ks::Comp::rootComponentOf(asset());
        if (!root || root->sketches().empty())
            return {};

        CurveChain curves;
        const Ks::Geometry::Sketch& sketch = *root->sketches().front();
        for (const Ks::Geometry::Curve3D* curve : sketch.curves())
            curves.emplace_back(curve->geometry().copy())->transformBy(sketch.coordinateSystem().transform());
        return curves;
    }

    Info m_positionInfo{L"Position", L"Position"};
    Info m_countInfo{L"Count", L"Count"};
    PointOnPathCommandInput* m_position = nullptr;
};

SampleCommandDefinition<PathCommand> definition(L"Path");

} // namespace
} // namespace Kv::Samples

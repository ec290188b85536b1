#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "SampleCommandDefinition.h"

#include <optional>

namespace Kv::Samples {
namespace {

using namespace Components;

/// Lets the user pick a path, places a point on it, and counts instances along it.
class PathCommand final : public InteractiveCommandBase {
public:
    PathCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context) {}

private:
    enum InputId : unsigned char { kPath, kPosition, kCount };

    void onCreateInputs(CommandInputSet& inputs) override
    {
        using enum EChainConnectivityBehavior;
        m_path = ChainSelectionCommandInput::make(&inputs, kPath, &m_pathInfo, /*selectWholeChain=*/true);
        m_path->connectedBehavior(ChainConnectivityBehavior::make(TangentModelEdges | TangentFreeEdges |
                                                                  ConnectedSketchCurves | TangentFaces));
        // Each is none when a creator of its companions ended this command or destroyed the set: then neither is
        // touched.
        PointOnPathCommandInput* position = PointOnPathCommandInput::make(
            &inputs, kPosition, &m_positionInfo, /*record=*/nullptr, /*allowDraggingBeyondEnd=*/false,
            PointOnPathCommandInput::ImageType::Default);
        if (!position)
            return;
        m_position = position;
        QuantityCommandInput* count = QuantityCommandInput::make(&inputs, kCount, &m_countInfo, /*record=*/nullptr,
                                                                 /*quantity=*/3, /*minimumQuantity=*/1);
        if (count)
            m_count = count;
    }

    void onInputChanged(CommandInputBase& input) override
    {
        if (&input != m_path || !m_position || !m_count)
            return;
        // Whoever hears of the first input's placement, or of its handle made anew, may end this command.
        const Ks::Lifetime::Watch life = m_count->watch();
        placeAnew(*m_position);
        if (!life.expired())
            placeAnew(*m_count);
    }

    void placeAnew(PointOnPathCommandInput& input) const
    {
        const std::optional<CurveChain> curves = path();
        if (!curves)
            return;
        if (!curves->empty()) {
            input.requeryManipulatorPlacementData();
            return;
        }

        // A handle keeps its path until it is given another, so the input starts over with one that has none.
        input.end();
        input.enable();
    }

    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        auto* placement = Ks::interfaceCast<PointOnPathManipulatorPlacementData>(&record);
        if (!placement)
            return;
        const std::optional<CurveChain> curves = path();
        if (!curves || curves->empty())
            return;

        // The count's handle starts in the middle, from where it can be dragged either way.
        placement->setCurveChain(*curves);
        placement->setIntialPositionParameterValue(&input == m_position ? m_position->parameterValue() : 0.5);
        placement->markAnswered();
    }

    /// The curves of the first chain; a chain of faces has none. Nothing at all once the handler of a chain, asked for
    /// the curves, has ended this command or destroyed its inputs: then nothing of them may be touched.
    std::optional<CurveChain> path() const
    {
        const Ks::Lifetime::Watch life = m_path->watch();
        CurveChain curves;
        if (const ChainSelections chains = m_path->collectSelectionsOfType<ChainSelection>(); !chains.empty())
            chains.front()->getChainCurves(curves);
        if (life.expired())
            return std::nullopt;
        std::erase(curves, nullptr);
        return curves;
    }

    Info m_pathInfo{L"Path", L"Path"};
    Info m_positionInfo{L"Position", L"Position"};
    Info m_countInfo{L"Count", L"Count"};
    ChainSelectionCommandInput* m_path = nullptr;
    PointOnPathCommandInput* m_position = nullptr;
    QuantityCommandInput* m_count = nullptr;
};

SampleCommandDefinition<PathCommand> definition(L"Path");

} // namespace
} // namespace Kv::Samples

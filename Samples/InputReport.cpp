#include "InputReport.h"

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Geometry/PointText.h"

namespace Kv::Samples {
namespace {

void addValue(const RealValueCommandInput& input, Ks::JSONNode& report)
{
    report["value"] = input.value();
    report["text"] = Ks::ToHString(input.text());
}

void addPoint(const Components::PointOnPathManipulator& handle, Ks::JSONNode& report)
{
    if (handle.isPlaced())
        Ks::Types::Point3dToJSON(handle.currentPointPosition(), report, "point");
}

Ks::JSONNode reportOnChain(const Components::ChainSelection& chain)
{
    CurveChain curves;
    chain.getChainCurves(curves);

    Ks::JSONNode entries;
    entries.makeEmptyArray();
    for (const auto& selection : chain.chainedSelections()) {
        const auto logical = Ks::interfaceCast<Ks::LogicalSelection>(selection);
        Ks::JSONNode path;
        path.value() = logical ? Ks::ToHString(Ks::OnkMgr::get()->objectPathToString(logical->logicalPath())) : "";
        entries.push_back(path);
    }

    Ks::JSONNode report;
    report["closed"] = chain.isClosed();
    report["length"] = Components::CurveChainUtil::getTotalPathLength(curves);
    report["entries"] = entries;
    return report;
}

void addChains(const Components::ChainSelectionCommandInput& input, Ks::JSONNode& report)
{
    // Whoever gives the curves of a chain may end the command, and with it the input: the walk stops there.
    const Ks::Lifetime::Watch life = input.watch();
    Ks::JSONNode chains;
    chains.makeEmptyArray();
    for (const auto& chain : input.collectSelectionsOfType<Components::ChainSelection>()) {
        chains.push_back(reportOnChain(*chain));
        if (life.expired())
            return;
    }
    report["chains"] = chains;
}

void addMapping(const Components::LoftPointOnPathCommandInput& input, Ks::JSONNode& report)
{
    Ks::JSONNode points;
    points.makeEmptyArray();
    for (const ZaGePoint3d& point : input.getLoftPOPOutputData()) {
        Ks::JSONNode element;
        Ks::Types::Point3dToJSON(point, element);
        points.push_back(element);
    }
    report["value"] = input.value();
    report["points"] = points;
}

} // namespace

CommandInputBase* activeInput(const std::wstring& key)
{
    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
    const CommandInputSet* inputs = command ? command->commandInputSet() : nullptr;
    return inputs ? inputs->getInputMatchingKey(key, /*topLevelOnly=*/false) : nullptr;
}

std::optional<Ks::JSONNode> reportOn(CommandInputBase& input)
{
    Ks::JSONNode report;
    report["valid"] = input.valid();
    if (const auto* chains = Ks::interfaceCast<Components::ChainSelectionCommandInput>(&input)) {
        const Ks::Lifetime::Watch life = input.watch();
        addChains(*chains, report);
        if (life.expired())
            return std::nullopt;
    }
    if (const auto* number = Ks::interfaceCast<RealValueCommandInput>(&input))
        addValue(*number, report);
    if (const auto* owner = Ks::interfaceCast<UsesManipulator>(&input)) {
        if (const auto* handle = owner->findManipulator<Components::PointOnPathManipulator>())
            addPoint(*handle, report);
    }
    if (const auto* mapping = Ks::interfaceCast<Components::LoftPointOnPathCommandInput>(&input))
        addMapping(*mapping, report);
    return report;
}

} // namespace Kv::Samples

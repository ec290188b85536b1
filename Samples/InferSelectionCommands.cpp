// The commands that replay the To extents that the extrude and revolve inputs record.

#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "ExtentDrags.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/TranscriptUtil.h"

namespace Kv::Samples {
namespace {

using Result = Ks::TextCommandResult;

std::vector<CommandInputBase*> activeInputs()
{
    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
    return command && command->commandInputSet() ? command->commandInputSet()->inputs()
                                                 : std::vector<CommandInputBase*>();
}

/// Repeats the user's gesture on the input's handle.
template <class Drag>
Result snapHandle(const RealValueCommandInput& input, const std::wstring& path, const std::wstring& point)
{
    const Manipulator* handle = input.findManipulator<Manipulator>();
    Drag* drag = handle ? handle->findCompanion<Drag>() : nullptr;
    if (!drag)
        return Result::failure(L"The input '" + input.key() + L"' has no handle.");
    const auto target = Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(path, *input.assetSession()));
    if (!target || !TranscriptUtil::setHitPoint(*target, point))
        return Result::failure(L"There is no point '" + point + L"' on an object '" + path + L"'.");
    drag->snapTo(target);
    return Result::success();
}

/// `PATH POINT`
class SetRevolveTarget final : public Ks::TextCommand {
public:
    SetRevolveTarget() : TextCommand(L"Commands", L"SetInferSelection", L"Revolve up to a point on an object.", "%s %s")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        for (const CommandInputBase* input : activeInputs()) {
            if (const auto* angle = Ks::interfaceCast<RevolveAngleCommandInput>(input))
                return snapHandle<RevolveDrag>(*angle, parameters[0], parameters[1]);
        }
        return Result::failure(L"No active command has a revolve angle.");
    }
};

/// `KEY PATH POINT`
class SetExtrudeTarget final : public Ks::TextCommand {
public:
    SetExtrudeTarget()
        : TextCommand(L"Commands", L"SetInferSelection1", L"Extrude up to a point on an object.", "%s %s %s")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        for (const CommandInputBase* input : activeInputs()) {
            const auto* distance = Ks::interfaceCast<ExtrudeDistanceCommandInput>(input);
            if (distance && distance->key() == parameters[0])
                return snapHandle<ExtrudeDrag>(*distance, parameters[1], parameters[2]);
        }
        return Result::failure(L"No active command has an extrude distance '" + parameters[0] + L"'.");
    }
};

const SetRevolveTarget setRevolveTarget;
const SetExtrudeTarget setExtrudeTarget;

} // namespace
} // namespace Kv::Samples

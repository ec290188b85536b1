// The commands that replay the To extents that the extrude and revolve inputs record.

#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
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

/// Repeats the user's gesture on the input's handle, after `takeTarget` has handed the input the object read back.
/// Answers success with no message when whoever hears of that object takes the handle away meanwhile.
template <class Drag, class TakeTarget>
Result snapHandle(RealValueCommandInput& input, const std::wstring& path, const std::wstring& point,
                  const TakeTarget& takeTarget)
{
    const Manipulator* handle = Kv::findManipulator<Manipulator>(input);
    Drag* drag = handle ? handle->findCompanion<Drag>() : nullptr;
    if (!drag)
        return Result::failure(L"The input '" + input.key() + L"' has no handle.");
    const auto target = Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(path, *input.assetSession()));
    if (!target || !TranscriptUtil::setHitPoint(*target, point))
        return Result::failure(L"There is no point '" + point + L"' on an object '" + path + L"'.");

    // The handle announces the object that it is handed, and whoever hears of it may end the command.
    const Ks::Lifetime::Watch life = handle->watch();
    takeTarget(target);
    if (!life.expired())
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
        for (CommandInputBase* input : activeInputs()) {
            if (auto* angle = Ks::interfaceCast<RevolveAngleCommandInput>(input))
                return snapHandle<RevolveDrag>(*angle, parameters[0], parameters[1], [](const auto&) {});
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
        for (CommandInputBase* input : activeInputs()) {
            auto* distance = Ks::interfaceCast<ExtrudeDistanceCommandInput>(input);
            if (distance && distance->key() == parameters[0]) {
                // The input's own entry for an object read back from a transcript.
                const auto takeTarget = [distance](const auto& target) {
                    distance->setInferenceSelectionFromTranscript(target);
                };
                return snapHandle<ExtrudeDrag>(*distance, parameters[1], parameters[2], takeTarget);
            }
        }
        return Result::failure(L"No active command has an extrude distance '" + parameters[0] + L"'.");
    }
};

const SetRevolveTarget setRevolveTarget;
const SetExtrudeTarget setExtrudeTarget;

} // namespace
} // namespace Kv::Samples

/*
 * Holds a revolve angle that can give way to the extents To and Full. A move of the handle is
 * taken over in a fixed order: first the extent type, then the object it rests on, and only
 * without such an object does the event go on to the base class. reach and changeDisplayText sort
 * the extent types in the same way and have to stay in agreement. Setting a type or letting go of
 * an object can end the input, so a lifeline is tested after each such step.
 */
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"

#include "Client/Components/LocalizedText.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Platform/Framework/SessionMgr.h"

#include <numbers>

namespace Kv {
namespace {

// In radians, and allowed as a value itself, because make sets the upper limit as inclusive.
constexpr double kFullTurn = 2.0 * std::numbers::pi;

std::wstring lookUpToLabel()
{
    return ClientComponents::localizedText("RevolveExtentTo", "(To)");
}

std::wstring lookUpFullLabel()
{
    return ClientComponents::localizedText("RevolveExtentFull", "(Full)");
}

// Looked up once, while the library's static objects are initialised, and unchanged afterwards.
// extentsLabel returns references to these two strings, so they must outlive its callers;
// changeDisplayText looks the text up afresh instead.
const std::wstring kToLabel = lookUpToLabel();
const std::wstring kFullLabel = lookUpFullLabel();

} // namespace

KV_DEFINE_INTERFACE(Kv::RevolveAngleCommandInput, AngleValueCommandInput)
KV_DEFINE_COMPANION_REGISTRY(RevolveAngleCommandInput)

RevolveAngleCommandInput* RevolveAngleCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                         AngleManipulatorPlacementData*)
{
    RevolveAngleCommandInput* input = Kv::created(new RevolveAngleCommandInput(set, id, info));
    // Creation can yield null, so this test has to come before the unit and the limits are set.
    if (!input)
        return nullptr;
    input->inputUnits(ActiveAssetUtils::makeAngleUnit());
    input->minimumValue(/*limited=*/true, 0.0, /*inclusive=*/true);
    input->maximumValue(/*limited=*/true, kFullTurn, /*inclusive=*/true);
    return input;
}

RevolveAngleCommandInput::RevolveAngleCommandInput(CommandInputSet* set, unsigned char id, Info* info)
    : ExtentCommandInput(set, id, info)
{
    CompanionClassFactoryForRevolveAngleCommandInput::get()->deferCompanionsOf(this, lifeline());
}

const std::wstring& RevolveAngleCommandInput::extentsLabel(RevolveExtentType type) const
{
    // Static because the function returns a reference: a local or temporary empty string would be
    // gone before the caller could read it.
    static const std::wstring kNoLabel;
    switch (type) {
    case RevolveExtentType::To:
        return kToLabel;
    case RevolveExtentType::Full:
        return kFullLabel;
    default:
        return kNoLabel;
    }
}

void RevolveAngleCommandInput::resetToSelection()
{
    // Whoever watches the object that the input or a handle lets go of may end the input, and with it the handles that
    // are still to be reset.
    const Lifeline::Watch life = lifeline();
    // The input lets go of its own object first, then each revolve handle of the object it
    // inferred. Manipulators of other kinds are passed over.
    inferredSelection(nullptr);
    if (life.expired())
        return;
    for (Manipulator* manipulator : getManipulators()) {
        if (life.expired())
            return;
        if (auto* handle = Kv::interfaceCast<RevolveAngleManipulator>(manipulator))
            handle->resetInferedSelection();
    }
}

void RevolveAngleCommandInput::createManipulators(ManipulatorList& list)
{
    addHandle<RevolveAngleManipulator>(list);
}

void RevolveAngleCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (const auto* handle = Kv::interfaceCast<RevolveAngleManipulator>(movedManipulator(event))) {
        // Whoever hears of the new extent, or watches the object that the input lets go of, may end the input, and with
        // it the handle.
        const Lifeline::Watch life = handle->lifeline();
        // The type comes first, so whatever reacts to the object or the angle already finds the
        // new extent. Copying the type can fire an event, hence the test before the handle is used
        // again.
        revolveExtentType(handle->revolveExtentType());
        if (life.expired())
            return;
        // The angle is handed over as a function, so it is read only if and when
        // takeInferredSelection calls it. The lambda holds a bare pointer to the handle and must
        // not be kept beyond this call.
        const bool restsOnObject =
            takeInferredSelection(handle->inferedSelection(), [handle] { return handle->angle().value(); });
        if (life.expired() || restsOnObject)
            return;
    }
    // Reached by a move of the handle that rests on no object, and by events that are not a move
    // of a revolve handle.
    AngleValueCommandInput::onManipulatorEventSink(event);
}

auto RevolveAngleCommandInput::reach() const -> EReach
{
    switch (extentType()) {
    case RevolveExtentType::To:
        return EReach::ToObject;
    case RevolveExtentType::Full:
        return EReach::Whole;
    // Angle and an extent type that was never set, such as 0, both count as a plain value here.
    default:
        return EReach::Value;
    }
}

void RevolveAngleCommandInput::changeDisplayText()
{
    switch (extentType()) {
    case RevolveExtentType::To:
        // The label is shown without an announcement, since it is only another display of the
        // extent already set. The default branch leaves the text to onChanged, so the number is
        // shown; it must cover the same types as the default in reach.
        return textRealValue(lookUpToLabel(), /*announce=*/false);
    case RevolveExtentType::Full:
        return textRealValue(lookUpFullLabel(), /*announce=*/false);
    default:
        return onChanged();
    }
}

void RevolveAngleCommandInput::createInferSelectionEntry(std::wstring& entry)
{
    // The command text carries its own trailing blank, and the empty arguments add nothing of this
    // input's, such as its angle.
    writeInferredSelection(entry, L"Commands.SetInferSelection ", /*arguments=*/{});
}

} // namespace Kv

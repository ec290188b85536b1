#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"

namespace Kv::Components {

KS_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathCommandInput, CommandInputBase)
KS_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathChangeEndEvent, CommandInputEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftPointOnPathCommandInput)

LoftPointOnPathCommandInput* LoftPointOnPathCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new LoftPointOnPathCommandInput(set, id, info));
}

LoftPointOnPathCommandInput::LoftPointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info)
    : LoftCommandInputBase(set, id, info)
{
    CompanionClassFactoryForLoftPointOnPathCommandInput::get()->deferCompanionsOf(this);
}

std::vector<ZaGePoint3d> LoftPointOnPathCommandInput::getLoftPOPOutputData() const
{
    return handle() ? handle()->getLoftPOPManipulatorData() : std::vector<ZaGePoint3d>();
}

void LoftPointOnPathCommandInput::setPointProfileIndices(const std::vector<std::size_t>& indices)
{
    if (handle())
        handle()->setPointProfileIndices(indices);
}

void LoftPointOnPathCommandInput::setProfileIndicesDoNotNeedManipulators(const std::vector<std::size_t>& indices)
{
    if (handle())
        handle()->setProfileIndicesDoNotNeedManipulators(indices);
}

void LoftPointOnPathCommandInput::clearAllCurvePreviews()
{
    if (handle())
        handle()->removeAllCurveAdornings();
}

void LoftPointOnPathCommandInput::onEnabled()
{
    beginUsingManipulator(/*showWhenEnabled=*/true);
    LoftCommandInputBase::onEnabled();
}

void LoftPointOnPathCommandInput::onDisabled()
{
    LoftCommandInputBase::onDisabled();
    onEnd();
}

void LoftPointOnPathCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (Ks::isA<LoftPointOnPathManipulatorChangeEndEvent>(event))
        fire(LoftPointOnPathChangeEndEvent(this));
    else
        LoftCommandInputBase::onManipulatorEventSink(event);
}

} // namespace Kv::Components

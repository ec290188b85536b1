#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathCommandInput, CommandInputBase)
KV_DEFINE_INTERFACE(Kv::Components::LoftPointOnPathChangeEndEvent, CommandInputEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftPointOnPathCommandInput)

LoftPointOnPathCommandInput* LoftPointOnPathCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new LoftPointOnPathCommandInput(set, id, info));
}

LoftPointOnPathCommandInput::LoftPointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info)
    : LoftCommandInputBase(set, id, info)
{
    startValue();
    CompanionClassFactoryForLoftPointOnPathCommandInput::get()->deferCompanionsOf(this, lifeline());
}

std::vector<ZaGePoint3d> LoftPointOnPathCommandInput::getLoftPOPOutputData() const
{
    if (handle())
        return handle()->getLoftPOPManipulatorData();
    return m_announced.value_or(std::vector<ZaGePoint3d>());
}

void LoftPointOnPathCommandInput::setPointProfileIndices(const std::vector<std::size_t>& indices)
{
    m_pointProfiles = indices;
    if (handle())
        handle()->setPointProfileIndices(indices);
}

void LoftPointOnPathCommandInput::setProfileIndicesDoNotNeedManipulators(const std::vector<std::size_t>& indices)
{
    m_profilesWithoutHandles = indices;
    if (handle())
        handle()->setProfileIndicesDoNotNeedManipulators(indices);
}

void LoftPointOnPathCommandInput::createManipulators(ManipulatorList& list)
{
    if (LoftPointOnPathManipulator* made = addHandle(list)) {
        made->setPointProfileIndices(m_pointProfiles);
        made->setProfileIndicesDoNotNeedManipulators(m_profilesWithoutHandles);
        if (m_announced)
            made->continueFrom(*m_announced);
    }
}

void LoftPointOnPathCommandInput::clearAllCurvePreviews()
{
    if (handle())
        handle()->removeAllCurveAdornings();
}

void LoftPointOnPathCommandInput::onEnabled()
{
    if (defersEnablingToNewHandle())
        return;
    // A creator of the handle's companions may end the command, and with it this input, or disable the input, which
    // the handle is then not begun for, unless the creator enabled the input again.
    const LoftStarting making = starting();
    beginUsingManipulator(/*showWhenEnabled=*/true);
    if (making.isGone())
        return;
    if (takeEnablingOwedToNewHandle() || making.goesOn())
        LoftCommandInputBase::onEnabled();
}

void LoftPointOnPathCommandInput::onDisabled()
{
    LoftCommandInputBase::onDisabled();
    onEnd();
}

void LoftPointOnPathCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (Kv::isA<LoftPointOnPathManipulatorChangeEndEvent>(event)) {
        LoftPointOnPathChangeEndEvent announced(this);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    } else if (const LoftPointOnPathManipulator* moved =
                   Kv::interfaceCast<LoftPointOnPathManipulator>(movedManipulator(event));
               moved && moved == handle()) {
        // Whoever hears of the move first may disable the input, which ends its handle: the move finishes all the
        // same, and the command, told of it last, still finds its points.
        const Lifeline::Watch life = lifeline();
        std::optional<std::vector<ZaGePoint3d>> before = std::exchange(m_announced, moved->getLoftPOPManipulatorData());
        LoftCommandInputBase::onManipulatorEventSink(event);
        if (!life.expired())
            m_announced = std::move(before);
    } else {
        LoftCommandInputBase::onManipulatorEventSink(event);
    }
}

} // namespace Kv::Components

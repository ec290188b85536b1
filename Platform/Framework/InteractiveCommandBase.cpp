/*
 * Runs the life of a command that keeps a set of inputs. On start the set is made, filled by the
 * derived command, begun and enabled; on end the inputs are notified, then the set is ended and
 * destroyed. In between, input events are sorted here and passed to the hooks. Both start and end
 * hold a transcript pause for their whole length.
 */
#include "Platform/Framework/InteractiveCommandBase.h"

#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::InteractiveCommandBase, CommandBase)

std::wstring InteractiveCommandBase::toDetailedString(bool withName) const
{
    std::wstring text = CommandBase::toDetailedString(withName);
    if (!m_inputs)
        return text;

    // The exchange yields the opening phrase once and a comma afterwards, so keys a and b give "
    // with the inputs a, b".
    const wchar_t* separator = L" with the inputs ";
    for (const CommandInputBase* input : m_inputs->inputs())
        text += std::exchange(separator, L", ") + input->key();
    return text;
}

void InteractiveCommandBase::onCommandInputEvent(CommandInputEvent* event)
{
    if (const auto* query = Ks::interfaceCast<CommandInputManipulatorPlacementQueryEvent>(event))
        onPlacementQuery(*query->commandInput(), *query->getManipulatorPlacementData());
    else if (CommandInputBase* input = CommandInputValueChangeEvent::changedInput(event))
        onInputChanged(*input);
}

void InteractiveCommandBase::start(Ks::Status&)
{
    const auto initialValues = Ks::TranscriptMgr::get()->pause();

    // Whoever hears of the new inputs, the creators of their companions and the listeners of their placement among
    // them, may end this command.
    const Ks::Lifetime::Watch life = m_lifetime.watch();
    m_inputs = CommandInputSet::make(this, /*listener=*/this);
    onCreateInputs(*m_inputs);
    // Once the command has died m_inputs is gone with it, so the check must come before the next
    // use of a member.
    if (life.expired())
        return;
    m_inputs->begin();
    if (life.expired())
        return;
    m_inputs->enable();
    if (life.expired())
        return;
    // With the empty set dropped, commandInputSet() gives null and end() stops after onEnding.
    if (m_inputs->size() == 0)
        m_inputs.reset();
    onStarted();
}

void InteractiveCommandBase::end(bool cancelled)
{
    const auto tidyingUp = Ks::TranscriptMgr::get()->pause();

    onEnding();
    if (!m_inputs)
        return;
    // The inputs hear of the end before their set is ended.
    forEachLiving(m_inputs->inputs(),
                  [cancelled](CommandInputBase& input) { input.preCommandEndNotification(cancelled); });
    m_inputs->end();
    m_inputs.reset();
}

InteractiveCommandBase* InteractiveCommandBaseUtil::activeInteractiveCommand()
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->commandManager()->activeCommand() : nullptr;
}

} // namespace Kv

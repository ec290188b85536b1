#include "Platform/Framework/CommandMgr.h"

#include <utility>

namespace Kv {

Ks::Status CommandMgr::start(CommandDefinition& definition)
{
    Ks::Status status;
    CommandContext context(&m_session);
    if (!definition.isApplicable(&context)) {
        status.addError(L"The command does not apply to the active asset.");
        return status;
    }

    std::unique_ptr<CommandBase> owned = definition.onCreateCommand(&context);
    CommandBase& command = *owned;
    if (Ks::isA<InteractiveCommandBase>(owned)) {
        endActiveCommand();
        m_activeCommand.reset(static_cast<InteractiveCommandBase*>(owned.release()));
    }
    command.start(status);
    return status;
}

void CommandMgr::endActiveCommand(bool cancelled)
{
    // A command ends once: whoever ends it again from within its end is too late.
    if (!m_activeCommand || std::exchange(m_ending, true))
        return;
    m_activeCommand->end(cancelled);
    m_activeCommand.reset();
    m_ending = false;
}

} // namespace Kv

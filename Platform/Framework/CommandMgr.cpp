#include "Platform/Framework/CommandMgr.h"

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
    if (m_activeCommand)
        m_activeCommand->end(cancelled);
    m_activeCommand.reset();
}

} // namespace Kv

#pragma once

#include "Platform/Core/Analytics.h"
#include "Platform/Framework/InteractiveCommandBase.h"

#include <memory>

namespace Kv {

/// Runs the commands of an asset session.
class KS_API CommandMgr {
public:
    explicit CommandMgr(AssetSession& session) : m_session(session) {}

    AssetSession* assetSession() const { return &m_session; }
    InteractiveCommandBase* activeCommand() const { return m_activeCommand.get(); }

    /// An interactive command takes the place of the active one, which is cancelled. Any other command runs to its end
    /// beside it. The definition must outlive the command.
    Ks::Status start(CommandDefinition& definition);

    /// Deletes the command with its inputs and handles, so it must not be called from within one of their events. Does
    /// nothing while the command is ending.
    void endActiveCommand(bool cancelled = true);

    /// Those who collect the report of each Command that has run.
    Ks::SubscriberMap<const Ks::Analytics::Report&>& analyticsSubscribers() { return m_analyticsSubscribers; }

private:
    AssetSession& m_session;
    std::unique_ptr<InteractiveCommandBase> m_activeCommand;
    bool m_ending = false;
    Ks::SubscriberMap<const Ks::Analytics::Report&> m_analyticsSubscribers;
};

} // namespace Kv

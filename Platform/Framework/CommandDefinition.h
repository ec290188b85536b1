#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/Info.h"

#include <memory>
#include <string_view>

namespace Kv {

class CommandBase;

/// Where a command runs.
class CommandContext {
public:
    explicit CommandContext(AssetSession* session) : m_session(session) {}

    /// Either may be null.
    AssetSession* assetSession() const { return m_session; }
    Ks::Asset* asset() const { return m_session ? m_session->asset() : nullptr; }

private:
    AssetSession* m_session;
};

/// A kind of command. It makes one command object for each run.
class KS_API CommandDefinition : public Ks::Object {
    KS_DECLARE_INTERFACE

public:
    CommandDefinition(const CommandDefinition&) = delete;
    CommandDefinition& operator=(const CommandDefinition&) = delete;
    ~CommandDefinition() override;

    /// The published definition whose description has this key, or null.
    static CommandDefinition* find(std::wstring_view key);

    Info* info() const { return m_info; }

    bool isApplicable(CommandContext* context) { return onIsApplicable(context); }

protected:
    /// A published definition can be found by its key for as long as it lives.
    CommandDefinition(Info* info, bool publish);

    virtual bool onIsApplicable(CommandContext* context) { return context && context->asset(); }
    virtual std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) = 0;

private:
    friend class CommandMgr;

    Info* m_info;
};

} // namespace Kv

#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/Info.h"

#include <memory>
#include <string_view>
#include <vector>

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

/// The ids of the application's own groups of commands, by which its workspaces choose what they offer.
namespace CommandGroup {
KS_API const Ks::UniqueString* ConstructionGroup();
KS_API const Ks::UniqueString* PCBGroup();
KS_API const Ks::UniqueString* PCB3DGroup();
} // namespace CommandGroup

/// A kind of command. It makes one command object for each run.
class KS_API CommandDefinition : public Ks::Object {
    KS_DECLARE_INTERFACE

public:
    CommandDefinition(const CommandDefinition&) = delete;
    CommandDefinition& operator=(const CommandDefinition&) = delete;
    ~CommandDefinition() override;

    /// The published definition whose description has this key, or null.
    static CommandDefinition* find(std::wstring_view key);

    /// The published definitions that apply in the context and want a place in its menu.
    static std::vector<CommandDefinition*> contextMenu(CommandContext* context);

    /// Whether an occurrence is being edited in place in the context's document.
    static bool isEIPActive(const CommandContext* context);

    Info* info() const { return m_info; }

    /// In order of joining.
    const std::vector<const Ks::UniqueString*>& commandGroups() const { return m_groups; }

    bool isApplicable(CommandContext* context) { return onIsApplicable(context); }

protected:
    /// A published definition can be found by its key for as long as it lives.
    CommandDefinition(Info* info, bool publish);

    void joinCommandGroup(const Ks::UniqueString* group) { m_groups.push_back(group); }

    virtual bool onIsApplicable(CommandContext* context) { return context && context->asset(); }
    virtual std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) = 0;
    virtual bool onAddToContextMenu(CommandContext* /*context*/) { return false; }

private:
    friend class CommandMgr;

    Info* m_info;
    std::vector<const Ks::UniqueString*> m_groups;
};

} // namespace Kv

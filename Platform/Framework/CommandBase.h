#pragma once

#include "Platform/Core/Status.h"
#include "Platform/Framework/CommandDefinition.h"

namespace Kv {

/// One run of a command.
class KS_API CommandBase : public Ks::Object {
    KS_DECLARE_INTERFACE

public:
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    CommandDefinition* commandDefinition() const { return m_definition; }
    AssetSession* assetSession() const { return m_context.assetSession(); }
    Ks::Asset* asset() const { return m_context.asset(); }

    /// The command for a message: its key, and with `withName` its name too.
    virtual std::wstring toDetailedString(bool withName) const;

protected:
    CommandBase(CommandDefinition* definition, CommandContext* context) : m_definition(definition), m_context(*context)
    {}

    /// For an application that lets a command edit another asset than its context's, and that keeps what a command
    /// caches of its steps. Null for none; this platform asks neither.
    virtual Ks::Asset* onOverrideEditedAsset() const { return nullptr; }
    virtual const void* onStepCache() const { return nullptr; }

private:
    friend class CommandMgr;

    virtual void start(Ks::Status& status) = 0;

    CommandDefinition* m_definition;
    CommandContext m_context;
};

} // namespace Kv

#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Framework/CommandBase.h"
#include "Platform/Framework/CommandInputSet.h"

namespace Kv {

/// A command that stays active, with a dialog of inputs, until it is ended.
class KS_API InteractiveCommandBase : public CommandBase, public CommandInputEventSite {
    KS_DECLARE_INTERFACE

public:
    /// Null for a command that made no inputs.
    CommandInputSet* commandInputSet() const { return m_inputs.get(); }

    /// Names the keys of the inputs as well.
    std::wstring toDetailedString(bool withName) const override;

    /// Hears every event of the command's inputs, after their own subscribers, and hands value changes and placement
    /// queries to the hooks below.
    void onCommandInputEvent(CommandInputEvent* event) override;

protected:
    using CommandBase::CommandBase;

    /// Makes the inputs, which are then begun and enabled.
    virtual void onCreateInputs(CommandInputSet& inputs) = 0;

    /// The inputs are enabled and their handles placed.
    virtual void onStarted() {}

    virtual void onInputChanged(CommandInputBase& /*input*/) {}

    /// A handle of `input` asks where it belongs. To answer, fill the record and mark it answered.
    virtual void onPlacementQuery(CommandInputBase& /*input*/, ManipulatorPlacementData& /*record*/) {}

    /// The command is about to end. Its inputs are still enabled.
    virtual void onEnding() {}

private:
    friend class CommandMgr;

    void start(Ks::Status& status) final;
    void end(bool cancelled);

    std::unique_ptr<CommandInputSet> m_inputs;
    Ks::Lifetime m_lifetime;
};

namespace InteractiveCommandBaseUtil {

/// The command that runs in the active asset session, or null.
KS_API InteractiveCommandBase* activeInteractiveCommand();

} // namespace InteractiveCommandBaseUtil
} // namespace Kv

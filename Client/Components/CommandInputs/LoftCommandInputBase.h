#pragma once

#include "Client/Components/CommandInputs/LoftStarting.h"
#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"

namespace Kv::Components {

/// An input of the loft whose work is done by one multi-input handle. Its value only counts that handle's changes, and
/// it records nothing: the points' own inputs do.
template <class Handle>
class KV_API LoftCommandInputBase : public CommandInput<double>, public UsesManipulator {
public:
    void childCommandInputs(std::vector<CommandInputBase*>& list, bool /*visibleOnly*/) override
    {
        if (const Handle* own = handle())
            own->getCommandInputs(list);
    }

protected:
    using CommandInput::CommandInput;

    /// Null until the input is begun in an interactive command, and once it is ended.
    Handle* handle() const { return Kv::findManipulator<Handle>(*this); }

    void onBegin() override { beginUsingManipulator(/*showWhenEnabled=*/true); }

    void onEnabled() override
    {
        // Whoever answers the placement query, or hears of the placement or of the handle's inputs, may end the
        // command, and with it this input, or disable the input again, which has then disabled its handle: the handle
        // is then begun or enabled no more, for that would undo the disabling. Had they enabled the input once more,
        // that enabling has begun and enabled the handle already.
        const LoftStarting starting = this->starting();
        UsesManipulator::onEnabled(/*requeryPlacement=*/true);
        if (!starting.goesOn())
            return;
        if (Handle* own = handle()) {
            own->begin();
            if (starting.goesOn())
                own->enable();
            else if (Handle* disabled = (starting.isGone() || enabled()) ? nullptr : handle())
                // The begin goes on enabling the handle's inputs after a disabling that came meanwhile, which is
                // carried out over all of them once more.
                disabled->disable();
        }
    }

    void onDisabled() override
    {
        ++m_disablings;
        if (Handle* own = handle())
            own->disable();
        UsesManipulator::onDisabled();
    }

    void onEnd() override
    {
        if (Handle* own = handle())
            own->end();
        endUsingManipulator();
    }

    void onValidate() override { valid(!handle() || handle()->validateInputs(), /*announce=*/false); }
    void onChanged() override { onValidate(); }

    void createManipulators(ManipulatorList& list) override { addHandle(list); }

    /// Answers the new handle; null when the command is not interactive and when no handle was made. A creator of the
    /// handle's companions may end the command, and with it this input, or disable the input, which then has no handle:
    /// the new one is dropped, and an enabling that came after the disabling has made a handle of its own.
    Handle* addHandle(ManipulatorList& list)
    {
        InteractiveCommandBase* command = interactiveCommandOf(*this);
        if (!command)
            return nullptr;
        const LoftStarting making = starting();
        std::unique_ptr<Handle> made(Handle::make(command));
        if (!made || !making.goesOn())
            return nullptr;
        Handle* added = made.get();
        list.push_back(std::move(made));
        return added;
    }

    /// Expires with the input.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

    /// Whether what the input is starting now is still to be started.
    LoftStarting starting() const { return LoftStarting(m_lifeline, m_disablings); }

    void onManipulatorEventSink(ManipulatorEvent* event) override
    {
        if (Kv::isA<Handle>(movedManipulator(event)))
            value(value() + 1.0, /*silent=*/false);
        else
            Kv::bracketChange(*this, event);
    }

private:
    unsigned m_disablings = 0;
    Lifeline m_lifeline;
};

} // namespace Kv::Components

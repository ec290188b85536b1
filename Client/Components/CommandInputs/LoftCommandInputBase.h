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
        const LoftStarting starting(m_lifeline, m_disablings);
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

    void createManipulators(ManipulatorList& list) override
    {
        if (InteractiveCommandBase* command = interactiveCommandOf(*this))
            list.emplace_back(Handle::make(command));
    }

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

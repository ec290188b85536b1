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

    void onBegin() override
    {
        const LoftStarting beginning = starting();
        beginUsingManipulator(/*showWhenEnabled=*/true);
        if (!beginning.isGone() && takeEnablingOwedToNewHandle())
            onEnabled();
    }

    void onEnabled() override
    {
        if (defersEnablingToNewHandle())
            return;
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
        m_enablingOwed = false;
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
    /// the new one is dropped. Or it may enable the input, also after a disabling, while the handle is not there yet:
    /// the handle is the input's all the same, and the enabling is carried out on it once it is (see
    /// `defersEnablingToNewHandle`).
    Handle* addHandle(ManipulatorList& list)
    {
        InteractiveCommandBase* command = interactiveCommandOf(*this);
        // An enabling meanwhile makes no handle of its own: the one in the making serves it.
        if (!command || m_makingHandle)
            return nullptr;
        const LoftStarting making = starting();
        const Lifeline::Watch life = m_lifeline.watch();
        struct Making {
            ~Making()
            {
                if (!life.expired())
                    flag = false;
            }
            bool& flag;
            const Lifeline::Watch& life;
        } const makingHandle{m_makingHandle = true, life};
        std::unique_ptr<Handle> made(Handle::make(command));
        if (!made || making.isGone() || (!making.goesOn() && !enabled()))
            return nullptr;
        Handle* added = made.get();
        list.push_back(std::move(made));
        return added;
    }

    /// Expires with the input.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

    /// True while the input's handle is being made: the enabling is then owed to the new handle, and carried out once
    /// the handle is there, since the platform counts the input enabled already.
    bool defersEnablingToNewHandle()
    {
        m_enablingOwed = m_enablingOwed || m_makingHandle;
        return m_makingHandle;
    }

    /// Whether an enabling is owed to the new handle and still stands; it is carried out only once.
    bool takeEnablingOwedToNewHandle() { return std::exchange(m_enablingOwed, false) && enabled(); }

    /// Whether what the input is starting now is still to be started.
    LoftStarting starting() const { return LoftStarting(m_lifeline, m_disablings); }

    /// For the constructors: the value is set to 0.0, and announced, once the input stands in its set.
    void startValue() { Kv::announceStartingValue(*this, m_lifeline); }

    void onManipulatorEventSink(ManipulatorEvent* event) override
    {
        if (Kv::interfaceCast<Handle>(movedManipulator(event)))
            value(value() + 1.0, /*silent=*/false);
        else
            Kv::bracketChange(*this, event);
    }

private:
    unsigned m_disablings = 0;
    bool m_makingHandle = false;
    bool m_enablingOwed = false;
    Lifeline m_lifeline;
};

} // namespace Kv::Components

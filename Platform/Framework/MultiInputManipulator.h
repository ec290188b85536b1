#pragma once

#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/Manipulator.h"

namespace Kv {

/// A handle that is made of inputs with handles of their own. It keeps them in a set of its own and hears their events.
class KS_API MultiInputManipulator : public Manipulator, public CommandInputEventSite {
    KS_DECLARE_INTERFACE

public:
    void begin() { onBegin(); }
    void enable() { onEnabled(); }
    void disable() { m_inputs->disable(); }

    /// The inputs stay until the handle dies.
    void end() { m_inputs->end(); }

    /// Appends the handle's inputs.
    virtual void getCommandInputs(std::vector<CommandInputBase*>& list) const;

protected:
    explicit MultiInputManipulator(InteractiveCommandBase* command);

    /// The copy has an empty set of its own, and never fills it.
    MultiInputManipulator(const MultiInputManipulator& other);

    CommandInputSet* commandInputSet() const { return m_inputs.get(); }

    /// Makes the inputs. Called once, when the handle is first begun with a placement.
    virtual void createCommandInputs(CommandInputSet* set) = 0;

    /// Has the inputs made if need be, then begins and enables them.
    virtual void onBegin();
    virtual void onEnabled() { m_inputs->enable(); }

private:
    std::unique_ptr<CommandInputSet> m_inputs;
    bool m_filled = false;
};

} // namespace Kv

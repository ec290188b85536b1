#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/UsesManipulator.h"

/// How the library's inputs and handles talk to each other and to their command, over the platform's events.

namespace Kv {

/// Tells whether a listener has ended the command of an input or destroyed its set since this was made. Whoever
/// announces a change of the input may bring that about, and then touches the input no more. A listener that only
/// disables the input leaves it there: it finishes the step that it is in, and starts nothing new. `life` is the
/// lifeline of the input or of one of its handles, either of which expires with the input.
class InputPresence {
public:
    explicit InputPresence(Lifeline::Watch life) : m_life(std::move(life)) {}

    bool isGone() const { return m_life.expired(); }

private:
    Lifeline::Watch m_life;
};

/// Tells an input whose handle is made as it begins whether a creator of the handle's companions enabled it meanwhile,
/// before the handle stood in the input's list. That enabling found no handle to show or to place, and the enabling in
/// hand, which then finds the input enabled already, skips the input's own: the input makes up for it once its handles
/// are in place, as its begin ends.
class EnablingWhileMade {
public:
    explicit EnablingWhileMade(const CommandInputBase& input) : m_input(input), m_wasEnabled(input.enabled()) {}

    bool happened() const { return !m_wasEnabled && m_input.enabled(); }

private:
    const CommandInputBase& m_input;
    bool m_wasEnabled;
};

/// The handle that `event` reports as moved, by the user (a change of kind 2) or by its command (kind 4); null for
/// every other event, and for none.
inline Manipulator* movedManipulator(const ManipulatorEvent* event)
{
    const auto* change = Kv::interfaceCast<ManipulatorChangeEvent>(event);
    const bool moved =
        change && (change->changeKind() == EChangeKind::Changed || change->changeKind() == EChangeKind::Adjusted);
    return moved ? change->manipulator() : nullptr;
}

/// The input whose value `event` reports as changed (a change of kind 2); null for every other event, and for none.
inline const CommandInputBase* changedInput(const CommandInputEvent* event)
{
    const auto* change = Kv::interfaceCast<CommandInputValueChangeEvent>(event);
    return change && change->changeKind() == EChangeKind::Changed ? change->commandInput() : nullptr;
}

/// Where `event` says that a drag of a handle begins (kind 1) or ends (kind 3), begins or ends a change of `input`.
inline void bracketChange(CommandInputBase& input, const ManipulatorEvent* event)
{
    const auto* change = Kv::interfaceCast<ManipulatorChangeEvent>(event);
    if (change && change->changeKind() == EChangeKind::Begin)
        input.beginChange();
    else if (change && change->changeKind() == EChangeKind::End)
        input.endChange();
}

/// The first handle of `input` that answers for T's id, or null.
template <class T>
T* findManipulator(const UsesManipulator& input)
{
    for (Manipulator* manipulator : input.getManipulators()) {
        if (T* found = Kv::interfaceCast<T>(manipulator))
            return found;
    }
    return nullptr;
}

/// The command of the input's set, when that is an interactive command; else null. Only such a command has handles.
inline InteractiveCommandBase* interactiveCommandOf(const CommandInputBase& input)
{
    CommandInputSet* set = input.commandInputSet();
    return set ? dynamic_cast<InteractiveCommandBase*>(set->command()) : nullptr;
}

} // namespace Kv

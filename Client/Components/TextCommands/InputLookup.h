#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/TextCommands/ResultCodes.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Core/TextCommandParameters.h"
#include "Platform/Framework/CommandInputBase.h"

// Finds the input that a transcript line names by its label. A lookup either answers an input of the wanted type and
// empties `message`, or answers null and says in `message` why.
namespace Kv {

CommandInputBase* findCommandInput(Kv::InterfaceId type, const std::wstring& label, std::wstring& message);
CommandInputBase* findPanelInput(Kv::InterfaceId type, const std::wstring& label, std::wstring& message);

/// Searches the active command's inputs, then the registered ones.
template <class Input>
Input* findCommandInput(const std::wstring& label, std::wstring& message)
{
    return static_cast<Input*>(findCommandInput(Input::interfaceId(), label, message));
}

/// The same for the label in a parameter; failing that, searches the tool-properties panels.
template <class Input>
Input* findCommandInputForParam(const Ks::TextCommandParameters& parameters, std::wstring& message,
                                std::size_t index = 0)
{
    if (Input* input = findCommandInput<Input>(parameters[index], message))
        return input;
    return static_cast<Input*>(findPanelInput(Input::interfaceId(), parameters[index], message));
}

/// Whether `found` is still what `label` names in one of the places that the lookups search: the active command's
/// inputs, the registered ones and the panels. Reads nothing of `found`, which may have gone.
bool isStillNamed(const CommandInputBase* found, const std::wstring& label);

/// Tells whether a listener has taken away the input that a line found, by the rule that the library's own inputs keep
/// with `InputPresence`: an input whose set was destroyed, or whose command ended, is gone, and the line touches it no
/// more; one that was only disabled is still there, finishes the step that the line is in, and takes no new one. The
/// platform's inputs keep no lifeline that the library could watch, so the places where the lookups find inputs are
/// asked again, which reads nothing of an input that has gone. A registered input or one of a panel lives on when the
/// active command ends, and is still there.
class FoundInput {
public:
    /// Where `isEnabledByTheLine`, the line enables the input before it is asked, and it counts as disabled as soon as
    /// it is not enabled.
    FoundInput(const CommandInputBase& found, std::wstring label, bool isEnabledByTheLine = false)
        : m_found(&found), m_label(std::move(label)), m_wasEnabled(isEnabledByTheLine || found.enabled())
    {}

    enum class EState { Enabled, Disabled, Gone };

    bool isGone() const { return !isStillNamed(m_found, m_label); }

    /// Whether the input is gone, or is there and no longer enabled though it was. The places are asked once: each
    /// asking may run code of other modules, which may take the input away.
    EState state() const
    {
        if (isGone())
            return EState::Gone;
        return m_wasEnabled && !m_found->enabled() ? EState::Disabled : EState::Enabled;
    }

private:
    const CommandInputBase* m_found;
    std::wstring m_label;
    bool m_wasEnabled;
};

/// The answer of a line whose input went away while it was being carried out: a success with no message, for it was
/// carried out as far as the input lasted, and what followed is the business of whoever took the input away.
inline Ks::TextCommandResult inputWentAway()
{
    return {kCarriedOut, L""};
}

} // namespace Kv

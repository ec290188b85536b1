#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Core/TextCommandParameters.h"
#include "Platform/Framework/CommandInputBase.h"

#include <functional>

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

/// Whether the input that a line found is still there. A listener may end the command, disable the input or destroy its
/// set from inside any change that the line brings about; the line then touches the input no more.
using StillFound = std::function<bool()>;

/// Asks the lookup again, which reads nothing of an input that has gone, and only then the input itself: one that is
/// no longer enabled counts as gone where `mustStayEnabled`, for a listener that disables it takes it away from the
/// line as surely as one that destroys it. An input that has gone from where the line found it counts as gone, even
/// where it lives on elsewhere.
template <class Input, class Lookup>
StillFound presenceOf(const Input* found, Lookup lookUp, bool mustStayEnabled)
{
    return [found, lookUp, mustStayEnabled] {
        std::wstring message;
        return lookUp(message) == found && (!mustStayEnabled || found->enabled());
    };
}

/// The answer of a line whose input went away while it was being carried out: a success, for it was carried out as far
/// as the input lasted, and what followed is the business of whoever took the input away.
inline Ks::TextCommandResult inputWentAway()
{
    return Ks::TextCommandResult::success();
}

} // namespace Kv

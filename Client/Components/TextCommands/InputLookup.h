#pragma once

#include "Client/Components/InterfaceIdentity.h"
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

} // namespace Kv

/*
 * Resolves a label to a command input. findCommandInput asks the active command and then the
 * registered inputs, findPanelInput asks the panels, and isStillNamed goes through all three again
 * to see whether an earlier result is still there. The label alone picks the match; the type is
 * checked afterwards, so a match of the wrong type ends that lookup with a message.
 */
#include "Client/Components/TextCommands/InputLookup.h"

#include "Platform/Core/Strings.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/RegisteredCmdInputs.h"
#include "Platform/Framework/ToolPropertiesCommandInput.h"

#include <boost/format.hpp>

namespace Kv {
namespace {

constexpr const wchar_t* kNoActiveCommand = L"Command requires an active command with inputs";

CommandInputBase* notFound(std::wstring& message, std::wstring reason)
{
    message = std::move(reason);
    return nullptr;
}

// Derived types pass too, which is what lets the callers' templates cast the result statically.
CommandInputBase* ifOfType(CommandInputBase& input, Kv::InterfaceId type, const std::wstring& label,
                           std::wstring& message)
{
    if (!input.isSameOrDerivedFrom(type))
        return notFound(message,
                        str(boost::wformat(L"Target label '%1%' is expected to be '%2%' but it is '%3%'.") % label %
                            Ks::ToIString(type->name()) % Ks::ToIString(input.getInterfaceId()->name())));
    // Removes the reason left by an earlier failed lookup, as when a panel supplies what
    // findCommandInput did not find.
    message.clear();
    return &input;
}

} // namespace

CommandInputBase* findCommandInput(Kv::InterfaceId type, const std::wstring& label, std::wstring& message)
{
    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
    if (!command)
        return notFound(message, kNoActiveCommand);
    if (!command->commandInputSet())
        return notFound(message, L"There are no command inputs on the active command");

    // The inputs within inputs are listed by their own code, which may be another module's and end the command.
    CommandInputBase* input = command->commandInputSet()->getInputMatchingKey(label, /*topLevelOnly=*/false);
    // Compares pointers only, since the old command may no longer exist.
    const bool commandLasted = InteractiveCommandBaseUtil::activeInteractiveCommand() == command;
    if (!input)
        input = RegisteredCmdInputs::cmdInput(label);
    // Must come before the next message, which reads the command.
    if (!input && !commandLasted)
        return notFound(message, kNoActiveCommand);
    if (!input)
        return notFound(message, str(boost::wformat(L"Target label '%1%' does not match any command input: (%2%)") %
                                     label % command->toDetailedString(/*withName=*/false)));
    return ifOfType(*input, type, label, message);
}

// Expects a non-null `found`: with null, a label that matches nothing would compare equal and
// count as still named.
bool isStillNamed(const CommandInputBase* found, const std::wstring& label)
{
    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
    const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
    if (set && set->getInputMatchingKey(label, /*topLevelOnly=*/false) == found)
        return true;
    if (RegisteredCmdInputs::cmdInput(label) == found)
        return true;
    return std::ranges::any_of(
        ToolPropertiesCommandInput::getToolPropertyCommandInputs(),
        [&](const ToolPropertiesCommandInput* panel) { return panel->getPanelInput(label) == found; });
}

CommandInputBase* findPanelInput(Kv::InterfaceId type, const std::wstring& label, std::wstring& message)
{
    for (const ToolPropertiesCommandInput* panel : ToolPropertiesCommandInput::getToolPropertyCommandInputs()) {
        // A panel that asks for the visibility check counts only while visible; the others count
        // even when hidden.
        const bool qualifies =
            panel->getPanelInput(label) && (!panel->validatePanelVisibilityForAutomation() || panel->isVisible());
        // The first qualifying panel decides. If it holds the label with another type, later
        // panels are not tried.
        if (qualifies)
            return ifOfType(*panel->getPanelInput(label), type, label, message);
    }
    return notFound(message, L"There are no matching command inputs");
}

} // namespace Kv

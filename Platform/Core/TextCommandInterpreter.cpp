/*
 * Takes one line of text through to a command's result. The UTF-8 overload checks and widens its
 * input, then hands it to the wide one, which cuts off the name, looks the command up, parses the
 * rest and calls run(), where an exception becomes a failed result.
 */
#include "Platform/Core/TextCommandInterpreter.h"

#include "Platform/Core/Strings.h"

#include <algorithm>
#include <exception>

namespace Ks::TextCommandInterpreter {
namespace {

// The application's own areas, which add-ins contribute to.
const TextCommandSubjectArea commandsArea(L"Commands", L"Drive the inputs of the active command.",
                                          /*forTranscripts=*/true);
const TextCommandSubjectArea debugArea(L"Debug", L"Diagnose the application.", /*forTranscripts=*/false);
const TextCommandSubjectArea sceneArea(L"Scene", L"Control how the scene is drawn.", /*forTranscripts=*/false);

TextCommandResult run(const TextCommand& command, const TextCommandParameters& parameters)
{
    try {
        return command.execute(parameters);
    } catch (const std::exception& error) {
        return TextCommandResult::failure(command.fullName() + L" threw an exception: " + ToIString(error.what()));
    } catch (...) {
        return TextCommandResult::failure(command.fullName() + L" threw an unknown exception.");
    }
}

} // namespace

TextCommandResult execute(std::wstring_view line)
{
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    // On an empty or blank line the search gives npos, which min() cuts down to the line's length,
    // so the name ends up empty instead of the removal running past the end.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    const std::wstring_view name = line.substr(0, line.find_first_of(kBlanks));

    const TextCommand* command = TextCommand::find(name);
    if (!command)
        return TextCommandResult::failure(L"Unknown command '" + std::wstring(name) + L"'.");

    // The name now starts the line, so its size is the offset of the rest: "A.B 1 2" leaves " 1
    // 2", whose leading blank parse() skips.
    const std::optional<TextCommandParameters> parameters = TextCommandParameters::parse(line.substr(name.size()));
    if (!parameters)
        return TextCommandResult::failure(L"Unbalanced quote in the parameters of " + command->fullName() + L'.');
    return run(*command, *parameters);
}

TextCommandResult execute(std::string_view line)
{
    if (!Strings::isUtf8(line))
        return TextCommandResult::failure(L"The line is not valid UTF-8.");
    return execute(ToIString(line));
}

} // namespace Ks::TextCommandInterpreter

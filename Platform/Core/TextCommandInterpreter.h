#pragma once

#include "Platform/Core/TextCommand.h"

#include <string_view>

namespace Ks::TextCommandInterpreter {

/// Runs one line: `Area.Command` and its parameters. Whatever goes wrong, an exception from the command included, ends
/// in a failed result that names the problem.
KS_API TextCommandResult execute(std::wstring_view line);

/// The same for a line in UTF-8.
KS_API TextCommandResult execute(std::string_view line);

} // namespace Ks::TextCommandInterpreter

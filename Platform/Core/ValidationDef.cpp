/*
 * Runs a validation as a text command: a line that the checker accepts goes to the body, which
 * reports through a Status that is turned into the result.
 */
#include "Platform/Core/ValidationDef.h"

namespace Ks::Test::Validation {

ValidationDef::ValidationDef(std::wstring name, std::wstring group, std::wstring description, Body body,
                             std::vector<FlagDef> flags, std::vector<ParamDef> parameters, Checker checker)
    : TextCommand(L"Validation", std::move(name), std::move(description), /*parameterFormat=*/""),
      m_group(std::move(group)),
      m_body(std::move(body)),
      m_flags(std::move(flags)),
      m_parameters(std::move(parameters)),
      m_checker(std::move(checker))
{}

TextCommandResult ValidationDef::execute(const TextCommandParameters& line) const
{
    // Calling an empty std::function throws, so a definition needs both a checker and a body.
    if (const auto [wellFormed, problem] = m_checker(*this, line); !wellFormed)
        return TextCommandResult::failure(problem);

    Status status;
    m_body(line, status);
    TextCommandResult result(status.succeeded() ? TextCommandResult::kSuccess : TextCommandResult::kFailure,
                             status.message());
    // Moved last, because the result above is built from the status.
    result.status = std::move(status);
    return result;
}

} // namespace Ks::Test::Validation

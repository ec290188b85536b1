#include "Platform/Framework/TranscriptedCommandTextCommand.h"

#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SessionMgr.h"

namespace Kv {

using Result = Ks::TextCommandResult;

TranscriptedCommandTextCommand::TranscriptedCommandTextCommand(std::wstring area, std::wstring name,
                                                               std::wstring helpText, std::string parameterFormat,
                                                               bool hidden, bool forDevelopers, std::wstring commandKey)
    : TextCommand(std::move(area), std::move(name), std::move(helpText), std::move(parameterFormat), hidden,
                  forDevelopers),
      m_commandKey(std::move(commandKey))
{}

std::wstring TranscriptedCommandTextCommand::lineFor(const CommandDefinition& definition)
{
    for (const TextCommand* candidate : all()) {
        const auto* command = dynamic_cast<const TranscriptedCommandTextCommand*>(candidate);
        if (!command || !command->m_postedParameters || CommandDefinition::find(command->m_commandKey) != &definition)
            continue;
        std::wstring parameters = *command->m_postedParameters;
        command->onWriteParameters(parameters);
        return parameters.empty() ? command->fullName() : command->fullName() + L' ' + parameters;
    }
    return {};
}

Result TranscriptedCommandTextCommand::execute(const Ks::TextCommandParameters& parameters) const
{
    CommandDefinition* definition = CommandDefinition::find(m_commandKey);
    if (!definition)
        return Result::failure(L"There is no command '" + m_commandKey + L"'.");
    const AssetSession* session = ActiveAssetUtils::assetSession();
    if (!session)
        return Result::failure(L"No document is open.");
    if (Result read = onReadParameters(parameters); !read.succeeded())
        return read;

    const Ks::Status status = session->commandManager()->start(*definition);
    Result result(status.succeeded() ? Result::kSuccess : Result::kFailure, status.reported() ? L"" : status.message());
    result.status = status;
    return result;
}

} // namespace Kv

#pragma once

#include "Platform/Core/TextCommand.h"

#include <optional>

namespace Kv {

class CommandDefinition;

/// The text command that runs a Command in the active asset session, and stands for it in transcripts.
class KS_API TranscriptedCommandTextCommand : public Ks::TextCommand {
public:
    /// The line that replays a run of the command; empty when no text command is posted for it.
    static std::wstring lineFor(const CommandDefinition& definition);

    /// Answers with the command's status, and with its messages unless the user has seen them.
    Ks::TextCommandResult execute(const Ks::TextCommandParameters& parameters) const final;

protected:
    /// `commandKey` is that of a published definition, which need not exist yet.
    TranscriptedCommandTextCommand(std::wstring area, std::wstring name, std::wstring helpText,
                                   std::string parameterFormat, bool hidden, bool forDevelopers,
                                   std::wstring commandKey);

    /// From now on each run of the command is recorded as this text command, with these parameters first.
    void postTextCommand(std::wstring fixedParameters) { m_postedParameters = std::move(fixedParameters); }

private:
    /// A failure keeps the command from running.
    virtual Ks::TextCommandResult onReadParameters(const Ks::TextCommandParameters& parameters) const = 0;

    /// Appends to the parameters of the line that is being recorded.
    virtual void onWriteParameters(std::wstring& parameters) const = 0;

    std::wstring m_commandKey;
    std::optional<std::wstring> m_postedParameters;
};

} // namespace Kv

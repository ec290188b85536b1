#pragma once

#include "Platform/Core/Status.h"
#include "Platform/Core/TextCommandParameters.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ks {

class PythonTextCommandInfo;

/// The answer of a text command.
struct TextCommandResult {
    static constexpr std::int32_t kSuccess = 0;
    static constexpr std::int32_t kFailure = 1;

    TextCommandResult(std::int32_t resultCode, std::wstring text) : code(resultCode), message(std::move(text)) {}

    static TextCommandResult success(std::wstring text = {}) { return {kSuccess, std::move(text)}; }
    static TextCommandResult failure(std::wstring text) { return {kFailure, std::move(text)}; }

    bool succeeded() const { return code == kSuccess; }

    std::int32_t code;
    std::wstring message;
    Status status;
};

/// A group of text commands, known for as long as this object lives.
class KS_API TextCommandSubjectArea {
public:
    /// `forTranscripts`: the application writes commands of this area into the transcripts that it records.
    TextCommandSubjectArea(std::wstring name, std::wstring description, bool forTranscripts);
    TextCommandSubjectArea(const TextCommandSubjectArea&) = delete;
    TextCommandSubjectArea& operator=(const TextCommandSubjectArea&) = delete;
    virtual ~TextCommandSubjectArea();

    /// In order of registration.
    static const std::vector<const TextCommandSubjectArea*>& all();

    const std::wstring& name() const { return m_name; }
    const std::wstring& description() const { return m_description; }
    bool forTranscripts() const { return m_forTranscripts; }

private:
    std::wstring m_name;
    std::wstring m_description;
    bool m_forTranscripts;
};

/// How a command is offered to remote clients.
enum class MCPCmdType { None = 0 };

/// A command that a line of text runs as `Area.Name`, known for as long as this object lives.
class KS_API TextCommand {
public:
    /// What a user interface needs to know in order to list the command.
    struct Listing {
        bool hidden = false;
        bool forDevelopers = false;
        MCPCmdType remoteType = MCPCmdType::None;

        bool operator==(const Listing&) const = default;
    };

    TextCommand(std::wstring area, std::wstring name, std::wstring helpText, std::string parameterFormat,
                bool hidden = false, bool forDevelopers = false, MCPCmdType remoteType = MCPCmdType::None);
    TextCommand(const TextCommand&) = delete;
    TextCommand& operator=(const TextCommand&) = delete;
    virtual ~TextCommand();

    /// In order of registration.
    static const std::vector<const TextCommand*>& all();

    /// The command called `Area.Name`, or null.
    static const TextCommand* find(std::wstring_view fullName);

    virtual TextCommandResult execute(const TextCommandParameters& parameters) const = 0;

    std::wstring fullName() const { return m_area + L'.' + m_name; }
    const std::wstring& helpText() const { return m_helpText; }
    const std::string& parameterFormat() const { return m_parameterFormat; }
    const Listing& listing() const { return m_listing; }

    void install(const PythonTextCommandInfo* description) { m_pythonInfo = description; }
    const PythonTextCommandInfo* pythonInfo() const { return m_pythonInfo; }

private:
    std::wstring m_area;
    std::wstring m_name;
    std::wstring m_helpText;
    std::string m_parameterFormat;
    Listing m_listing;
    const PythonTextCommandInfo* m_pythonInfo = nullptr;
};

} // namespace Ks

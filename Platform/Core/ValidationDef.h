#pragma once

#include "Platform/Core/TextCommand.h"

#include <functional>
#include <utility>

namespace Ks::Test::Validation {

/// A positional parameter of a validation.
class ParamDef {
public:
    ParamDef(std::wstring displayName, std::wstring hint, std::string defaultValue, bool optional)
        : m_displayName(std::move(displayName)),
          m_hint(std::move(hint)),
          m_defaultValue(std::move(defaultValue)),
          m_optional(optional)
    {}

    const std::wstring& displayName() const { return m_displayName; }
    const std::wstring& hint() const { return m_hint; }

    /// What a user interface proposes.
    const std::string& defaultValue() const { return m_defaultValue; }
    bool optional() const { return m_optional; }

private:
    std::wstring m_displayName;
    std::wstring m_hint;
    std::string m_defaultValue;
    bool m_optional;
};

/// A flag of a validation.
class FlagDef {
public:
    FlagDef(std::wstring token, std::wstring hint, bool proposed)
        : m_token(std::move(token)), m_hint(std::move(hint)), m_proposed(proposed)
    {}

    const std::wstring& token() const { return m_token; }
    const std::wstring& hint() const { return m_hint; }

    /// Whether a user interface shows the flag as set at first.
    bool proposed() const { return m_proposed; }

private:
    std::wstring m_token;
    std::wstring m_hint;
    bool m_proposed;
};

/// A validation that test transcripts run as the command `Validation.NAME`, known for as long as this object lives.
class KS_API ValidationDef final : public TextCommand {
public:
    /// Leaves the outcome in the status.
    using Body = std::function<void(const TextCommandParameters&, Status&)>;

    /// Whether a line is well formed, and if not, why.
    using Checker = std::function<std::pair<bool, std::wstring>(const ValidationDef&, const TextCommandParameters&)>;

    ValidationDef(std::wstring name, std::wstring group, std::wstring description, Body body,
                  std::vector<FlagDef> flags, std::vector<ParamDef> parameters, Checker checker);

    const std::wstring& group() const { return m_group; }
    const std::vector<FlagDef>& flags() const { return m_flags; }
    const std::vector<ParamDef>& parameters() const { return m_parameters; }

    /// Runs the body on a line that the checker accepts. The outcome is the message.
    TextCommandResult execute(const TextCommandParameters& line) const override;

private:
    std::wstring m_group;
    Body m_body;
    std::vector<FlagDef> m_flags;
    std::vector<ParamDef> m_parameters;
    Checker m_checker;
};

} // namespace Ks::Test::Validation

#pragma once

#include "Platform/Core/Export.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ks {

/// What follows the command's name on a line: positional parameters, and flags with a leading slash.
class KS_API TextCommandParameters {
public:
    /// Splits at blanks. Double quotes group and are taken off. Nothing when a quote is never closed.
    static std::optional<TextCommandParameters> parse(std::wstring_view text);

    /// `text` written so that it parses as that one positional parameter.
    static std::wstring asParameter(std::wstring_view text);

    /// The number of positional parameters.
    std::size_t parameters() const { return m_parameters.size(); }

    /// A parameter; empty beyond the last.
    const std::wstring& parameter(std::size_t index) const;
    const std::wstring& operator[](std::size_t index) const { return parameter(index); }

    /// 0 for a parameter that is missing, not a number, not finite or not a value of the type.
    int parameterAsInt(std::size_t index) const;
    double parameterAsDouble(std::size_t index) const;

    /// The number of flags.
    std::size_t flags() const { return m_flags.size(); }

    /// A flag as written, without its slash; empty beyond the last.
    const std::wstring& flag(std::size_t index) const;

    /// Flags match in any letter case.
    bool hasFlag(std::wstring_view name) const;

private:
    std::vector<std::wstring> m_parameters;
    std::vector<std::wstring> m_flags;
};

} // namespace Ks

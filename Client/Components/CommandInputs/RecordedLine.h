#pragma once

#include "Platform/Core/Strings.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Geometry/PointText.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

/// How the library writes the parameters of the lines that it records.

namespace Kv::RecordedLine {

/// `text` as one parameter: as it is when it reads back as one plain word, else quoted, so that a key with blanks or
/// quotes in it replays as that one key.
inline std::wstring word(std::wstring_view text)
{
    constexpr std::wstring_view kWordEnds = L" \t\r\n\"";
    const bool isPlainWord = !text.empty() && !text.starts_with(L'/') && text.find_first_of(kWordEnds) == text.npos;
    return isPlainWord ? std::wstring(text) : text.empty() ? std::wstring(L"\"\"") : Ks::Strings::quote(text);
}

/// The point at which a selection was picked, as a line gives it.
inline std::wstring hitPoint(const Ks::LogicalSelection& selection)
{
    return Ks::Types::Point3dToString(selection.localHitPoint(Ks::LogicalSelection::EHitInfoType::Selection));
}

/// The shortest text that reads back as exactly `number`, whatever the locale.
inline std::wstring number(double value)
{
    std::array<char, 32> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::wstring(digits.data(), end);
}

} // namespace Kv::RecordedLine

/*
 * Splits the text after a command's name into words and sorts them into flags and positional
 * parameters. parse() drives readWord(), which takes each word off the front of the same view.
 * asParameter() goes the other way, and the accessors answer with a default where a value is
 * missing or unsuitable.
 */
#include "Platform/Core/TextCommandParameters.h"

#include "Platform/Core/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ks {
namespace {

constexpr std::wstring_view kWordEnds = L" \t\r\n\"";
// Drops the last character of kWordEnds, so the quote must stay last there.
constexpr std::wstring_view kBlanks = kWordEnds.substr(0, kWordEnds.size() - 1);

bool startsWithWord(std::wstring_view text)
{
    return !text.empty() && kBlanks.find(text.front()) == kBlanks.npos;
}

/// Reads up to the next blank outside quotes.
std::optional<std::wstring> readWord(std::wstring_view& rest)
{
    std::wstring word;
    // Pieces that touch join into one word: a"b c"d gives ab cd.
    while (startsWithWord(rest)) {
        if (rest.starts_with(L'"')) {
            const std::optional<std::wstring> quoted = Strings::readQuoted(rest);
            if (!quoted)
                return std::nullopt;
            word += *quoted;
        } else {
            const std::wstring_view plain = rest.substr(0, rest.find_first_of(kWordEnds));
            word += plain;
            rest.remove_prefix(plain.size());
        }
    }
    return word;
}

const std::wstring& textAt(const std::vector<std::wstring>& texts, std::size_t index)
{
    // Static because callers receive a reference that has to outlive this call.
    static const std::wstring none;
    return index < texts.size() ? texts[index] : none;
}

} // namespace

std::optional<TextCommandParameters> TextCommandParameters::parse(std::wstring_view text)
{
    TextCommandParameters parsed;
    while (!text.empty()) {
        if (!startsWithWord(text)) {
            text.remove_prefix(1);
            continue;
        }
        // Decided before the quotes come off, so /x is a flag while "/x" in quotes is a parameter.
        const bool isFlag = text.starts_with(L'/');
        const std::optional<std::wstring> word = readWord(text);
        if (!word)
            return std::nullopt;
        if (isFlag)
            parsed.m_flags.push_back(word->substr(1));
        else
            parsed.m_parameters.push_back(*word);
    }
    return parsed;
}

std::wstring TextCommandParameters::asParameter(std::wstring_view text)
{
    if (text.empty())
        return L"\"\"";
    // Unquoted, a leading slash would read as a flag and a blank would split the text.
    const bool isPlainWord = !text.starts_with(L'/') && text.find_first_of(kWordEnds) == text.npos;
    return isPlainWord ? std::wstring(text) : Strings::quote(text);
}

const std::wstring& TextCommandParameters::parameter(std::size_t index) const
{
    return textAt(m_parameters, index);
}

int TextCommandParameters::parameterAsInt(std::size_t index) const
{
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = Strings::toNumber(parameter(index));
    // The range is tested on the double, since converting one that int cannot hold is undefined.
    // Both 2.5 and 3000000000 give 0.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
        return 0;
    return static_cast<int>(*number);
}

double TextCommandParameters::parameterAsDouble(std::size_t index) const
{
    return Strings::toNumber(parameter(index)).value_or(0.0);
}

const std::wstring& TextCommandParameters::flag(std::size_t index) const
{
    return textAt(m_flags, index);
}

bool TextCommandParameters::hasFlag(std::wstring_view name) const
{
    return std::ranges::any_of(m_flags,
                               [&](const std::wstring& given) { return Strings::equalsIgnoringCase(given, name); });
}

} // namespace Ks

#include "Platform/Core/Strings.h"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Ks {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacementCharacter = 0xFFFD;

// Each character of the first text is written as a backslash and its counterpart in the second.
constexpr std::wstring_view kEscaped = L"\"\\\n\r\t";
constexpr std::wstring_view kEscapes = L"\"\\nrt";

template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text)
{
    std::basic_string<To> result;
    for (auto next = text.begin(); next != text.end();) {
        const utf::code_point character = utf::utf_traits<From>::decode(next, text.end());
        utf::utf_traits<To>::encode(utf::is_valid_codepoint(character) ? character : kReplacementCharacter,
                                    std::back_inserter(result));
    }
    return result;
}

} // namespace

std::wstring ToIString(std::string_view text)
{
    return transcode<wchar_t>(text);
}

std::string ToHString(std::wstring_view text)
{
    return transcode<char>(text);
}

bool Strings::isUtf8(std::string_view text)
{
    return ToHString(ToIString(text)) == text;
}

bool Strings::equalsIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::wstring Strings::quote(std::wstring_view text)
{
    if (text.empty())
        return {};

    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        if (const std::size_t escape = kEscaped.find(c); escape != kEscaped.npos)
            quoted += {L'\\', kEscapes[escape]};
        else
            quoted += c;
    }
    return quoted + L'"';
}

std::wstring Strings::unquote(std::wstring_view text)
{
    std::wstring_view rest = text;
    const std::optional<std::wstring> content = readQuoted(rest);
    return content && rest.empty() ? *content : std::wstring(text);
}

std::optional<std::wstring> Strings::readQuoted(std::wstring_view& rest)
{
    if (!rest.starts_with(L'"'))
        return std::nullopt;

    std::wstring content;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == L'"') {
            rest.remove_prefix(i + 1);
            return content;
        }
        const bool isEscape = rest[i] == L'\\' && i + 1 < rest.size() && kEscapes.find(rest[i + 1]) != kEscapes.npos;
        content += isEscape ? kEscaped[kEscapes.find(rest[++i])] : rest[i];
    }
    return std::nullopt;
}

std::wstring Strings::fromNumber(double number)
{
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    return {digits.data(), end};
}

std::optional<double> Strings::toNumber(std::wstring_view text)
{
    if (text.starts_with(L'+') && !text.starts_with(L"+-"))
        text.remove_prefix(1);

    const std::string digits = ToHString(text);
    const char* end = digits.data() + digits.size();
    double number = 0.0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace Ks

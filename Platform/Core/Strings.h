#pragma once

#include "Platform/Core/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace Ks {

/// UTF-8 as a wide string. What is not UTF-8 becomes U+FFFD.
KS_API std::wstring ToIString(std::string_view text);

/// A wide string as UTF-8.
KS_API std::string ToHString(std::wstring_view text);

namespace Strings {

KS_API bool isUtf8(std::string_view text);

/// Compares without regard to the case of ASCII letters, in any locale.
KS_API bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);

/// `text` in double quotes, with quotes, backslashes and line breaks escaped. An empty text stays empty.
KS_API std::wstring quote(std::wstring_view text);

/// Undoes `quote`. Any other text is left as it is.
KS_API std::wstring unquote(std::wstring_view text);

/// Reads the quoted text that `rest` starts with and moves `rest` past it. Nothing when the quote is never closed.
KS_API std::optional<std::wstring> readQuoted(std::wstring_view& rest);

/// The shortest text that reads back as exactly this number, in any locale.
KS_API std::wstring fromNumber(double number);

/// The finite number that is the whole of `text`, in any locale.
KS_API std::optional<double> toNumber(std::wstring_view text);

} // namespace Strings
} // namespace Ks

/*
 * Quotes literal text for use in expressions: it's becomes 'it''s'.
 */
#include "Platform/Data/Expressions.h"

#include <boost/algorithm/string/replace.hpp>

namespace Ks::Expressions::Interface {

std::wstring convertLiteralTextToExpression(const std::wstring& text)
{
    return L'\'' + boost::replace_all_copy(text, L"'", L"''") + L'\'';
}

} // namespace Ks::Expressions::Interface

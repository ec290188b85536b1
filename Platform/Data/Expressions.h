#pragma once

#include "Platform/Core/Export.h"

#include <string>

namespace Ks::Expressions::Interface {

/// The expression that evaluates to `text`: the text in single quotes, with those within it doubled.
KS_API std::wstring convertLiteralTextToExpression(const std::wstring& text);

} // namespace Ks::Expressions::Interface

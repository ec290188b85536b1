#pragma once

#include "Platform/Core/Export.h"

namespace Ks::Utility {

/// Whether `value` is zero but for rounding.
KS_API bool essentiallyZero(double value);

/// Whether two numbers differ by rounding alone, relative to their size.
KS_API bool essentiallyEqual(double a, double b);

} // namespace Ks::Utility

/*
 * Compares doubles with a tolerance of 1e-10.
 */
#include "Platform/Core/Utility.h"

#include <algorithm>
#include <cmath>

namespace Ks::Utility {

bool essentiallyZero(double value)
{
    constexpr double kRoundingError = 1e-10;
    return std::abs(value) <= kRoundingError;
}

bool essentiallyEqual(double a, double b)
{
    // With a divisor of at least 1, 1000000 and 1000000.00001 count as equal.
    return essentiallyZero((a - b) / std::max({1.0, std::abs(a), std::abs(b)}));
}

} // namespace Ks::Utility

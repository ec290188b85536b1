#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// A closed range of curve parameters. The default is unbounded.
class ZaGeInterval {
public:
    constexpr ZaGeInterval() = default;
    constexpr ZaGeInterval(double a, double b) : m_lower(std::min(a, b)), m_upper(std::max(a, b)) {}

    constexpr double lowerBound() const { return m_lower; }
    constexpr double upperBound() const { return m_upper; }
    constexpr double length() const { return m_upper - m_lower; }
    bool isBounded() const { return std::isfinite(length()); }

    constexpr bool contains(double value) const { return m_lower <= value && value <= m_upper; }

    /// The value of the interval that is nearest to `value`; the lower bound for a NaN.
    constexpr double clamp(double value) const { return value > m_lower ? std::min(value, m_upper) : m_lower; }

private:
    double m_lower = -std::numeric_limits<double>::infinity();
    double m_upper = std::numeric_limits<double>::infinity();
};

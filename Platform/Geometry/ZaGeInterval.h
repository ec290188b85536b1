#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// A closed range of curve parameters. The default is unbounded.
class ZaGeInterval {
public:
    constexpr ZaGeInterval() = default;

    /// Unbounded, until it receives the interval of a curve. It then holds the values within `tolerance` of it.
    constexpr explicit ZaGeInterval(double tolerance) : m_tolerance(tolerance) {}

    constexpr ZaGeInterval(double a, double b) : m_lower(std::min(a, b)), m_upper(std::max(a, b)) {}

    constexpr double lowerBound() const { return m_lower; }
    constexpr double upperBound() const { return m_upper; }
    constexpr void getBounds(double& lower, double& upper) const
    {
        lower = m_lower;
        upper = m_upper;
    }

    /// Takes the bounds of `other`, and keeps its own tolerance.
    constexpr void setBounds(const ZaGeInterval& other)
    {
        m_lower = other.m_lower;
        m_upper = other.m_upper;
    }

    constexpr double tolerance() const { return m_tolerance; }
    constexpr double length() const { return m_upper - m_lower; }
    bool isBounded() const { return std::isfinite(length()); }

    constexpr bool contains(double value) const
    {
        return m_lower - m_tolerance <= value && value <= m_upper + m_tolerance;
    }

    /// The value of the interval that is nearest to `value`; the lower bound for a NaN.
    constexpr double clamp(double value) const { return value > m_lower ? std::min(value, m_upper) : m_lower; }

private:
    double m_lower = -std::numeric_limits<double>::infinity();
    double m_upper = std::numeric_limits<double>::infinity();
    double m_tolerance = 0.0;
};

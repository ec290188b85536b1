#pragma once

/// How far apart two points, and two vectors, may be and still count as equal.
class ZaGeTol {
public:
    constexpr ZaGeTol() = default;
    constexpr ZaGeTol(double equalPoint, double equalVector) : m_equalPoint(equalPoint), m_equalVector(equalVector) {}

    constexpr double equalPoint() const { return m_equalPoint; }
    constexpr double equalVector() const { return m_equalVector; }

private:
    double m_equalPoint = 1e-10;
    double m_equalVector = 1e-12;
};

struct ZaGeContext {
    /// The tolerance of every comparison that is given no other.
    static constexpr ZaGeTol gTol{};
};

#pragma once

#include "Platform/Core/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace Ks::Units {

/// How numbers are shown.
class KS_API UnitDisplaySettings {
public:
    /// The application's settings.
    static const UnitDisplaySettings& get();

    /// The most decimals shown.
    int generalPrecision() const { return m_generalPrecision; }
    void generalPrecision(int decimals) { m_generalPrecision = decimals; }

private:
    int m_generalPrecision = 3;
};

/// A unit in which values are shown and typed. The model itself measures in millimetres and radians.
struct KS_API ComplexUnit {
    static const ComplexUnit* millimetre();
    static const ComplexUnit* degree();

    std::wstring_view symbol;
    double inModelUnits;
};

/// A model value as the user reads it, such as "12.5 mm". A null unit stands for a plain number.
KS_API std::wstring format(double value, const ComplexUnit* unit, const UnitDisplaySettings& settings);

/// The model value of a number that the unit's symbol may follow.
KS_API std::optional<double> parse(std::wstring_view text, const ComplexUnit* unit);

} // namespace Ks::Units

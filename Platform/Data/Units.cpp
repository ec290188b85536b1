#include "Platform/Data/Units.h"

#include "Platform/Core/Strings.h"

#include <boost/algorithm/string/trim.hpp>

#include <iomanip>
#include <numbers>
#include <sstream>

namespace Ks::Units {
namespace {

std::wstring withAtMostDecimals(double number, int decimals)
{
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::showpoint << std::setprecision(decimals) << number;

    std::wstring text = stream.str();
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.ends_with(L'.'))
        text.pop_back();
    return text == L"-0" ? L"0" : text;
}

} // namespace

const UnitDisplaySettings& UnitDisplaySettings::get()
{
    static const UnitDisplaySettings settings;
    return settings;
}

const ComplexUnit* ComplexUnit::millimetre()
{
    static constexpr ComplexUnit unit{L"mm", 1.0};
    return &unit;
}

const ComplexUnit* ComplexUnit::degree()
{
    static constexpr ComplexUnit unit{L"deg", std::numbers::pi / 180.0};
    return &unit;
}

std::wstring format(double value, const ComplexUnit* unit, const UnitDisplaySettings& settings)
{
    if (!unit)
        return withAtMostDecimals(value, settings.generalPrecision());
    return withAtMostDecimals(value / unit->inModelUnits, settings.generalPrecision()) + L' ' +
           std::wstring(unit->symbol);
}

std::optional<double> parse(std::wstring_view text, const ComplexUnit* unit)
{
    std::wstring digits = boost::trim_copy(std::wstring(text));
    if (unit && digits.ends_with(unit->symbol))
        digits = boost::trim_copy(digits.substr(0, digits.size() - unit->symbol.size()));

    const std::optional<double> number = Strings::toNumber(digits);
    return number && unit ? *number * unit->inModelUnits : number;
}

} // namespace Ks::Units

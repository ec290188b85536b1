#include "Client/Components/TextCommands/ValueCommand.h"

#include "Platform/Framework/TranscriptMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace Kv {

std::wstring ValueReader::text(const wchar_t* name)
{
    const std::size_t index = next(name);
    return m_parameters[index];
}

std::wstring ValueReader::textIfAny()
{
    return m_parameters[m_next++];
}

std::wstring ValueReader::parameter(const wchar_t* name)
{
    const std::size_t index = next(name);
    return m_parameters.parameter(index);
}

std::size_t ValueReader::next(const wchar_t* name)
{
    if (remaining() == 0)
        refuse(str(boost::wformat(L"Parameter '%1%' is missing.") % name));
    return m_next++;
}

namespace {

/// The number that a parameter's text writes, read as the platform writes numbers, in any locale: nothing for a text
/// that is not all of one finite number.
std::optional<double> numberIn(const std::wstring& text)
{
    std::wstring_view digits = text;
    if (digits.starts_with(L'+') && !digits.starts_with(L"+-"))
        digits.remove_prefix(1);
    if (!std::ranges::all_of(digits, [](wchar_t c) { return c > 0 && c < 0x80; }))
        return std::nullopt;

    const std::string narrow(digits.begin(), digits.end());
    double number = 0.0;
    const char* end = narrow.data() + narrow.size();
    const auto [stop, error] = std::from_chars(narrow.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

bool ValueReader::isNumber(const wchar_t* name, const wchar_t* expected, const std::function<bool(double)>& fits)
{
    if (remaining() == 0)
        return false;
    const std::optional<double> number = numberIn(m_parameters[m_next]);
    if (number && fits(*number))
        return true;
    refuse(str(boost::wformat(L"Parameter '%1%' is expected to be %2% but it is '%3%'.") % name % expected %
               m_parameters[m_next]));
    return false;
}

// The platform gives a number for any text, so a missing or garbled one is refused first: a line that cannot mean what
// it was meant to must not be reported as carried out.
int ValueReader::integer(const wchar_t* name)
{
    using Limits = std::numeric_limits<int>;
    const bool readable = isNumber(name, L"a 32-bit integer", [](double number) {
        return number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
    });
    const int number = readable ? m_parameters.parameterAsInt(m_next) : 0;
    next(name);
    return number;
}

double ValueReader::real(const wchar_t* name)
{
    const bool readable = isNumber(name, L"a finite number", [](double) { return true; });
    const double number = readable ? m_parameters.parameterAsDouble(m_next) : 0.0;
    next(name);
    return number;
}

float ValueReader::singleReal(const wchar_t* name)
{
    // What a number rounds to decides, so that the largest single-precision number, as it is written, still fits. Half
    // a step beyond it, a number rounds to infinity.
    static const double kRoundsToInfinity = std::ldexp(2.0 - std::ldexp(1.0, -std::numeric_limits<float>::digits),
                                                       std::numeric_limits<float>::max_exponent - 1);
    const bool readable = isNumber(name, L"a single-precision number",
                                   [](double number) { return std::abs(number) < kRoundsToInfinity; });
    const double number = readable ? m_parameters.parameterAsDouble(m_next) : 0.0;
    next(name);
    return static_cast<float>(number);
}

void ValueReader::refuse(std::wstring problem)
{
    if (!m_problem)
        m_problem = std::move(problem);
}

Mismatch ValueRequest::carryOut(CommandInputBase& input, bool underPolicy, const FoundInput& presence) const
{
    if (!set.empty() && (!underPolicy || canSetValue(&input))) {
        for (const std::function<void()>& step : set) {
            step();
            if (presence.isGone())
                return inputWentAway();
        }
        if (countsAsEdit && Ks::TranscriptMgr::get()->replaying())
            input.editedByUI(true);
    }
    return check && underPolicy && canCheckValue(&input) ? check() : Mismatch();
}

} // namespace Kv

#include "Client/Components/TextCommands/ValueCommand.h"

#include "Platform/Framework/TranscriptMgr.h"

#include <cmath>
#include <limits>

namespace Kv {

std::wstring ValueReader::text(const wchar_t* name)
{
    if (remaining() == 0)
        refuse(str(boost::wformat(L"Parameter '%1%' is missing.") % name));
    return m_parameters[m_next++];
}

template <class T>
T ValueReader::take(std::optional<T> number, const wchar_t* name, const wchar_t* expected)
{
    const std::wstring given = text(name);
    if (!number)
        refuse(
            str(boost::wformat(L"Parameter '%1%' is expected to be %2% but it is '%3%'.") % name % expected % given));
    return number.value_or(T());
}

int ValueReader::integer(const wchar_t* name)
{
    return take(m_parameters.parameterAsInt(m_next), name, L"a 32-bit integer");
}

double ValueReader::real(const wchar_t* name)
{
    return take(m_parameters.parameterAsDouble(m_next), name, L"a finite number");
}

float ValueReader::singleReal(const wchar_t* name)
{
    const std::optional<double> number = m_parameters.parameterAsDouble(m_next);
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    return static_cast<float>(take(fits ? number : std::nullopt, name, L"a single-precision number"));
}

void ValueReader::refuse(std::wstring problem)
{
    if (!m_problem)
        m_problem = std::move(problem);
}

Mismatch ValueRequest::carryOut(CommandInputBase& input, bool underPolicy, const Presence& isPresent) const
{
    if (!set.empty() && (!underPolicy || canSetValue(&input))) {
        for (const std::function<void()>& step : set) {
            step();
            if (!isPresent())
                return inputWentAway();
        }
        if (countsAsEdit && Ks::TranscriptMgr::get()->replaying())
            input.editedByUI(true);
    }
    return check && underPolicy && canCheckValue(&input) ? check() : Mismatch();
}

} // namespace Kv

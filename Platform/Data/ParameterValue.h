#pragma once

#include <string>

namespace Ks::Parameters {

/// A number together with the way the user gave it.
template <class T>
class ParameterValue {
public:
    ParameterValue(T value = {}, std::wstring expression = {}, std::wstring parameterName = {}, bool locked = false)
        : m_value(value),
          m_expression(std::move(expression)),
          m_parameterName(std::move(parameterName)),
          m_locked(locked)
    {}

    T value() const { return m_value; }
    void setValue(T value) { m_value = value; }

    /// The text that evaluates to the value; empty for a value that was dragged or computed.
    const std::wstring& expression() const { return m_expression; }

    /// The model parameter that holds the value, if any.
    const std::wstring& parameterName() const { return m_parameterName; }

    /// The user pinned the value.
    bool isLocked() const { return m_locked; }

    bool operator==(const ParameterValue&) const = default;

private:
    T m_value;
    std::wstring m_expression;
    std::wstring m_parameterName;
    bool m_locked;
};

namespace ParameterUtil {

inline ParameterValue<double> toParameterDoubleValue(const ParameterValue<int>& whole)
{
    return {static_cast<double>(whole.value()), whole.expression(), whole.parameterName(), whole.isLocked()};
}

} // namespace ParameterUtil
} // namespace Ks::Parameters

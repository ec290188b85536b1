#pragma once

#include <utility>

namespace Ks {

/// Gives a variable a value until the end of the scope, however that is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_saved); }

private:
    T& m_variable;
    T m_saved;
};

} // namespace Ks

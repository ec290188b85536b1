#pragma once

#include <type_traits>

namespace Kv::Components {

/// Specialised as true for an enumeration whose values are bits to be combined.
template <class Enum>
constexpr bool kIsBitSet = false;

template <class Enum>
concept BitSet = kIsBitSet<Enum>;

template <BitSet Enum>
constexpr Enum operator|(Enum a, Enum b)
{
    using Bits = std::underlying_type_t<Enum>;
    return static_cast<Enum>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

template <BitSet Enum>
constexpr bool hasAny(Enum set, Enum wanted)
{
    using Bits = std::underlying_type_t<Enum>;
    return (static_cast<Bits>(set) & static_cast<Bits>(wanted)) != 0;
}

} // namespace Kv::Components

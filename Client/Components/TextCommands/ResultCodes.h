#pragma once

#include <cstdint>

namespace Kv {

// The codes of the answers that the text commands build themselves. Any other code is the platform's, passed on as it
// came.

/// The line was carried out, or as far as its input lasted.
constexpr std::int32_t kCarriedOut = 0;
/// The line cannot be carried out as it stands: its parameters do not fit, or name nothing that is there.
constexpr std::int32_t kCannotCarryOut = 1;
/// A value read back after setting differs from the requested one.
constexpr std::int32_t kUnexpectedValue = 4;

} // namespace Kv

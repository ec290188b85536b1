#pragma once

#include "Client/Components/Export.h"

#include <cstdint>

namespace Kv {

/// The bits of `valueCheckPolicy`.
namespace ValueCheckPolicy {

constexpr std::uint64_t kReserved = 0x4;
constexpr std::uint64_t kDontSetReadOnly = 0x10;
constexpr std::uint64_t kDontSetHidden = 0x20;
constexpr std::uint64_t kDontSetDisabled = 0x40;
constexpr std::uint64_t kDontSetSuspended = 0x80;
constexpr std::uint64_t kDontCheckReadOnly = 0x100;
constexpr std::uint64_t kDontCheckHidden = 0x200;
constexpr std::uint64_t kDontCheckDisabled = 0x400;
constexpr std::uint64_t kDontCheckSuspended = 0x800;
constexpr std::uint64_t kDontCheck = 0x1000;

} // namespace ValueCheckPolicy

/// Which inputs the value commands set, and which they read back to report a difference. At first they set all but the
/// read-only ones and check none. The library never writes this word; a test harness may.
extern KV_API std::uint64_t valueCheckPolicy;

} // namespace Kv

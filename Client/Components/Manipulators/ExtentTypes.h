#pragma once

#include "Client/Components/Export.h"

#include <cstdint>

namespace Kv {

/// How far an extrusion goes. Placement records store these values.
enum class KV_API ExtrudeExtentType : std::int32_t {
    None = 0, ///< of a handle that nobody has given a type yet
    Distance = 1,
    To = 2,
    ToNext = 3,
    All = 4,
};

/// How far a revolution goes. Placement records store these values.
enum class KV_API RevolveExtentType : std::int32_t {
    None = 0, ///< of a handle that nobody has given a type yet
    Angle = 1,
    To = 2,
    Full = 3,
};

} // namespace Kv

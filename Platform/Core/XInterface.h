#pragma once

#include "Platform/Core/Export.h"

namespace Xi::imp {

/// What the application's scripting interface reaches an object through. This platform has no scripting interface, so
/// nothing reaches an object this way here.
class KS_API IXInterface {
public:
    virtual ~IXInterface() = default;
};

} // namespace Xi::imp

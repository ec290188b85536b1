#pragma once

#include "Platform/Core/Interface.h"

namespace Ks {

/// The root of the object model.
class KS_API Object : public Identifiable {
    KS_DECLARE_INTERFACE
};

} // namespace Ks

#pragma once

#include "Client/Components/Export.h"

#include <string>

namespace Kv::ClientComponents {

/// The name by which other modules know this add-in.
KV_API std::string ClientComponentsAddInIdentifier();

} // namespace Kv::ClientComponents

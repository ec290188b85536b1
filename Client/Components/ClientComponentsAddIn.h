#pragma once

#include "Client/Components/Export.h"

#include <string>

namespace Kv::ClientComponents {

/// The name by which other modules know this add-in.
KV_API std::string ClientComponentsAddInIdentifier();

/// The name of the string table that holds the add-in's texts.
std::string ClientComponentsStringTableName();

} // namespace Kv::ClientComponents

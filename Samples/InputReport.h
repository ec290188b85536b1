#pragma once

#include "Platform/Core/JSON.h"
#include "Platform/Framework/CommandInputBase.h"

namespace Kv::Samples {

/// What an input holds, as `Sample.Show` prints it.
Ks::JSONNode reportOn(CommandInputBase& input);

} // namespace Kv::Samples

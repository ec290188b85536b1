#pragma once

#include "Platform/Core/JSON.h"
#include "Platform/Framework/CommandInputBase.h"

namespace Kv::Samples {

/// The input of the active command that has this key, at any depth, or null.
CommandInputBase* activeInput(const std::wstring& key);

/// What an input holds, as `Sample.Show` prints it.
Ks::JSONNode reportOn(CommandInputBase& input);

} // namespace Kv::Samples

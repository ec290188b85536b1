#pragma once

#include "Platform/Core/JSON.h"
#include "Platform/Framework/CommandInputBase.h"

#include <optional>

namespace Kv::Samples {

/// The input of the active command that has this key, at any depth, or null.
CommandInputBase* activeInput(const std::wstring& key);

/// What an input holds, as `Sample.Show` prints it. Nothing when the code that it asks, a chain's handler, took the
/// input away.
std::optional<Ks::JSONNode> reportOn(CommandInputBase& input);

} // namespace Kv::Samples

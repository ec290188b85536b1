#pragma once

#include "Platform/Framework/CommandInputBase.h"

/// The inputs that transcripts can name although they are not in the active command's set.
namespace Kv::RegisteredCmdInputs {

/// Enters the input under its key, in place of an earlier one, for as long as it lives.
KS_API void add(CommandInputBase& input);

/// Null when no living input was entered under `key`.
KS_API CommandInputBase* cmdInput(const std::wstring& key);

} // namespace Kv::RegisteredCmdInputs

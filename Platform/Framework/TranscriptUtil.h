#pragma once

#include "Platform/Core/TextCommand.h"
#include "Platform/Data/LogicalSelection.h"

#include <initializer_list>

namespace Kv {

class AssetSession;
class CommandInputBase;

/// The quoted text of a selection's path, as a transcript names it. Empty for null, and for an object that is gone.
KS_API std::wstring getONKString(const Ks::StrongRef<Ks::LogicalSelection>& selection);

/// The text of the point at which a selection was picked.
KS_API std::wstring getHitPointString(const Ks::LogicalSelection& selection);

/// What the inputs that record lines and the text commands that replay them have in common.
namespace TranscriptUtil {

/// The code of `checkInput` for an input that the application is working on.
constexpr std::int32_t kInputBusy = 2;

/// Whether a text command may work on the input that it looked up. For null, a failure with the lookup's message; for
/// a busy input, `kInputBusy` with an error in the status.
KS_API Ks::TextCommandResult checkInput(const CommandInputBase* input, const std::wstring& message);

/// The answer of a text command that is done with its input. Without an input it is never a success.
KS_API Ks::TextCommandResult succeeded(const CommandInputBase* input, const std::wstring& message);

/// The line that runs a command of the area "Commands" on `input`, with each of `values` as one parameter.
KS_API std::wstring lineFor(const std::wstring& command, const CommandInputBase& input,
                            std::initializer_list<std::wstring> values);

/// The path that a parameter names in the session's asset; empty when it names nothing.
KS_API Ks::ObjectPath objectPathOf(const std::wstring& text, const AssetSession& session);

/// Takes a parameter as the point, in the object's own coordinates, at which it was picked. False for no point.
KS_API bool setHitPoint(Ks::LogicalSelection& selection, const std::wstring& text);

} // namespace TranscriptUtil
} // namespace Kv

#include "Platform/Framework/TranscriptUtil.h"

#include "Platform/Framework/CommandInputBase.h"

namespace Kv::TranscriptUtil {

using Result = Ks::TextCommandResult;

Result checkInput(const CommandInputBase* input, const std::wstring& message)
{
    return input ? Result::success() : Result::failure(message);
}

Result succeeded(const CommandInputBase* input, const std::wstring& message)
{
    return {input ? Result::kSuccess : Result::kFailure, message};
}

std::wstring lineFor(const std::wstring& command, const CommandInputBase& input,
                     std::initializer_list<std::wstring> values)
{
    std::wstring line = L"Commands." + command + L' ' + Ks::TextCommandParameters::asParameter(input.key());
    for (const std::wstring& value : values)
        line += L' ' + Ks::TextCommandParameters::asParameter(value);
    return line;
}

} // namespace Kv::TranscriptUtil

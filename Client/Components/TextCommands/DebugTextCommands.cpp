/*
 * Defines a debug text command that performs no check here and answers with a fixed message.
 */
#include "Client/Components/TextCommands/ResultCodes.h"
#include "Platform/Core/TextCommand.h"

namespace Kv {
namespace {

class TextCmdDebugcheckRequestsLeakStatus final : public Ks::TextCommand {
public:
    TextCmdDebugcheckRequestsLeakStatus()
        : TextCommand(L"Debug", L"checkRequestsLeakStatus",
                      L"Check up if there's any leaked request when there's no executing commands",
                      /*parameterFormat=*/"", /*hidden=*/false, /*forDevelopers=*/false, Ks::MCPCmdType::None)
    {}

    Ks::TextCommandResult execute(const Ks::TextCommandParameters&) const override
    {
        // The parameters are ignored, and the answer carries the code for a command carried out,
        // so a caller sees success and not an error.
        return {kCarriedOut, L"The command is only available on non end user build."};
    }
};

const TextCmdDebugcheckRequestsLeakStatus checkRequestsLeakStatus;

} // namespace
} // namespace Kv

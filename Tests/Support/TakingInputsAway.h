#pragma once

#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/CommandMgr.h"

#include <functional>

namespace Kv::Test {

/// What a listener may do to the input whose change it hears, which takes that input away from whoever changes it.
struct TakingAway {
    const char* name;
    std::function<void(CommandInputBase&)> takeAway;
    bool inputLivesOn = false;
};

inline const TakingAway kWaysOfTakingAnInputAway[] = {
    {"ends the command",
     [](CommandInputBase& input) { input.assetSession()->commandManager()->endActiveCommand(/*cancelled=*/false); }},
    {"destroys the set", [](CommandInputBase& input) { input.commandInputSet()->destroy(); }},
    {"disables the input", [](CommandInputBase& input) { input.disable(); }, /*inputLivesOn=*/true},
};

} // namespace Kv::Test

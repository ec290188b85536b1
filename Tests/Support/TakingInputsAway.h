#pragma once

#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/CommandMgr.h"

#include <functional>

namespace Kv::Test {

/// What a listener may do, from inside any call-out, to the input that it hears of. Ending the command or destroying
/// the set takes the input away, and whoever was changing it touches it no more. Disabling it leaves it there
/// (`inputLivesOn`): it finishes the step that it is in as an undisturbed input would, and starts nothing new.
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

/// Leaves the input where it is, enabled, after all that its enabling brings about: a placement query, for one.
inline const TakingAway kDisablingAndEnablingAgain{"disables the input and enables it again",
                                                   [](CommandInputBase& input) {
                                                       input.disable();
                                                       input.enable();
                                                   },
                                                   /*inputLivesOn=*/true};

/// The first input of the same set but `input` that is enabled, or that is not; null for none.
inline CommandInputBase* anotherInput(const CommandInputBase& input, bool enabled)
{
    for (CommandInputBase* other : input.commandInputSet()->inputs()) {
        if (other != &input && other->enabled() == enabled)
            return other;
    }
    return nullptr;
}

/// What else a listener may do from inside a call-out, which leaves the input that it hears of where it is, though a
/// selection input that another one takes the picks from is disabled by that.
inline const TakingAway kWaysOfTouchingAnotherInput[] = {
    {"enables another input",
     [](CommandInputBase& input) {
         if (CommandInputBase* other = anotherInput(input, /*enabled=*/false))
             other->enable();
     },
     /*inputLivesOn=*/true},
    {"disables another input",
     [](CommandInputBase& input) {
         if (CommandInputBase* other = anotherInput(input, /*enabled=*/true))
             other->disable();
     },
     /*inputLivesOn=*/true},
};

} // namespace Kv::Test

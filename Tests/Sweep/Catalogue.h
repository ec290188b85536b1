#pragma once

// The gestures that the sweep plays, and the fixture that plays one of them with the module of other code armed.

#include "Tests/OtherModule/OtherModule.h"
#include "Tests/Support/ChainTest.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Kv::Other {
class Toggled;
}

namespace Kv::Test {

class Sweep;

/// One gesture: a scene set up without the module counting, the gesture itself with the module armed, and what it
/// resulted in, read once the module is disarmed again.
struct Gesture {
    std::string name;
    std::function<void(Sweep&)> setUp = {};
    std::function<std::string(Sweep&)> play = {};
    std::function<std::string(Sweep&)> result = {};
    bool atHooks = false; ///< the module also acts as the adorner or preview whose hook it is
    /// The gesture offers its picks to the platform, and an input no longer enabled takes none of them: where the
    /// module disabled the input in hand, or enabled another, the result may also be that of the gesture played with
    /// the input disabled from the start.
    bool offers = false;
    /// The input in hand is placed anew as it is enabled: where the module disabled it and enabled it again, the
    /// result may also be that of the same placement, made after the gesture's scene was set up.
    bool placedAnew = false;
    /// What the gesture changes outlasts a placement anew: a count, which no placement gives, or the curves that the
    /// command shares with the handle and that a reversal turned round. Where the module disabled the input and
    /// enabled it again, the result may then also be that of the placement made once the gesture has been played.
    bool placedAnewAfterPlay = false;
    /// How the gesture plays where its input takes no part, if not as with the input disabled from the start.
    std::function<std::string(Sweep&)> playLeft = {};
    /// Once a call that starts with this has come, the input has taken the picks, and finishes taking them.
    std::string takenFrom = {};
    /// The lines that `play` replays one after the other, where it is such a gesture. Each line after the first is a
    /// gesture of its own, which an input that is no longer enabled does not start: see Sweep::play's mode -4.
    std::vector<std::string> lines = {};
};

/// What a run of a gesture answers.
struct Outcome {
    bool finished = false;
    std::string crash; ///< the sanitizer's or the signal's summary, when the run did not finish
    std::string acted; ///< the call at which the module acted, as "kind: name"
    std::vector<std::string> broken;
    std::string result;
    bool inHand = false; ///< the input in hand when the module acted is still there
    std::string scene;   ///< the overlays left once the gesture's scene is taken down
    std::vector<std::string> calls;
    std::map<std::string, int> kinds;
    int actedInLine = 0;   ///< for a gesture of lines, the line (from 1) during which the module acted; 0 for none
    std::string inHandKey; ///< the key of the input in hand when the module acted
};

/// Where Sweep::play's mode -4 takes its act: once the gesture's first `afterLines` lines have been played, on the
/// command's input with this key.
struct ActBetweenLines {
    int afterLines = 0;
    std::wstring key;
};

class Sweep : public ChainTest {
public:
    using ChainTest::curve;
    using ChainTest::openSketch;
    using SessionTest::click;
    using SessionTest::endCommand;
    using SessionTest::info;
    using SessionTest::rootComponent;
    using SessionTest::run;
    using SessionTest::selectionOf;
    using SessionTest::selections;
    using SessionTest::session;

    Sweep();

    /// Sets the gesture up, arms the module to take `act` at call `at`, plays it, checks the state and takes the scene
    /// down. `at` 0 plays it undisturbed, -1 with the input in hand disabled before the gesture, -2 not at all,
    /// the input in hand being disabled and enabled again in its stead, and -3 undisturbed, the input in hand being
    /// disabled and enabled again afterwards. -4 plays a gesture of lines undisturbed but takes `act` itself, on the
    /// input and after the line that `between` names, and then plays the remaining lines.
    Outcome play(const Gesture& gesture, int at, Other::Act act);

    ActBetweenLines between;

    /// Replays the lines of a gesture, noting in `outcome` during which the module acted; `at` and `act` as play's.
    std::string playLines(const std::vector<std::string>& played, int at, Other::Act act, Outcome& outcome);

    /// Starts a command of the module's own with the inputs that `make` makes, and then a selection input "Other",
    /// disabled. The module hears every event of its inputs and answers its placement queries.
    void startWith(const std::function<void(CommandInputSet&)>& make);

    /// The active command's input with this key, or null.
    template <class Input = CommandInputBase>
    Input* find(const std::wstring& key)
    {
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
        return set ? dynamic_cast<Input*>(set->getInputMatchingKey(key, /*topLevelOnly=*/false)) : nullptr;
    }

    /// The input that the gesture is about.
    void target(const std::wstring& key);

    /// "code:message" of a line.
    static std::string answerOf(const std::string& line);

    std::function<void(CommandInputBase&, ManipulatorPlacementData&)> place;
};

/// A new handler of rails of another module, registered with the chaining manager, whose questions reach the module.
RailHandler* registerModuleRails();

/// "shown " or "hidden " for each of the module's objects, as each says that it is set.
std::string visibilityOf(Sweep& t, const std::vector<Other::Toggled*>& points);

/// The chains of the chain input "Chains", and what the other selection input "Other" holds, which never takes a chain.
std::string chainsHeld(Sweep& t);

const std::vector<const Gesture*>& catalogue();

/// Gestures of their own source, gathered by catalogue().
std::vector<Gesture> furtherGestures();
/// Gestures that let go of what the module alone watches or holds.
std::vector<Gesture> lettingGoGestures();
/// Gestures that reach the module's own chaining handler for whole chains.
std::vector<Gesture> handlerGestures();

/// The gesture's name as a test's name.
std::string testName(const Gesture& gesture);

} // namespace Kv::Test

/*
 * Builds the list of gestures that the sweep plays, and plays each while the module of
 * Other::Module watches, and may act, from inside the call-outs. A Gesture bundles an unarmed
 * setUp, an armed play and a result that reads the state afterwards; Sweep::play runs these in
 * that order and gathers calls, act, broken rules and final scene in an Outcome. The builders
 * below each make one group of gestures, and catalogue() joins them with groups defined elsewhere.
 * State is shared through the Module singleton, the open session, and the statics for the rail
 * track and the toggled objects, which a setUp fills before play reads them.
 */
#include "Tests/Sweep/Catalogue.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CommandDefinition.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Tests/OtherModule/OtherClasses.h"
#include "Tests/Support/PathTest.h"

#include <cxxabi.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <typeinfo>

namespace Kv::Test {

using namespace Components;
using Other::Act;
using Other::Module;

namespace {

// The event's class name without its namespaces, for the call's label. It cuts after the last "::"
// of the demangled name, so "Kv::Test::Sweep" would give "Sweep"; a name without "::" comes back
// whole.
std::string eventName(const CommandInputEvent& event)
{
    // The mangled name stays in place when demangling fails, so the call still gets a label that
    // tells one class from another.
    std::string name = typeid(event).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = demangled;
    // __cxa_demangle allocates its answer with malloc, so the caller frees it, after the copy into
    // name. After a failure it is null, which free accepts.
    std::free(demangled);
    const auto last = name.rfind("::");
    return last == name.npos ? name : name.substr(last + 2);
}

} // namespace

/// The parts of Body1 in the scene's outline that are drawn other than as often as the module's adorners adorn them.
std::vector<std::string> overlaysAgainstAdorners(const std::map<std::string, int>& adorned)
{
    // Sample.Scene is replayed straight through TranscriptMgr and not through answerOf, so the
    // module is not told of this line as one that the gesture ran.
    const std::string scene = Ks::ToHString(Ks::TranscriptMgr::get()->replay("Sample.Scene").message);
    std::map<std::string, int> shown;
    // Matches a part only where the outline says how it is drawn, with " as " right behind the
    // path. The first group is the whole path, so two matches of "Body1/Edge2 as " make
    // shown["Body1/Edge2"] 2.
    static const std::regex drawn(R"((Body1/(Edge|Face)\d+) as )");
    for (auto each = std::sregex_iterator(scene.begin(), scene.end(), drawn); each != std::sregex_iterator(); ++each)
        ++shown[(*each)[1].str()];
    std::vector<std::string> broken;
    // The union of both sides, so that a part drawn without an adorner and one adorned but not
    // drawn are both reported. Being a set, it names each path once and in a fixed order.
    std::set<std::string> paths;
    for (const auto& [path, times] : shown)
        paths.insert(path);
    for (const auto& [path, times] : adorned)
        paths.insert(path);
    for (const std::string& path : paths) {
        // A path missing on one side counts as 0 there. Drawn once and adorned twice gives
        // "Body1/Edge2 drawn 1 times, adorned 2"; equal counts give nothing.
        const int inScene = shown.contains(path) ? shown.at(path) : 0;
        const int byAdorners = adorned.contains(path) ? adorned.at(path) : 0;
        if (inScene != byAdorners)
            broken.push_back(path + " drawn " + std::to_string(inScene) + " times, adorned " +
                             std::to_string(byAdorners));
    }
    return broken;
}

/// The previews in the scene: each showing is a root with its own group of edges.
int previewsShown()
{
    const std::string scene = Ks::ToHString(Ks::TranscriptMgr::get()->replay("Sample.Scene").message);
    // The newline and exactly four spaces tie the match to one depth of the outline: an "Edges:"
    // that is indented further, or less, does not count.
    const std::string edgesOfARoot = "\n    Edges:";
    int times = 0;
    for (std::size_t at = scene.find(edgesOfARoot); at != scene.npos; at = scene.find(edgesOfARoot, at + 1))
        ++times;
    return times;
}

// Installs the module before a gesture can open a command, so that its call-outs are already in
// place when the first setUp runs.
Sweep::Sweep()
{
    Module::get().install();
}

// Starts a command with the inputs of `make` and one more, "Other", which is disabled once the
// command has started. The command's own placement and event call-outs are reported to the module
// as calls of a "listener", so the module can act from inside them. It goes through beginCommand
// because such an act may end the command before this returns.
void Sweep::startWith(const std::function<void(CommandInputSet&)>& make)
{
    beginCommand({.createInputs =
                      [this, make](CommandInputSet& set) {
                          make(set);
                          // A make that answered null may have ended the command, and the set with it.
                          if (!session().commandManager()->activeCommand())
                              return;
                          SelectionCommandInput::make(&set, 99, info(L"Other"), /*needCommandLevelFiltering=*/false);
                      },
                  .place =
                      [this](CommandInputBase& input, ManipulatorPlacementData& record) {
                          // The gesture's own answer is written into the record first; the
                          // module's act comes after it and may take the input away, so the record
                          // is not touched again here.
                          if (place)
                              place(input, record);
                          Module::get().call("listener", "command: placement query", &input);
                      },
                  .hear =
                      [](CommandInputEvent& event) {
                          Module::get().call("listener", "command: " + eventName(event), event.commandInput());
                      }});
    // Looked up again rather than kept from createInputs, because the command and its set may be
    // gone by now; then there is nothing to disable.
    if (auto* other = find(L"Other"))
        other->disable();
}

// Names the input that disableTarget and enableTarget work on. It has to follow the start of the
// command, as the key is looked up in the active one; where there is no such input, the module
// gets null.
void Sweep::target(const std::wstring& key)
{
    Module::get().target(find(key));
}

// Replays one line, tells the module its code, and answers "code:message", so that a line with
// code 0 and no message reads "0:". Setup lines that should not be noted go through run instead.
std::string Sweep::answerOf(const std::string& line)
{
    const Ks::TextCommandResult result = run(line);
    Module::get().heard(line, result.code);
    return std::to_string(result.code) + ":" + Ks::ToHString(result.message);
}

// Plays the lines one by one, joins their answers with "; ", and notes the line in which the
// module acted. With `at` -4 the act comes from here, between two lines, and not from inside a
// call-out.
std::string Sweep::playLines(const std::vector<std::string>& played, int at, Act act, Outcome& outcome)
{
    Module& module = Module::get();
    std::string answers;
    for (std::size_t line = 0; line < played.size(); ++line) {
        // Read before the line so that only the line in which acted() turns true is noted. Lines
        // count from 1: an act during played[1] gives actedInLine 2.
        const bool actedBefore = module.acted();
        answers += (answers.empty() ? "" : "; ") + answerOf(played[line]);
        if (!actedBefore && module.acted()) {
            outcome.actedInLine = static_cast<int>(line + 1);
            outcome.inHandKey = Ks::ToHString(module.inHandKey());
        }
        // `between.afterLines` is a count of lines played, so 2 acts after played[1], and 0 never
        // matches.
        if (at != -4 || static_cast<int>(line + 1) != between.afterLines)
            continue;
        // Only the two acts of disabling are done here; an empty key, an input that is gone or
        // another act leaves inHandKey as it was.
        CommandInputBase* input = between.key.empty() ? nullptr : find(between.key);
        if (!input || (act != Act::DisablesTheInput && act != Act::DisablesAndEnablesTheInput))
            continue;
        // Disabling calls listeners, which may destroy the input. The watch tells whether the
        // pointer may still be used for enabling it again.
        const Ks::Lifetime::Watch life = input->watch();
        input->disable();
        if (act == Act::DisablesAndEnablesTheInput && !life.expired())
            input->enable();
        // Noted as the key of the input in hand, so that a run in which no such input was there to act on stands for
        // nothing.
        outcome.inHandKey = Ks::ToHString(between.key);
    }
    return answers;
}

// Plays a gesture once, with `at` choosing where the act falls. A positive number goes to the
// module's arm; 0 and below arm it with 0. Of the negative ones, -1 plays after the target is
// disabled, -2 plays nothing and only enables the target again, -3 disables and enables it after
// the play, and -4 acts between two lines. Calls, checks and result are read before the command
// ends, the scene after it.
Outcome Sweep::play(const Gesture& gesture, int at, Act act)
{
    Module& module = Module::get();
    // Runs before arm, so the commands, picks and clicks of a setUp are not disturbed by the act,
    // and play finds its inputs where setUp left them.
    if (gesture.setUp)
        gesture.setUp(*this);
    // A gesture with playLeft has its own answer for an input that was left, so its target stays
    // enabled here and playLeft stands in for the play at -1.
    if ((at == -1 || at == -2) && !gesture.playLeft)
        module.disableTarget();
    if (at == -2)
        module.enableTarget();
    // The negative positions are handled in this method and in playLines, so arm gets 0 for them
    // and never a negative number.
    module.arm(std::max(at, 0), act);
    Outcome outcome;
    // Nothing is played at -2: the outcome then holds only the state after the target was disabled
    // and enabled, which a play with the act can be compared with.
    if (at == -2)
        outcome.result = "";
    else if (at == -1 && gesture.playLeft)
        outcome.result = gesture.playLeft(*this);
    else if (gesture.lines.empty())
        outcome.result = gesture.play(*this);
    else
        outcome.result = playLines(gesture.lines, at, act, outcome);
    // The counterpart of -2 after the play: the same disabling and enabling, but on the state that
    // the gesture has reached. It comes before the calls are copied, so calls made by it are
    // listed too.
    if (at == -3) {
        module.disableTarget();
        module.enableTarget();
    }
    // Copied before the check and the result below, so that whatever these ask of the module does
    // not enter the list. The form "kind: name" is the one that takenFrom in typedList uses.
    for (const Other::Call& call : module.calls())
        outcome.calls.push_back(call.kind + ": " + call.name);
    if (module.acted())
        outcome.acted = module.actedAt().kind + ": " + module.actedAt().name;
    // Has to be asked while the command still runs; endCommand below would take the input away in
    // any case.
    outcome.inHand = module.inHandExists();
    // Paused before the checks, which replay Sample.Scene and so may reach the module's objects
    // themselves.
    module.pause();
    outcome.broken = module.check();
    // Any gesture may draw parts of the design: a pick shows its selection through the session's adorners.
    std::ranges::move(overlaysAgainstAdorners(module.adorned()), std::back_inserter(outcome.broken));
    // The samples show previews of their own, which the module does not count.
    if (const int shown = previewsShown(); gesture.atHooks && shown != module.activePreviews())
        outcome.broken.push_back("previews: " + std::to_string(shown) + " shown, " +
                                 std::to_string(module.activePreviews()) + " active");
    // Appended behind the answer of the play, as in "0: => gone". At -2 the first part is empty,
    // so the text starts with " => ".
    if (gesture.result)
        outcome.result += " => " + gesture.result(*this);
    module.disarm();

    // Ends the command, then empties the selection set and the adorner manager. What the scene
    // still shows afterwards was left behind by the gesture, so the order matters: taken earlier,
    // the scene would hold the running command's graphics as well.
    endCommand();
    selections().selectionSet()->clear();
    session().adornerManager()->removeAll();
    outcome.scene = answerOf("Sample.Scene");
    outcome.kinds = module.kinds();
    // Set last, once the command has ended and scene and kinds are recorded.
    outcome.finished = true;
    return outcome;
}

// A name of letters and digits only, as a test's name needs: other characters are dropped and the
// next letter goes upper. "path: the start" becomes "PathTheStart". Two gestures whose names
// differ only in dropped characters or in case at a word's start would get the same name.
std::string testName(const Gesture& gesture)
{
    std::string name;
    bool upper = true;
    for (const char c : gesture.name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

namespace {

/// Lines replayed on the built-in design: `before` unarmed, `lines` armed, and `after`, whose answers are the result.
Gesture lines(std::string name, std::vector<std::string> before, std::vector<std::string> played,
              std::vector<std::string> after = {}, const std::wstring& target = {})
{
    return {
        .name = std::move(name),
        .setUp =
            [before, target](Sweep& t) {
                // Replayed through run, so these lines are not told to the module and their
                // answers are dropped.
                for (const std::string& line : before)
                    t.run(line);
                // Comes after the lines of `before`, since one of them starts the command that
                // holds the input. An empty key leaves the target unset, as for gestures whose
                // input only comes into being in the armed lines.
                if (!target.empty())
                    t.target(target);
            },
        .play =
            [played](Sweep&) {
                // Joins the answers as playLines does. Sweep::play prefers playLines whenever
                // `lines` is not empty, as it has to look at the module between one line and the
                // next.
                std::string answers;
                for (const std::string& line : played)
                    answers += (answers.empty() ? "" : "; ") + Sweep::answerOf(line);
                return answers;
            },
        .result =
            [after](Sweep&) {
                // With no `after` lines this answers an empty text, and the outcome is told by the
                // play's own answers, the calls and the scene.
                std::string answers;
                for (const std::string& line : after)
                    answers += (answers.empty() ? "" : "; ") + Sweep::answerOf(line);
                return answers;
            },
        .lines = played,
    };
}

// Marks a gesture as one that offers a selection, and changes nothing else; taking it by value
// lets the calls be nested in the tables below.
Gesture offering(Gesture gesture)
{
    gesture.offers = true;
    return gesture;
}

// Marks a gesture whose input gets its value from a placement, so that being enabled again means
// being placed anew.
Gesture placedAnew(Gesture gesture)
{
    gesture.placedAnew = true;
    return gesture;
}

/// A list of picks typed: where its input is left before the list is taken, nothing of it is applied and the line
/// answers 0.
Gesture typedList(Gesture gesture)
{
    // playLeft replaces the play at -1 with the fixed answer "0:", which is what answerOf gives
    // for a line with code 0 and no message.
    gesture.offers = true;
    gesture.playLeft = [](Sweep&) { return std::string("0:"); };
    gesture.takenFrom = "listener: selected";
    return gesture;
}

/// A loft gesture's result: the mapping as the command keeps it. A mapping that the module disabled has ended its
/// profiles, as the loft's inputs do, and shows no points, which is no result of the gesture; enabled again, it is
/// placed anew from what the command heard of it.
Gesture mappingKept(Gesture gesture)
{
    // Wraps the result that the gesture already has, so it must have one: calling an empty
    // std::function throws. The old function is copied into the closure before the new one is
    // assigned over it.
    gesture.result = [shown = gesture.result](Sweep& t) {
        // find answers null once the command has ended, and then the wrapped result runs on its
        // own. Enabling happens while the command still runs, as play asks for the result before
        // endCommand.
        if (CommandInputBase* mapping = t.find(L"Mapping"); mapping && !mapping->enabled())
            mapping->enable();
        return shown(t);
    };
    return gesture;
}

// Gestures on the sample commands. In each entry the lists are the unarmed lines, the armed ones
// and those whose answers make the result, then the key of the target. The gestures of a start
// have no unarmed lines and name no target, as the input does not exist before the armed line.
std::vector<Gesture> sampleGestures()
{
    const std::string path = "Sample.Start Path";
    const std::string rim = "Commands.Select Body1/Edge1";
    const std::string showPath = "Sample.Show Path";
    const std::string showPosition = "Sample.Show Position";
    const std::string extrude = "Sample.Start Extrude";
    const std::string toFace = "Commands.SetInferSelection1 Distance Body1/Face3 20,15,10";
    const std::string revolve = "Sample.Start Revolve";
    const std::string loft = "Sample.Start Loft";
    const std::string showMapping = "Sample.Show Mapping";
    return {
        lines("path: the start", {}, {path}, {showPath, showPosition}),
        offering(lines("path: a pick that makes a chain", {path}, {rim}, {showPath, showPosition}, L"Path")),
        offering(lines("path: a pick that unselects the chain", {path, rim}, {"Commands.Select Body1/Edge7 /UnSelect"},
                       {showPath, showPosition}, L"Path")),
        offering(lines("path: a pick of sketch curves", {path}, {"Commands.Select Sketch1/Curve2"},
                       {showPath, showPosition}, L"Path")),
        lines("path: a typed position", {path, rim}, {"Commands.SetDouble Position 0.5"}, {showPosition}, L"Position"),
        lines("path: a typed count", {path, rim}, {"Commands.SetDouble Count 5"}, {"Sample.Show Count"}, L"Count"),
        lines("path: the report of its chains", {path, rim}, {showPath}, {}, L"Path"),
        lines("path: its end", {path, rim}, {"Sample.End"}),
        lines("extrude: the start", {}, {extrude}, {"Sample.Show Distance"}),
        lines("extrude: a typed distance", {extrude}, {"Commands.SetDouble Distance 25"}, {"Sample.Show Distance"},
              L"Distance"),
        lines("extrude: up to a face", {extrude}, {toFace}, {"Sample.Show Distance"}, L"Distance"),
        lines("extrude: a typed distance after a face", {extrude, toFace}, {"Commands.SetDouble Distance 25"},
              {"Sample.Show Distance"}, L"Distance"),
        lines("extrude: its end while it reaches a face", {extrude, toFace}, {"Sample.End"}),
        lines("revolve: the start", {}, {revolve}, {"Sample.Show Angle"}),
        lines("revolve: up to a face", {revolve}, {"Commands.SetInferSelection Body1/Face3 20,15,10"},
              {"Sample.Show Angle"}, L"Angle"),
        lines("revolve: a typed angle", {revolve}, {"Commands.SetDouble Angle 1.5"}, {"Sample.Show Angle"}, L"Angle"),
        mappingKept(lines("loft: the start", {}, {loft}, {showMapping})),
        mappingKept(
            placedAnew(lines("loft: a typed point", {loft}, {"Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.375"},
                             {showMapping}, L"LOFT_BOUNDED_POP_INPUT_0_1"))),
        mappingKept(lines("loft: a double click on a profile", {loft},
                          {"Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0"}, {showMapping},
                          L"LOFT_PROFILE_POP_INPUT_0")),
        mappingKept(placedAnew(lines("loft: a typed point after a double click",
                                     {loft, "Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0"},
                                     {"Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_0 0.125"}, {showMapping},
                                     L"LOFT_BOUNDED_POP_INPUT_0_0"))),
        lines("loft: its end", {loft, "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.375"}, {"Sample.End"}),
        lines("selection: an edge and a face drawn", {}, {"Commands.Select Body1/Edge2", "Commands.Select Body1/Face3"},
              {"Sample.Scene"}),
        lines("selection: an edge and a face taken away",
              {"Commands.Select Body1/Edge2", "Commands.Select Body1/Face3"},
              {"Commands.Select Body1/Edge2 /UnSelect", "Commands.Select Body1/Face3 /UnSelect"}, {"Sample.Scene"}),
    };
}

/// The tour of the samples, a gesture for each of its paragraphs, played after the paragraphs before it.
std::vector<Gesture> tourGestures()
{
    // The folder comes from the build's KV_SOURCE_DIR. A file that cannot be opened yields no
    // lines, so the one empty paragraph is skipped below and no gesture comes of it.
    std::ifstream tour(std::string(KV_SOURCE_DIR) + "/Samples/Transcripts/tour.txt");
    // Starts with one empty paragraph so that back() is valid from the first line on.
    std::vector<std::vector<std::string>> paragraphs(1);
    for (std::string line; std::getline(tour, line);) {
        // An empty line opens a new paragraph only when the last one holds something, so several
        // in a row count as one. A line with '#' is dropped without dividing: the lines before and
        // after it stay together.
        if (line.empty()) {
            if (!paragraphs.back().empty())
                paragraphs.emplace_back();
        } else if (!line.starts_with('#')) {
            paragraphs.back().push_back(line);
        }
    }
    std::vector<Gesture> gestures;
    std::vector<std::string> before;
    for (const std::vector<std::string>& paragraph : paragraphs) {
        // An empty line at the end of the file leaves an empty last paragraph, which has no first
        // line to name a gesture by.
        if (paragraph.empty())
            continue;
        // Copies `before` as it stands, then adds the paragraph to it: the third gesture replays
        // the first two paragraphs unarmed and only its own lines armed.
        gestures.push_back(lines("tour: " + paragraph.front(), before, paragraph));
        before.insert(before.end(), paragraph.begin(), paragraph.end());
    }
    return gestures;
}

/// The chain input's picks on a zigzag of seven sketch curves, with two panels of the module beside it.
struct ChainPick {
    // Ends the gesture's name after "chains: a click that ", so it has to differ from the others
    // for testName to differ.
    const char* story;
    // Numbers of the curves clicked in setUp, in this order and with growing off.
    std::vector<int> before;
    // Whether the chain input grows chains by itself at the armed pick; it is switched only after
    // the clicks of `before`.
    bool grows;
    int pick;
    bool offers; ///< the chain goes to the selection set, which only an enabled input mirrors
};

// Neighbouring numbers are curves that meet. {2, 4, 6} therefore makes three separate chains while
// growing is off, and a growing pick of 1 then runs through them; {2, 3, 4} makes one chain, which
// a pick of 3 splits between 2 and 4 and a pick of 4 shortens.
const ChainPick kChainPicks[] = {
    {"makes a chain", {}, false, 4, true},
    {"extends a chain", {3}, false, 4, false},
    {"moves an entity to an earlier chain", {1, 3, 2, 7}, false, 2, false},
    {"swallows chains", {2, 4, 6}, true, 1, false},
    {"splits a chain", {2, 3, 4}, false, 3, false},
    {"unselects a chain", {3}, false, 3, true},
    {"shortens a chain", {2, 3, 4}, false, 4, false},
    {"extends one of two chains that both meet it", {3, 5}, false, 4, false},
};

/// The rails of another module along a track of the design, which a handler of the module chains.
RailHandler& rails()
{
    // Registered at the first use and once only, however many gestures ask for it, so that the
    // manager does not meet a second handler for the same rails.
    static RailHandler* const handler = registerModuleRails();
    return *handler;
}

// The occurrence that the rails run along, set by the setUp of the rail gesture being played. It
// does not own the occurrence, and rail() reads it without a check, so that setUp has to come
// first.
Ks::Comp::ComponentInstance* g_track = nullptr;

// A fresh selection of the rail with this number on the track, at the track's logical path. Two
// calls with the same number give two objects for the same rail, which is how a second click can
// unselect it.
Ks::StrongRef<Ks::Selection> rail(Sweep& t, Ks::Qualifier number)
{
    return Rail::make(t.selectionOf(Ks::ToHString(g_track->name()))->logicalPath(), number, &rails());
}

} // namespace

// Makes the handler, has it report each question to the module as a "chaining handler" call, and
// registers it. The pointer answered does not own it: the local reference ends here, so callers
// rely on the manager's hold on the handler. Each call registers another one.
RailHandler* registerModuleRails()
{
    const Ks::StrongRef<RailHandler> made = new RailHandler;
    // Set before the handler is registered, so that no question can reach it without being
    // reported.
    made->whenAsked = [](std::string_view question) {
        Module::get().call("chaining handler", "rails: " + std::string(question));
    };
    ChainingManager::getOnlyInstance().registerHandler(made);
    return made.get();
}

// One word for each point, in the order of the list and with a space behind it, as in "shown
// hidden ". Each point is looked up by its own name, and selectionOf throws if the design has
// none.
std::string visibilityOf(Sweep& t, const std::vector<Other::Toggled*>& points)
{
    std::string text;
    for (Other::Toggled* point : points) {
        const Ks::ObjectPath path = t.selectionOf(Ks::ToHString(point->name()))->logicalPath();
        // A call qualified with the base's name is not dispatched to an override, so asking for
        // the state does not run code of Other::Toggled.
        text += point->VisibilitySwitch::isSetVisible(path) ? "shown " : "hidden ";
    }
    return text;
}

/// The chains of the chain input, and what the other selection input holds, which never takes a chain.
std::string chainsHeld(Sweep& t)
{
    // The module may have ended the command or destroyed the set, so a missing input is an
    // ordinary result, told as "gone".
    auto* chains = t.find<ChainSelectionCommandInput>(L"Chains");
    if (!chains)
        return "gone";
    std::string text;
    // Chains are parted by " | " in the order in which the input holds them, so chains that merge,
    // split or change places give another text.
    for (const Ks::StrongRef<ChainSelection>& chain : chains->collectSelectionsOfType<ChainSelection>())
        text += (text.empty() ? "" : " | ") + outline(chain);
    // Said only when the other input holds something, so the text stays the plain list of chains
    // wherever the picks went to the chain input alone.
    if (auto* other = t.find<SelectionCommandInput>(L"Other"); other && !other->value().selections().empty())
        text += "; the other input holds " + std::to_string(other->value().selections().size());
    return text;
}

namespace {

// Opens the zigzag and starts a command with the chain input between two panels of the module, so
// that there are inputs of the module before and after it to call out to. The target is named
// last, when the input exists and is set up.
void startChains(Sweep& t, bool grows)
{
    t.openSketch(zigzag(7));
    t.startWith([&t](CommandInputSet& set) {
        Other::Panel::make(&set, 2, t.info(L"Panel1"));
        auto* chains = ChainSelectionCommandInput::make(&set, 1, t.info(L"Chains"), /*selectWholeChain=*/true);
        chains->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
        Other::Panel::make(&set, 3, t.info(L"Panel2"));
    });
    // Dereferenced without a check: this runs in a setUp, before the module is armed, so nothing
    // has taken the input away.
    auto& chains = *t.find<ChainSelectionCommandInput>(L"Chains");
    chains.needChainBehavior(grows);
    chains.needCommandLevelFiltering(true);
    chains.needValidationBeforeChainingEntries(true);
    t.target(L"Chains");
}

std::vector<Gesture> chainGestures()
{
    std::vector<Gesture> gestures;
    for (const ChainPick& pick : kChainPicks) {
        gestures.push_back({
            .name = std::string("chains: a click that ") + pick.story,
            .setUp =
                [pick](Sweep& t) {
                    startChains(t, /*grows=*/false);
                    for (const int number : pick.before)
                        t.selections().click(t.curve(number));
                    // Growing is switched on only now. Had it been on during the clicks, the first
                    // would have taken its neighbours too, and the chains that the story speaks of
                    // would not exist.
                    t.find<ChainSelectionCommandInput>(L"Chains")->needChainBehavior(pick.grows);
                },
            .play =
                [pick](Sweep& t) {
                    t.selections().click(t.curve(pick.pick));
                    return std::string();
                },
            .result = chainsHeld,
            .offers = pick.offers,
        });
    }
    // Adds a gesture with rails in place of curves. It takes the list by reference and is called
    // only in this function; the gesture's own lambdas hold copies of the numbers, as they run
    // long after it has returned.
    const auto railGesture = [&gestures](std::string story, std::vector<Ks::Qualifier> before, Ks::Qualifier pick,
                                         bool offers) {
        gestures.push_back({
            .name = "chains: a click on a rail that " + story,
            .setUp =
                [before](Sweep& t) {
                    // Called for its effect: the handler has to be registered before a click on a
                    // rail asks for its chain.
                    rails();
                    t.openSketch(zigzag(7));
                    // The track is added after the sketch is opened and before the command starts,
                    // and g_track is replaced each time, so the rails always belong to the design
                    // that the gesture plays on.
                    g_track = t.rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"),
                                                              ZaGeMatrix3d().setToTranslation({0, 5, 0}));
                    t.startWith([&t](CommandInputSet& set) {
                        ChainSelectionCommandInput::make(&set, 1, t.info(L"Chains"), /*selectWholeChain=*/true)
                            ->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
                    });
                    t.target(L"Chains");
                    for (const Ks::Qualifier number : before)
                        t.selections().click(rail(t, number));
                },
            .play =
                [pick](Sweep& t) {
                    t.selections().click(rail(t, pick));
                    return std::string();
                },
            .result = chainsHeld,
            .offers = offers,
        });
    };
    railGesture("makes a chain", {}, 2, true);
    // The same rail clicked in setUp and again in play: the first click makes the chain and the
    // armed one takes it back.
    railGesture("unselects a chain of rails", {1}, 1, true);
    gestures.push_back({
        .name = "chains: a hover",
        .setUp = [](Sweep& t) { startChains(t, /*grows=*/false); },
        .play =
            [](Sweep& t) {
                t.selections().hover(t.curve(4));
                return std::string();
            },
        .result = chainsHeld,
    });
    gestures.push_back({
        .name = "chains: a box",
        .setUp = [](Sweep& t) { startChains(t, /*grows=*/false); },
        .play =
            [](Sweep& t) {
                // Three picks in one change: 2 and 3 meet, 6 stands apart.
                t.selections().selectArea({t.curve(2), t.curve(3), t.curve(6)});
                return std::string();
            },
        .result = chainsHeld,
        .offers = true,
    });
    gestures.push_back({
        .name = "chains: a click on a sketch point, which only the module chains",
        .setUp = [](Sweep& t) { startChains(t, /*grows=*/false); },
        .play =
            [](Sweep& t) {
                t.click("Sketch1/Point1");
                return std::string();
            },
        .result = chainsHeld,
        .offers = true,
    });
    gestures.push_back({
        .name = "chains: a chain grown with the module's validator",
        .setUp = [](Sweep& t) { startChains(t, /*grows=*/false); },
        .play =
            [](Sweep& t) {
                // Passed by address to makeFromSelection and declared before the chain, so it is
                // destroyed after it.
                Other::Validating validator;
                const Ks::StrongRef<ChainSelection> chain = ChainSelection::makeFromSelection(
                    t.curve(4), ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves), /*grow=*/true,
                    /*coplanar=*/false, /*construction=*/false, &validator);
                // This gesture has no result function: the outline of the chain made here is its
                // whole answer, and the chain input is not touched by it.
                return chain ? outline(chain) : std::string("none");
            },
    });
    gestures.push_back(typedList({
        .name = "chains: a list of picks typed",
        .setUp =
            [](Sweep& t) {
                startChains(t, /*grows=*/false);
                // Gives the input a chain of its own before the list comes, so the result shows
                // what became of the earlier pick as well as of curves 2 and 5.
                t.selections().click(t.curve(7));
            },
        .play =
            [](Sweep&) {
                return Sweep::answerOf("Commands.SetSelections Chains Sketch1/Curve2 2,1,0 Sketch1/Curve5 5,1,0");
            },
        .result = chainsHeld,
    }));
    gestures.push_back(typedList({
        .name = "chains: a list of picks typed for a plain input",
        .setUp =
            [](Sweep& t) {
                t.startWith([&t](CommandInputSet& set) {
                    SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
                });
                t.target(L"Plain");
                t.click("Body1/Edge2");
            },
        .play = [](Sweep&) { return Sweep::answerOf("Commands.SetSelections Plain Body1/Edge3 0,0,0"); },
        .result =
            [](Sweep& t) {
                auto* plain = t.find<SelectionCommandInput>(L"Plain");
                // A missing input answers "gone", while one that holds nothing answers an empty
                // text, so the two can be told apart.
                if (!plain)
                    return std::string("gone");
                std::string text;
                for (const std::string& path : pathsOf(plain->value().selections()))
                    text += path + " ";
                return text;
            },
    }));
    return gestures;
}

// The point's value and its position, or "gone". std::to_string writes six decimals, so 0.25 reads
// "0.250000" and differences below that do not show.
std::string pointState(Sweep& t)
{
    auto* point = t.find<PointOnPathCommandInput>(L"Point");
    if (!point)
        return "gone";
    const ZaGePoint3d at = point->getCurrentPointPosition();
    return std::to_string(point->value()) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
           std::to_string(at.z);
}

/// A point input "Point" on a corner, placed at a quarter of it.
template <class Make>
void startPoint(Sweep& t, Make make, double start = 0.25)
{
    // Shared between the closure and its copies, as the placement query may come again whenever
    // the input is enabled, long after this function has returned.
    auto placement = std::make_shared<PointOnPathManipulatorPlacementData>();
    placement->setCurveChain(corner());
    placement->setIntialPositionParameterValue(start);
    placement->markAnswered();
    // Set before the command starts, because the input may ask for its placement during the start.
    // Records of another type are left as they came.
    t.place = [placement](CommandInputBase&, ManipulatorPlacementData& record) {
        if (auto* point = dynamic_cast<PointOnPathManipulatorPlacementData*>(&record))
            *point = *placement;
    };
    t.startWith([&t, make](CommandInputSet& set) { make(set, t.info(L"Point")); });
    t.target(L"Point");
}

/// One whole drag of the point's handle. The dragger goes with its handle, which the module may end at any step.
void drag(Sweep& t, const Points& cursors)
{
    auto* point = t.find<PointOnPathCommandInput>(L"Point");
    if (!point || !Samples::PathHandleDragger::of(*point))
        return;
    // Watches the handle, not the input: the dragger belongs to it, and both pointers are used on
    // only while the watch has not expired.
    const Ks::Lifetime::Watch handle = point->getPointOnPathManipulator()->watch();
    Samples::PathHandleDragger::of(*point)->beginDrag();
    // Checked before each cursor and once more before endDrag, since beginDrag and each dragTo
    // call out to the module. A drag whose handle has gone simply stops, without its end.
    for (const ZaGePoint3d& cursor : cursors) {
        if (handle.expired())
            return;
        Samples::PathHandleDragger::of(*point)->dragTo(cursor);
    }
    if (!handle.expired())
        Samples::PathHandleDragger::of(*point)->endDrag();
}

std::vector<Gesture> pointGestures()
{
    const auto plain = [](CommandInputSet& set, Info* info) {
        PointOnPathCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/false,
                                      PointOnPathCommandInput::ImageType::Default);
    };
    const auto bounded = [](CommandInputSet& set, Info* info) {
        auto* point = BoundedPointOnPathCommandInput::make(&set, 1, info, nullptr,
                                                           PointOnPathCommandInput::ImageType::Default, 0u);
        // make may answer null when the module has ended the command from inside the input's
        // making. The bounds of 0.2 and 0.8 leave room for the start at 0.25.
        if (point) {
            point->setMinimumParameterValue(0.2);
            point->setMaximumParameterValue(0.8);
        }
    };
    const auto pattern = [](CommandInputSet& set, Info* info) {
        auto* point = PatternOnPathDistanceCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/true,
                                                              PointOnPathCommandInput::ImageType::Default);
        if (point)
            point->setMinimumValueToFlipCurves(0.1);
    };
    const auto quantity = [](CommandInputSet& set, Info* info) {
        QuantityCommandInput::make(&set, 1, info, nullptr, /*quantity=*/1, /*minimumQuantity=*/1);
    };
    std::vector<Gesture> gestures;
    // Adds a drag on a point made by `make`. The last argument says that the value reached by the
    // drag changes what a later placement gives, or outlasts it.
    const auto add = [&gestures](std::string name, auto make, Points cursors, bool keptByAPlacement = false) {
        gestures.push_back({
            .name = "points: " + name,
            .setUp = [make](Sweep& t) { startPoint(t, make); },
            .play =
                [cursors](Sweep& t) {
                    drag(t, cursors);
                    return std::string();
                },
            .result = pointState,
            .placedAnew = true,
            .placedAnewAfterPlay = keptByAPlacement,
        });
    };
    add("a drag of a point", plain, {{7, 2, 0}});
    add("a drag of a bounded point past its bound", bounded, {{9.5, 2, 0}});
    // The reversal turns the command's own curves round, and a placement anew measures its start along the path so
    // turned: once the drag has reversed it, the handle is placed a quarter along from the far end.
    add("a drag of a pattern's point with a reversal", pattern, {{1, 2, 0}, {-3, 0, 0}}, /*keptByAPlacement=*/true);
    // A placement gives the handle its position but no count: the count that the drag has reached stays.
    add("a drag of a quantity", quantity, {{7, 2, 0}}, /*keptByAPlacement=*/true);
    // Here the start itself is played: startPoint runs in play, so the making of the input, its
    // placement and its first events all happen while the module is armed. There is no setUp, and
    // the target gets its name only at the end of the start.
    const auto start = [&gestures](std::string name, auto make) {
        gestures.push_back({
            .name = "points: the start of a command with " + name,
            .play =
                [make](Sweep& t) {
                    startPoint(t, make);
                    return std::string();
                },
            .result = pointState,
        });
    };
    start("a point", plain);
    start("a joint origin on a spline", [](CommandInputSet& set, Info* info) {
        JointOriginOnSplineCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/false,
                                              PointOnPathCommandInput::ImageType::Default);
    });
    start("a bounded point", bounded);
    start("a pattern's point", pattern);
    start("a quantity", quantity);
    gestures.push_back({
        .name = "points: a typed value of a bounded point",
        .setUp = [bounded](Sweep& t) { startPoint(t, bounded); },
        .play = [](Sweep&) { return Sweep::answerOf("Commands.SetDouble Point 0.9"); },
        .result = pointState,
        .placedAnew = true,
    });
    gestures.push_back({
        .name = "points: the dialog data of a point",
        .setUp = [plain](Sweep& t) { startPoint(t, plain); },
        .play =
            [](Sweep& t) {
                auto* point = t.find(L"Point");
                // make is given the input as find left it, and the input is looked up again right
                // after, because the making may call out and lose it. Data made for an input that
                // is gone gets an answer of its own and is not used further.
                const auto data = PointOnPathCommandInputUIData::make(point);
                if (!t.find(L"Point"))
                    return std::string(data ? "made for an input that is gone" : "none");
                if (data)
                    data->setSelectionPriority(1);
                return std::string(data ? "made" : "none");
            },
        .result = pointState,
    });
    return gestures;
}

/// A command with two numbers, for the lines that set them.
std::vector<Gesture> valueGestures()
{
    const auto numbers = [](Sweep& t) {
        t.startWith([&t](CommandInputSet& set) {
            RangeCommandIntInput::make(&set, 1, t.info(L"Ints"));
            Other::Reaching::make(&set, 2, t.info(L"Reach"));
        });
    };
    // Both values parted by " | ", with "gone" for an input that is missing, as in "3 4 | gone".
    // Each is looked up on its own.
    const auto state = [](Sweep& t) {
        auto* ints = t.find<RangeCommandIntInput>(L"Ints");
        auto* reach = t.find<RealValueCommandInput>(L"Reach");
        return (ints ? std::to_string(ints->value(0)) + " " + std::to_string(ints->value(1)) : "gone") + " | " +
               (reach ? std::to_string(reach->value()) : "gone");
    };
    return {
        {.name = "values: two integers typed",
         .setUp =
             [numbers](Sweep& t) {
                 numbers(t);
                 t.target(L"Ints");
             },
         .play = [](Sweep&) { return Sweep::answerOf("Commands.SetIntValues Ints 3 4"); },
         .result = state},
        {.name = "values: an extent of the module typed",
         .setUp =
             [numbers](Sweep& t) {
                 numbers(t);
                 t.target(L"Reach");
             },
         .play = [](Sweep&) { return Sweep::answerOf("Commands.SetDouble Reach 7"); },
         .result = state},
        {.name = "values: an extent of the module turned to reach an object",
         .setUp =
             [numbers](Sweep& t) {
                 numbers(t);
                 t.target(L"Reach");
             },
         .play =
             [](Sweep& t) {
                 t.find<Other::Reaching>(L"Reach")->type(ExtrudeExtentType::To);
                 return std::string();
             },
         .result = state},
        {.name = "values: an extent of the module that reaches an object, recorded",
         .setUp =
             [numbers](Sweep& t) {
                 // The extent is turned and given its face in setUp, unarmed, so that the armed
                 // part is only the writing of the entry.
                 numbers(t);
                 t.target(L"Reach");
                 auto* reach = t.find<Other::Reaching>(L"Reach");
                 reach->type(ExtrudeExtentType::To);
                 reach->object(t.selectionOf("Body1/Face3"));
             },
         .play =
             [](Sweep& t) {
                 // Stays empty when the input is gone, and the answer is then an empty text.
                 std::wstring entry;
                 if (auto* reach = t.find(L"Reach"))
                     reach->createTranscriptEntry(entry);
                 return Ks::ToHString(entry);
             },
         .result = state},
    };
}

/// Objects of the module that can be shown and hidden, selected, and the show/hide command on them.
std::vector<Other::Toggled*> toggled;

std::vector<Gesture> toggleGestures()
{
    const auto setUp = [](Sweep& t) {
        // The pointers of an earlier gesture are dropped before the new objects are made; the list
        // does not own them, the root component has them as children.
        toggled.clear();
        for (const wchar_t* name : {L"Toggled1", L"Toggled2"})
            toggled.push_back(t.rootComponent().addChild<Other::Toggled>(Other::Toggled::make(name)));
        t.startWith([&t](CommandInputSet& set) {
            SelectionCommandInput::make(&set, 1, t.info(L"Plain"), /*needCommandLevelFiltering=*/false);
        });
        t.target(L"Plain");
        // Selects both objects in one change, after the command has started, so the command's
        // input is there to hear of it.
        t.selections().selectionSet()->batchChange({t.selectionOf("Toggled1"), t.selectionOf("Toggled2")}, {});
    };
    const auto shown = [](Sweep& t) {
        std::string text;
        for (Other::Toggled* toggle : toggled)
            text +=
                toggle->VisibilitySwitch::isSetVisible(t.selectionOf("Toggled1")->logicalPath()) ? "shown " : "hidden ";
        return text;
    };
    return {
        {.name = "show and hide: objects of the module",
         .setUp = setUp,
         .play = [](Sweep&) { return Sweep::answerOf("KvClientComponents.VisibilityToggleCmd"); },
         .result = shown},
        {.name = "show and hide: the context menu on objects of the module",
         .setUp = setUp,
         .play =
             [](Sweep& t) {
                 CommandContext context(&t.session());
                 // Counts how often the command stands in the menu for the current session: "1"
                 // when it is offered once, "0" when it is not.
                 const auto menu = CommandDefinition::contextMenu(&context);
                 return std::to_string(std::ranges::count(menu, CommandDefinition::find(L"VisibilityToggleCmd")));
             }},
    };
}

/// An adorner of the module that holds Body1's second and third edge or face, handed to the module, which keeps it.
template <class Kind, class Part>
Kind& makeAdorner(Sweep& t, const std::string& part, bool shown, const char* id = nullptr)
{
    // The local reference ends with this function. The reference answered stays valid because the
    // module keeps the adorner, so keep() has to come before the return.
    const Ks::StrongRef<Kind> adorner = Kind::make(t.session().adornerManager(), part);
    adorner->adornmentStyle(Kind::kSelected);
    // Given before the adorner is added to the manager, so that whoever looks it up there by this
    // id finds it from the start.
    if (id)
        adorner->id(Ks::UniqueString::find(id, /*create=*/true));
    for (const int number : {2, 3}) {
        const auto held = Ks::interfaceCast<Part>(t.selectionOf("Body1/" + part + std::to_string(number)));
        // Each part is handed to the module's hold before the adorner gets it, as is done with
        // every part given to one of these adorners later.
        Module::get().hold(held.get());
        adorner->add(held.get());
    }
    if (shown)
        t.session().adornerManager()->add(adorner);
    Module::get().keep(adorner.get());
    return *adorner;
}

template <class Kind, class Part>
void addAdornerGestures(std::vector<Gesture>& gestures, const std::string& part, const char* selectedId)
{
    // The gestures outlive this call, so their lambdas capture `part`, `story` and the like by
    // value; only the helper below, used within this function, captures by reference.
    const std::string name = "adorners: the module's " + part + " adorner ";
    const auto gesture = [&](std::string story, bool shown, std::function<void(Sweep&, Kind&)> step) {
        gestures.push_back({
            .name = name + story,
            .setUp = [part, shown](Sweep& t) { makeAdorner<Kind, Part>(t, part, shown); },
            .play =
                [part, step](Sweep& t) {
                    // Runs the step on the first adorner of this kind, then answers an empty text
                    // through the comma operator. The step may take the adorner out of the very
                    // list being walked, so the loop has to end with it.
                    for (const Ks::StrongRef<Adorner>& adorner : t.session().adornerManager()->adorners())
                        if (auto* kind = dynamic_cast<Kind*>(adorner.get()))
                            return step(t, *kind), std::string();
                    return std::string("not in its manager");
                },
            .atHooks = true,
        });
    };
    // Those not yet shown are kept by the module alone; the manager reaches them once added.
    gestures.push_back({
        .name = name + "shown",
        .setUp = [part](Sweep& t) { makeAdorner<Kind, Part>(t, part, /*shown=*/false); },
        .play =
            [](Sweep& t) {
                t.session().adornerManager()->add(Module::get().kept());
                return std::string();
            },
        .atHooks = true,
    });
    gesture("taken away", true,
            [](Sweep& t, Kind& adorner) { t.session().adornerManager()->remove(Ks::StrongRef<Adorner>(&adorner)); });
    gesture("given another while shown", true, [part](Sweep& t, Kind& adorner) {
        // Number 4, because makeAdorner has already given it 2 and 3.
        const auto another = Ks::interfaceCast<Part>(t.selectionOf("Body1/" + part + "4"));
        Module::get().hold(another.get());
        adorner.add(another.get());
    });
    gesture("letting go of one while shown", true, [part](Sweep& t, Kind& adorner) {
        // Lets go of 2 of the two parts held, so 3 is still adorned and the check on the scene has
        // something left to compare.
        adorner.remove(Ks::interfaceCast<Part>(t.selectionOf("Body1/" + part + "2")).get());
    });
    gesture("restyled while shown", true, [](Sweep&, Kind& adorner) { adorner.adornmentStyle(Kind::kHighlighted); });
    gestures.push_back({
        .name = name + "under the session's id, as a click selects",
        .setUp = [part, selectedId](Sweep& t) { makeAdorner<Kind, Part>(t, part, /*shown=*/true, selectedId); },
        .play =
            [part](Sweep& t) {
                // Clicks part 1, which the adorner does not hold yet, while 2 and 3 are in it
                // under the same id as the session uses for its selected parts.
                t.click("Body1/" + part + "1");
                return std::string();
            },
        .atHooks = true,
    });
    gestures.push_back({
        .name = name + "under the session's id, as a click unselects",
        .setUp =
            [part, selectedId](Sweep& t) {
                makeAdorner<Kind, Part>(t, part, /*shown=*/true, selectedId);
                // The first click selects, unarmed; the same click in play then unselects.
                t.click("Body1/" + part + "1");
            },
        .play =
            [part](Sweep& t) {
                t.click("Body1/" + part + "1");
                return std::string();
            },
        .atHooks = true,
    });
}

std::vector<Gesture> adornerGestures()
{
    std::vector<Gesture> gestures;
    addAdornerGestures<Other::EdgeAdorning, Ks::BREP::EdgeSelection>(gestures, "Edge", "SelectedEdges");
    addAdornerGestures<Other::FaceAdorning, Ks::BREP::FaceSelection>(gestures, "Face", "SelectedFaces");
    const auto preview = [](Sweep& t, bool shown) {
        // Made once and kept for the whole run, so the body outlives each preview made from its
        // bare pointer.
        static const std::shared_ptr<BODY> box = prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0);
        const Ks::StrongRef<Other::Previewing> made = Other::Previewing::make(box.get());
        if (shown)
            t.session().adornerManager()->add(made);
        Module::get().keep(made.get());
    };
    gestures.push_back({
        .name = "previews: the module's body preview shown",
        .setUp = [preview](Sweep& t) { preview(t, /*shown=*/false); },
        .play =
            [](Sweep& t) {
                t.session().adornerManager()->add(Module::get().kept());
                return std::string();
            },
        .atHooks = true,
    });
    return gestures;
}

} // namespace

// Built at the first call and the same afterwards, so the pointers may be kept as long as the
// program runs. The builders read kChainPicks, which is filled in during static initialization, so
// it must not be called from the initializer of a static elsewhere.
const std::vector<const Gesture*>& catalogue()
{
    static const std::vector<Gesture> gestures = [] {
        std::vector<Gesture> all;
        // A copy of each group, because the elements of an initializer list are const and could
        // not be moved from.
        for (auto group :
             {tourGestures(), sampleGestures(), chainGestures(), pointGestures(), valueGestures(), toggleGestures(),
              adornerGestures(), furtherGestures(), lettingGoGestures(), handlerGestures()})
            std::ranges::move(group, std::back_inserter(all));
        return all;
    }();
    // Points into `gestures`, which is complete and const by now; a vector that still grew would
    // move its elements and leave these pointers dangling.
    static const std::vector<const Gesture*> pointers = [] {
        std::vector<const Gesture*> all;
        for (const Gesture& gesture : gestures)
            all.push_back(&gesture);
        return all;
    }();
    return pointers;
}

} // namespace Kv::Test

// The sweep: every gesture of the catalogue is played once undisturbed, which numbers the K calls that reach the
// module of other code; then once for each call n in 1..K and each act that the contract allows there, taken at call
// n. Each run is a process of its own, so that a crash ends that run alone. Afterwards the state must agree with
// itself, and where the input in hand is still there the gesture's result must be the undisturbed one.

#include "Platform/Core/Strings.h"
#include "Tests/Sweep/Catalogue.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace Kv::Test {
namespace {

using Other::Act;
using Other::Module;

using Played = Outcome;

std::string oneLine(std::string text)
{
    std::ranges::replace(text, '\n', '|');
    return text;
}

std::string serialise(const Played& run)
{
    std::ostringstream out;
    out << "acted\t" << run.acted << '\n';
    for (const std::string& broken : run.broken)
        out << "broken\t" << oneLine(broken) << '\n';
    out << "result\t" << oneLine(run.result) << '\n';
    out << "inhand\t" << run.inHand << '\n';
    out << "scene\t" << oneLine(run.scene) << '\n';
    for (const std::string& call : run.calls)
        out << "call\t" << call << '\n';
    for (const auto& [kind, count] : run.kinds)
        out << "kind\t" << kind << '\t' << count << '\n';
    out << "line\t" << run.actedInLine << '\n';
    out << "key\t" << run.inHandKey << '\n';
    out << "end\n";
    return out.str();
}

Played parse(const std::string& text)
{
    Played run;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        const std::string field = line.substr(0, tab);
        const std::string value = tab == line.npos ? "" : line.substr(tab + 1);
        if (field == "acted")
            run.acted = value;
        else if (field == "broken")
            run.broken.push_back(value);
        else if (field == "result")
            run.result = value;
        else if (field == "inhand")
            run.inHand = value == "1";
        else if (field == "scene")
            run.scene = value;
        else if (field == "call")
            run.calls.push_back(value);
        else if (field == "kind")
            run.kinds[value.substr(0, value.find('\t'))] = std::stoi(value.substr(value.find('\t') + 1));
        else if (field == "line")
            run.actedInLine = std::stoi(value);
        else if (field == "key")
            run.inHandKey = value;
        else if (field == "end")
            run.finished = true;
    }
    return run;
}

/// The first line of a sanitizer's report, and the first frame of its stack in this project's code, shortly.
std::string crashSummary(const std::string& errors, int status)
{
    static const std::regex report(R"((ERROR: AddressSanitizer: [a-z-]+|runtime error: [^\n]*))");
    static const std::regex frame(
        R"(#\d+ 0x[0-9a-f]+ in ([^\n]*?) /?[^ \n]*?((Client|Samples|Platform|Tests)/[^ \n]+))");
    std::smatch found;
    std::string summary;
    if (std::regex_search(errors, found, report))
        summary = found.str();
    // The first frame of this project's code, and the first of the add-ins' if that comes later.
    bool first = true;
    for (auto each = std::sregex_iterator(errors.begin(), errors.end(), frame); each != std::sregex_iterator();
         ++each) {
        const std::string file = (*each)[2].str();
        const bool addIn = file.starts_with("Client/") || file.starts_with("Samples/");
        if (!first && !addIn)
            continue;
        std::string function = (*each)[1].str();
        if (const auto arguments = function.find('('); arguments != function.npos)
            function.resize(arguments);
        summary += (first ? " in " : " < ") + function + " " + file;
        if (addIn)
            break;
        first = false;
    }
    if (WIFSIGNALED(status))
        summary += (summary.empty() ? "" : ", ") + std::string("signal ") + std::to_string(WTERMSIG(status));
    return summary.empty() ? "ended without an answer" : summary;
}

/// Plays the gesture in a process of its own, with the act at call `at` (none for 0).
Played runApart(Sweep& sweep, const Gesture& gesture, int at, Act act)
{
    int answer[2];
    if (pipe(answer) != 0) {
        Played failed;
        failed.crash = "no pipe";
        return failed;
    }
    std::FILE* errors = std::tmpfile();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        dup2(fileno(errors), STDERR_FILENO);
        std::string text;
        try {
            text = serialise(sweep.play(gesture, at, act));
        } catch (const std::exception& error) {
            text = "acted\t\nbroken\tthrew " + std::string(error.what()) + "\nend\n";
        }
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = write(answer[1], text.data() + written, text.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(answer[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Played run = parse(text);
    if (!run.finished) {
        std::string written;
        std::rewind(errors);
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
            written.append(buffer, n);
        run.crash = crashSummary(written, status);
    }
    std::fclose(errors);
    return run;
}

/// The results that a run may have: the undisturbed one and, for a gesture that offers its picks where the input in
/// hand was left before it took them, the result of the gesture without the input.
struct Expected {
    Played undisturbed;
    std::optional<Played> left;
    int takenAt = 0; ///< from this call on, the input has taken the picks; 0 for never
    std::optional<Played> placedAnew;
    std::optional<Played> placedAnewAfterPlay;

    /// What a gesture left, without the answers of its own lines.
    static std::string stateOf(const std::string& result) { return result.substr(result.find(" => ") + 1); }

    bool allows(const Played& run, int at, Act act, const Played* betweenLines) const
    {
        if (run.result == undisturbed.result)
            return true;
        if (betweenLines && run.result == betweenLines->result)
            return true;
        for (const std::optional<Played>& placed : {placedAnew, placedAnewAfterPlay}) {
            if (placed && act == Act::DisablesAndEnablesTheInput && stateOf(run.result) == stateOf(placed->result))
                return true;
        }
        const bool leftAlone = act == Act::DisablesTheInput || act == Act::EnablesAnotherInput;
        return left && leftAlone && (takenAt == 0 || at < takenAt) && run.result == left->result;
    }
};

/// What is wrong with a disturbed run, briefly; empty when nothing is.
std::vector<std::string> faultsOf(const Played& run, const Expected& expected, int at, Act act,
                                  const Played* betweenLines = nullptr)
{
    const Played& undisturbed = expected.undisturbed;
    if (!run.crash.empty())
        return {"crashed: " + run.crash};
    std::vector<std::string> faults = run.broken;
    if (run.acted.empty())
        faults.push_back("the call was not reached");
    if (run.result.find("for an input that is gone") != std::string::npos)
        faults.push_back(run.result);
    // An input that outlives its command or its set, as a registered one does, finishes the gesture too.
    if (run.inHand && !expected.allows(run, at, act, betweenLines))
        faults.push_back("result \"" + run.result + "\" where undisturbed \"" + undisturbed.result + "\"");
    if (run.scene != undisturbed.scene)
        faults.push_back("left in the scene \"" + run.scene + "\" where undisturbed \"" + undisturbed.scene + "\"");
    return faults;
}

/// Each line of a gesture of lines after the first is a gesture of its own, and an input that is no longer enabled
/// starts none: where the module disabled the input in hand during line k (or disabled it and enabled it again), and
/// a line follows, the result may also be that of the lines played undisturbed to the end of line k, the same act then
/// taken on the same input, and the remaining lines played. Only a run of that alternative that finished and whose
/// state is whole stands for it, and it excuses only the result: a disturbed run's own broken checks and its scene are
/// judged as ever. Null where the alternative does not apply.
const Played* betweenLines(Sweep& sweep, const Gesture& gesture, const Played& run, Act act,
                           std::map<std::tuple<int, std::string, Act>, Played>& played)
{
    if (act != Act::DisablesTheInput && act != Act::DisablesAndEnablesTheInput)
        return nullptr;
    if (gesture.lines.size() < 2 || run.actedInLine < 1 || run.actedInLine >= static_cast<int>(gesture.lines.size()) ||
        run.inHandKey.empty())
        return nullptr;
    const auto which = std::make_tuple(run.actedInLine, run.inHandKey, act);
    auto known = played.find(which);
    if (known == played.end()) {
        sweep.between = {run.actedInLine, Ks::ToIString(run.inHandKey)};
        known = played.emplace(which, runApart(sweep, gesture, -4, act)).first;
        sweep.between = {};
    }
    const Played& alternative = known->second;
    const bool stands = alternative.crash.empty() && alternative.finished && alternative.broken.empty() &&
                        alternative.inHandKey == run.inHandKey;
    return stands ? &alternative : nullptr;
}

class Swept : public Sweep, public testing::WithParamInterface<const Gesture*> {};

TEST_P(Swept, LeavesTheStateWholeWhateverTheModuleDoesAtAnyCall)
{
    const Gesture& gesture = *GetParam();
    // KV_SWEEP_ONLY="n ActName" plays that one case in this process, so that a sanitizer's report comes whole.
    if (const char* only = std::getenv("KV_SWEEP_ONLY")) {
        std::istringstream words(only);
        int at = 0;
        std::string actName;
        words >> at >> actName;
        const auto& acts = Other::callerActs();
        const auto act = std::ranges::find_if(acts, [&](Act each) { return actName == Other::nameOf(each); });
        ASSERT_NE(act, acts.end()) << actName;
        const Played run = play(gesture, at, *act);
        std::cout << serialise(run);
        return;
    }
    const Played undisturbed = runApart(*this, gesture, 0, Act::None);
    ASSERT_TRUE(undisturbed.crash.empty()) << gesture.name << ", undisturbed: " << undisturbed.crash;
    EXPECT_THAT(undisturbed.broken, testing::IsEmpty()) << gesture.name << ", undisturbed";
    const int calls = static_cast<int>(undisturbed.calls.size());
    if (std::getenv("KV_SWEEP_CALLS")) {
        for (int at = 1; at <= calls; ++at)
            std::cout << "  " << at << ": " << undisturbed.calls[static_cast<std::size_t>(at - 1)] << '\n';
        std::cout << "  result: " << undisturbed.result << '\n';
    }

    Expected expected{undisturbed, std::nullopt, 0, std::nullopt, std::nullopt};
    if (gesture.placedAnew) {
        expected.placedAnew = runApart(*this, gesture, -2, Act::None);
        ASSERT_TRUE(expected.placedAnew->crash.empty())
            << gesture.name << ", placed anew: " << expected.placedAnew->crash;
    }
    if (gesture.placedAnewAfterPlay) {
        expected.placedAnewAfterPlay = runApart(*this, gesture, -3, Act::None);
        ASSERT_TRUE(expected.placedAnewAfterPlay->crash.empty())
            << gesture.name << ", placed anew once played: " << expected.placedAnewAfterPlay->crash;
    }
    if (gesture.offers) {
        expected.left = runApart(*this, gesture, -1, Act::None);
        ASSERT_TRUE(expected.left->crash.empty()) << gesture.name << ", without its input: " << expected.left->crash;
        if (!gesture.takenFrom.empty()) {
            const auto taken = std::ranges::find_if(
                undisturbed.calls, [&](const std::string& call) { return call.starts_with(gesture.takenFrom); });
            expected.takenAt =
                taken == undisturbed.calls.end() ? 0 : 1 + static_cast<int>(taken - undisturbed.calls.begin());
        }
    }

    const std::vector<Act>& acts = gesture.atHooks ? Other::callerActs() : Other::inputActs();
    std::vector<std::string> failures;
    std::map<std::tuple<int, std::string, Act>, Played> playedBetweenLines;
    int takenBetweenLines = 0;
    for (int at = 1; at <= calls; ++at) {
        for (const Act act : acts) {
            const Played run = runApart(*this, gesture, at, act);
            const Played* between = run.inHand && !expected.allows(run, at, act, nullptr)
                                        ? betweenLines(*this, gesture, run, act, playedBetweenLines)
                                        : nullptr;
            if (between && run.result == between->result) {
                std::cout << "sweep: " << gesture.name << " | n=" << at << " | " << Other::nameOf(act)
                          << " | as taken between lines\n";
                ++takenBetweenLines;
            }
            for (const std::string& fault : faultsOf(run, expected, at, act, between))
                failures.push_back(gesture.name + " | n=" + std::to_string(at) + " | " + Other::nameOf(act) + " | " +
                                   undisturbed.calls[static_cast<std::size_t>(at - 1)] + " | " + fault);
        }
    }
    std::cout << "sweep: " << gesture.name << ": " << calls << " calls, " << calls * acts.size() << " runs, "
              << failures.size() << " faults, " << takenBetweenLines << " as taken between lines\n";
    std::string report;
    for (const std::string& failure : failures)
        report += failure + '\n';
    EXPECT_TRUE(failures.empty()) << failures.size() << " faults:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Swept, testing::ValuesIn(catalogue()),
                         [](const testing::TestParamInfo<const Gesture*>& param) { return testName(*param.param); });

/// The extension points of Docs/Architecture.md's list for the module, as "kind: name".
std::set<std::string> listedExtensionPoints()
{
    std::ifstream doc(std::string(KV_SOURCE_DIR) + "/Docs/Architecture.md");
    std::set<std::string> listed;
    bool inList = false;
    static const std::regex item(R"(^- \*\*([a-z ]+)\*\*: (.*)$)");
    static const std::regex name("`([^`]+)`");
    std::string kind;
    for (std::string line; std::getline(doc, line);) {
        if (line.starts_with("### "))
            inList = line == "### The module of other code";
        std::smatch found;
        std::string names;
        if (inList && std::regex_match(line, found, item)) {
            kind = found[1];
            names = found[2];
        } else if (inList && !kind.empty() && line.starts_with("  ")) {
            names = line;
        } else {
            kind.clear();
            continue;
        }
        for (auto each = std::sregex_iterator(names.begin(), names.end(), name); each != std::sregex_iterator(); ++each)
            listed.insert(kind + ": " + (*each)[1].str());
    }
    return listed;
}

class Coverage : public Sweep {};

TEST_F(Coverage, EveryListedExtensionPointIsCalledInTheCatalogue)
{
    const std::set<std::string> listed = listedExtensionPoints();
    ASSERT_FALSE(listed.empty());
    std::set<std::string> reached;
    for (const Gesture* gesture : catalogue()) {
        const Played run = runApart(*this, *gesture, 0, Act::None);
        EXPECT_TRUE(run.crash.empty()) << gesture->name << ": " << run.crash;
        for (const std::string& call : run.calls)
            reached.insert(call);
    }
    std::vector<std::string> unreached;
    std::ranges::set_difference(listed, reached, std::back_inserter(unreached));
    const auto lines = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += "\n  " + name;
        return text;
    };
    EXPECT_TRUE(unreached.empty()) << "listed, and reached by no gesture:" << lines(unreached);
    std::vector<std::string> unlisted;
    std::ranges::set_difference(reached, listed, std::back_inserter(unlisted));
    EXPECT_TRUE(unlisted.empty()) << "reached, and not listed:" << lines(unlisted);
}

} // namespace
} // namespace Kv::Test

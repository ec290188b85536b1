// A headless host: it loads the add-ins, replays a transcript on a document, and unloads them.

#include "Platform/Core/AddInMgr.h"
#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"

#include <dlfcn.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <span>

namespace {

enum ExitStatus { kSuccess = 0, kLineFailed = 1, kCannotRun = 2, kStateBroken = 3 };

constexpr const char* kUsage = "usage: korvane-host [--model FILE.brep] [--keep-going] [--hostile SEED] TRANSCRIPT     "
                               "(- reads standard input)";
constexpr const char* kAddIns[] = {"libKvClientComponents.so", "libKvSampleCommands.so"};
constexpr const char* kOtherModule = "libKvOtherModule.so";

/// At most this many calls into: the act falls on one of the first calls of a line.
constexpr unsigned kHostileCallRange = 12;

struct Options {
    std::string transcript;
    std::optional<std::string> model;
    bool keepGoing = false;
    std::optional<std::uint32_t> hostileSeed;
};

/// The entry of the tests' module of other code, as it exports it.
struct OtherModuleApi {
    void (*install)();
    void (*arm)(int at, int act);
    void (*disarm)();
    void (*pause)();
    int (*calls)();
    const char* (*acted)();
    const char* (*check)();
    int actCount;
    const char* (*actName)(int act);
    int inputActCount;
    void (*heard)(const char* line, int code);
};

/// The module of other code, opened beside the add-ins. It stays loaded until the process ends: its chaining handler
/// cannot be withdrawn from the add-in.
const OtherModuleApi& openOtherModule(const boost::filesystem::path& folder)
{
    void* module = dlopen((folder / kOtherModule).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error(std::string("Cannot open the module of other code: ") + dlerror());
    using Entry = const OtherModuleApi* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "KvOtherModuleEntry"));
    if (!entry)
        throw std::runtime_error("The module of other code has no entry.");
    const OtherModuleApi& api = *entry();
    api.install();
    return api;
}

/// Picks from the seed a call and an act for each line, and checks the state after it.
class Hostility {
public:
    Hostility(const OtherModuleApi& module, std::uint32_t seed) : m_module(module), m_random(seed) {}

    void beforeLine()
    {
        m_at = 1 + static_cast<int>(m_random() % kHostileCallRange);
        // The add-ins show no adorner of the module's, so only the acts on inputs and commands can be taken.
        m_act = static_cast<int>(m_random() % static_cast<unsigned>(m_module.inputActCount));
        m_module.arm(m_at, m_act);
    }

    /// Says on standard error what the module did; answers the broken checks, or nothing. `line` answered `code`.
    std::string afterLine(const std::string& where, const std::string& line, int code)
    {
        m_module.heard(line.c_str(), code);
        const int calls = m_module.calls();
        const std::string acted = m_module.acted();
        std::cerr << where << ": hostile: " << m_module.actName(m_act) << " at call " << m_at << " of " << calls;
        std::cerr << (acted.empty() ? std::string(", not reached") : " (" + acted + ")") << '\n';
        m_module.pause(); // counts no more while the state is read
        const std::string broken = m_module.check();
        m_module.disarm();
        return broken;
    }

private:
    const OtherModuleApi& m_module;
    std::mt19937 m_random;
    int m_at = 0;
    int m_act = 0;
};

std::optional<Options> parseOptions(std::span<char*> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (argument == "--keep-going")
            options.keepGoing = true;
        else if (argument == "--model" && next != arguments.end())
            options.model = *next++;
        else if (argument == "--hostile" && next != arguments.end()) {
            try {
                options.hostileSeed = static_cast<std::uint32_t>(std::stoul(*next++));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else if (options.transcript.empty() && (argument == "-" || !argument.starts_with('-')))
            options.transcript = argument;
        else
            return std::nullopt;
    }
    return options.transcript.empty() ? std::nullopt : std::optional(options);
}

std::unique_ptr<Ks::Document> makeDocument(const Options& options)
{
    if (!options.model)
        return Ks::Comp::makeBuiltInDesign();

    std::string error;
    std::unique_ptr<Ks::Document> document = Ks::Comp::readDesign(*options.model, error);
    if (!document)
        throw std::runtime_error(error);
    return document;
}

void printAlert(const Ks::Status& alert)
{
    std::cout << "alert: " << Ks::ToHString(alert.message()) << std::endl;
}

ExitStatus replay(std::istream& transcript, const Options& options, Hostility* hostility)
{
    ExitStatus status = kSuccess;
    Ks::TranscriptReader reader(transcript);
    while (const std::optional<std::string> line = reader.next()) {
        std::cout << "> " << *line << std::endl;
        if (hostility)
            hostility->beforeLine();
        const Ks::TextCommandResult result = Ks::TranscriptMgr::get()->replay(*line);
        const std::string message = Ks::ToHString(result.message);
        const std::string where = options.transcript + ':' + std::to_string(reader.lineNumber());
        if (hostility) {
            if (const std::string broken = hostility->afterLine(where, *line, result.code); !broken.empty()) {
                std::cerr << where << ": state broken: " << broken << '\n';
                return kStateBroken;
            }
        }
        if (result.succeeded()) {
            if (!message.empty())
                std::cout << message << std::endl;
            continue;
        }

        std::cerr << where << ": code " << result.code << ": " << message << '\n';
        // Where another module acts back, a later line may well find its command gone: what counts is the state.
        if (hostility)
            continue;
        status = kLineFailed;
        if (!options.keepGoing)
            break;
    }
    if (transcript.bad())
        throw std::runtime_error("Cannot read the transcript " + options.transcript + '.');
    return status;
}

ExitStatus run(const Options& options)
{
    std::ifstream file;
    if (options.transcript != "-") {
        file.open(options.transcript);
        if (!file)
            throw std::runtime_error("Cannot open the transcript " + options.transcript + '.');
    }

    Ks::AddInMgr addIns;
    const auto libraryFolder = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false).parent_path();
    for (const char* addIn : kAddIns)
        addIns.load(libraryFolder / addIn);
    std::optional<Hostility> hostility;
    if (options.hostileSeed)
        hostility.emplace(openOtherModule(libraryFolder), *options.hostileSeed);

    // Declared after the add-ins, so that it closes before they go.
    Kv::DocumentSession document(makeDocument(options));
    document.assetSession()->alerts().presenters().add(&document, printAlert);
    return replay(file.is_open() ? file : std::cin, options, hostility ? &*hostility : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Otherwise an error in reading standard input passes for its end.
    std::ios::sync_with_stdio(false);

    const std::optional<Options> options = parseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << kUsage << '\n';
        return kCannotRun;
    }

    try {
        return run(*options);
    } catch (const std::exception& error) {
        std::cerr << "korvane-host: " << error.what() << '\n';
        return kCannotRun;
    }
}

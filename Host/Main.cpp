// A headless host: it loads the add-ins, replays a transcript on a document, and unloads them.

#include "Platform/Core/AddInMgr.h"
#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <span>

namespace {

enum ExitStatus { kSuccess = 0, kLineFailed = 1, kCannotRun = 2 };

constexpr const char* kUsage =
    "usage: korvane-host [--model FILE.brep] [--keep-going] TRANSCRIPT     (- reads standard input)";
constexpr const char* kAddIns[] = {"libKvClientComponents.so", "libKvSampleCommands.so"};

struct Options {
    std::string transcript;
    std::optional<std::string> model;
    bool keepGoing = false;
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
        else if (options.transcript.empty() && (argument == "-" || !argument.starts_with('-')))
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

ExitStatus replay(std::istream& transcript, const Options& options)
{
    ExitStatus status = kSuccess;
    Ks::TranscriptReader reader(transcript);
    while (const std::optional<std::string> line = reader.next()) {
        std::cout << "> " << *line << std::endl;
        const Ks::TextCommandResult result = Ks::TranscriptMgr::get()->replay(*line);
        const std::string message = Ks::ToHString(result.message);
        if (result.succeeded()) {
            if (!message.empty())
                std::cout << message << std::endl;
            continue;
        }

        std::cerr << options.transcript << ':' << reader.lineNumber() << ": code " << result.code << ": " << message
                  << '\n';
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

    // Declared after the add-ins, so that it closes before they go.
    Kv::DocumentSession document(makeDocument(options));
    document.assetSession()->alerts().presenters().add(&document, printAlert);
    return replay(file.is_open() ? file : std::cin, options);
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

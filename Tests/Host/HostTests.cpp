#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace Kv::Test {
namespace {

using testing::HasSubstr;

const std::string kDebugLine = "Debug.checkRequestsLeakStatus";
const std::string kDebugOutput = "> " + kDebugLine + "\nThe command is only available on non end user build.\n";

class Host : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    Outcome run(const std::string& arguments, const std::string& input = "", const std::string& launcher = "")
    {
        const std::string command = launcher + " '" KV_HOST "' <" + folder.write("in", input) + " " + arguments + " >" +
                                    folder.pathOf("out") + " 2>" + folder.pathOf("err");
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), contentOf(folder.pathOf("out")), contentOf(folder.pathOf("err"))};
    }

    TemporaryFolder folder;
};

TEST_F(Host, EchoesEachCommandWithItsMessage)
{
    const Outcome outcome = run("-", "\xEF\xBB\xBF# a comment\r\n\r\n" + kDebugLine + "\r\n  \n" + kDebugLine);

    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kDebugOutput + kDebugOutput);
    EXPECT_EQ(outcome.err, "");
}

TEST_F(Host, StopsAtAFailingLineUnlessToldToKeepGoing)
{
    const std::string transcript = folder.write("t.txt", "# first\nNo.Such\n" + kDebugLine + "\n");

    const Outcome stopped = run(transcript);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.out, "> No.Such\n");
    EXPECT_EQ(stopped.err, transcript + ":2: code 1: Unknown command 'No.Such'.\n");

    const Outcome continued = run("--keep-going " + transcript);
    EXPECT_EQ(continued.status, 1);
    EXPECT_EQ(continued.out, "> No.Such\n" + kDebugOutput);
}

TEST_F(Host, NamesWhatKeepsItFromRunning)
{
    const struct {
        std::string arguments;
        std::string named;
    } cases[] = {
        {"", "usage:"},
        {"--frobnicate -", "usage:"},
        {"a b", "usage:"},
        {"- --model", "usage:"},
        {"--hostile many -", "usage:"},
        {"no-such-transcript.txt", "no-such-transcript.txt"},
        {folder.pathOf(""), folder.pathOf("")},
        {"- <" + folder.pathOf(""), "Cannot read the transcript -"},
        {"--model no-such-model.brep -", "no-such-model.brep"},
        {"--model " + folder.write("empty.brep", "") + " -", "empty.brep"},
    };
    for (const auto& [arguments, named] : cases) {
        const Outcome outcome = run(arguments, kDebugLine);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_THAT(outcome.err, HasSubstr(named));
    }
}

TEST_F(Host, NamesAnAddInThatIsMissing)
{
    // The host looks for add-ins beside the platform library, so it is given a copy of that with nothing beside it.
    const auto platform = boost::filesystem::path(KV_ADD_IN).parent_path() / "libKvPlatform.so";
    boost::filesystem::copy_file(platform, folder.pathOf("libKvPlatform.so"));

    const Outcome outcome = run("-", kDebugLine, "LD_LIBRARY_PATH=" + folder.pathOf(""));

    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.err, HasSubstr("Cannot open the add-in " + folder.pathOf("libKvClientComponents.so")));
}

TEST_F(Host, ReplaysUnderAHostileModuleAndChecksTheStateAfterEachLine)
{
    const std::string tour = KV_SOURCE_DIR "/Samples/Transcripts/tour.txt";
    // Recorded by the sample commands: a chain, a point on it and a count, then an extrude up to a face.
    const std::string recorded =
        folder.write("recorded.txt", "Sample.Start Path\n"
                                     "Commands.Select Body1/Edge1\n"
                                     "Commands.SetDouble Position 0.25\n"
                                     "Commands.SetDouble Count 3\n"
                                     "Commands.Select Body1/Edge1 /UnSelect\n"
                                     "Sample.End\n"
                                     "Sample.Start Extrude\n"
                                     "Commands.SetInferSelection1 Distance Body1/Face3 20,15,10\n"
                                     "Commands.SetDouble Distance 12\n"
                                     "Sample.End\n");
    for (const std::string& transcript : {tour, recorded}) {
        for (const int seed : {1, 2, 3, 4, 5}) {
            const Outcome outcome = run("--hostile " + std::to_string(seed) + " " + transcript);
            EXPECT_EQ(outcome.status, 0) << transcript << ", seed " << seed << ":\n" << outcome.err;
            const std::size_t lines = static_cast<std::size_t>(std::ranges::count(outcome.out, '>'));
            std::size_t told = 0;
            for (std::size_t at = outcome.err.find(": hostile: "); at != std::string::npos;
                 at = outcome.err.find(": hostile: ", at + 1))
                ++told;
            EXPECT_GE(told, lines) << transcript << ", seed " << seed << ": says what it did at every line";
        }
    }
}

TEST_F(Host, TakesTheSameCourseForTheSameSeed)
{
    const std::string tour = KV_SOURCE_DIR "/Samples/Transcripts/tour.txt";
    const Outcome first = run("--hostile 7 " + tour);
    const Outcome again = run("--hostile 7 " + tour);
    EXPECT_EQ(first.err, again.err);
    EXPECT_NE(first.err, run("--hostile 8 " + tour).err);
}

} // namespace
} // namespace Kv::Test

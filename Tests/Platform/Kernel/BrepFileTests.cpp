/*
 * Feeds the body reader missing, empty, foreign and cut-off files and checks that it returns null
 * with an error naming both the file and the reason.
 */
#include "Platform/Kernel/BrepFile.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Kv::Test {
namespace {

using testing::HasSubstr;

void expectRefused(const std::string& file, const std::string& reason)
{
    std::string error;
    // Standard output is captured around the read, so a reader that prints its complaint instead
    // of returning it fails.
    testing::internal::CaptureStdout();
    const bool read = Ks::GMKInterface::readBody(file, error) != nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(read);
    EXPECT_THAT(error, testing::AllOf(HasSubstr(file), HasSubstr(reason)));
}

TEST(BrepFile, SaysWhyAFileCannotBeRead)
{
    const TemporaryFolder folder;
    expectRefused(folder.pathOf("missing.brep"), "No such file");
    expectRefused(folder.pathOf(""), "directory");
    expectRefused(folder.write("empty.brep", ""), "is empty");
    expectRefused(folder.write("letter.brep", "Dear reader,\n"), "not in the .brep format");
}

TEST(BrepFile, RefusesAFileWhereverItIsCutOff)
{
    const TemporaryFolder folder;
    for (const std::string name : {"wedge_ok.brep", "bottle.brep"}) {
        const std::string whole = contentOf(realPartFile(name));
        const std::size_t lastLine = whole.rfind("\n+");
        // Starts at 1 because an empty file is refused for another reason, and steps so that about
        // 150 cuts are spread up to the start of the last line that begins with a plus sign.
        for (std::size_t size = 1; size <= lastLine; size += lastLine / 150) {
            SCOPED_TRACE(name + " cut at " + std::to_string(size));
            expectRefused(folder.write(name, whole.substr(0, size)), "truncated");
        }
    }
}

} // namespace
} // namespace Kv::Test

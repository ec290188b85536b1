#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/UnitTest.h"
#include "Platform/Core/XMLUtility.h"
#include "Tests/Support/TemporaryFolder.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

namespace Kv::Test {
namespace {

namespace fs = boost::filesystem;
using testing::HasSubstr;

TEST(Configuration, TheRegisteredTestPasses)
{
    ASSERT_EQ(Ks::UnitTest::all().size(), 1u);
    Ks::UnitTest& test = *Ks::UnitTest::all().front();
    EXPECT_EQ(test.suite(), L"KorvaneCore");
    EXPECT_EQ(test.name(), "kvClientComponentsAddInConfigureUnitTests");
    EXPECT_THAT(test.execute(), testing::IsEmpty());
}

// Runs the test above in a process that finds the platform library, and so the add-ins' files, in a folder of its own.
TEST(Configuration, TheRegisteredTestFailsOnAFileThatBreaksTheSchemaOrIsMissing)
{
    const TemporaryFolder folder;
    const fs::path addIns = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false);
    for (const fs::path& built : fs::directory_iterator(addIns.parent_path())) {
        const fs::path moved = folder.pathOf(built.filename().string());
        if (built == addIns)
            fs::copy(built, moved, fs::copy_options::recursive);
        else
            fs::create_symlink(built, moved);
    }
    const auto outcome = [&] {
        const std::string command =
            "LD_LIBRARY_PATH='" + folder.pathOf("") + "'${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} '" +
            fs::read_symlink("/proc/self/exe").string() + "' --gtest_filter=Configuration.TheRegisteredTestPasses >'" +
            folder.pathOf("out") + "' 2>&1";
        return std::system(command.c_str()) == 0 ? "passed" : contentOf(folder.pathOf("out"));
    };
    const auto failsOnItsAssertion = HasSubstr(":13: XMLUtility::schemaValidator(addInConfigure, addInSchema)");
    const std::string file = "KvAddIns/Korvane/Client/Components/Configuration/KvClientComponents10.xml";
    EXPECT_EQ(outcome(), "passed");

    folder.write(file, boost::replace_first_copy(contentOf(folder.pathOf(file)), "</AddIn>", "<Colour/></AddIn>"));
    EXPECT_THAT(outcome(), failsOnItsAssertion);

    fs::remove(folder.pathOf(file));
    EXPECT_THAT(outcome(), failsOnItsAssertion);
}

TEST(Configuration, ValidationNeverFetchesFromTheNetwork)
{
    const TemporaryFolder folder;
    const std::string document = folder.write("a.xml", "<a/>");
    const std::string schema = folder.write("a.xsd", R"(<schema xmlns="http://www.w3.org/2001/XMLSchema">
        <include schemaLocation="http://127.0.0.1:1/more.xsd"/><element name="a"/></schema>)");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Ks::XMLUtility::schemaValidator(Ks::ToIString(document), Ks::ToIString(schema)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Attempt to load network entity"));
}

} // namespace
} // namespace Kv::Test

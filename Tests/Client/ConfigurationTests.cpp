/*
 * Checks the one unit test that the add-in registers, first in this process and then in a separate
 * one whose add-in files can be changed, and checks that schema validation stays off the network.
 */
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
    // Exactly one test may be registered in this program; a second one fails here. The assertion
    // also guards the front() below against an empty list.
    ASSERT_EQ(Ks::UnitTest::all().size(), 1u);
    Ks::UnitTest& test = *Ks::UnitTest::all().front();
    EXPECT_EQ(test.suite(), L"KorvaneCore");
    EXPECT_EQ(test.name(), "kvClientComponentsAddInConfigureUnitTests");
    EXPECT_EQ(test.expectedSeconds(), 0.0);
    EXPECT_EQ(test.requiredFeature(), "");
    EXPECT_TRUE(test.options().empty());
    EXPECT_THAT(test.execute(), testing::IsEmpty());
}

// Runs the test above in a process that finds the platform library, and so the add-ins' files, in a folder of its own.
TEST(Configuration, TheRegisteredTestFailsOnAFileThatBreaksTheSchemaOrIsMissing)
{
    const RelocatedAddIns folder;
    // The other process is told the test by name, so renaming the test above means changing this
    // string.
    const auto outcome = [&] { return folder.run("Configuration.TheRegisteredTestPasses"); };
    const auto failsOnItsAssertion = HasSubstr(":13: XMLUtility::schemaValidator(addInConfigure, addInSchema)");
    const std::string file = folder.pathOf("KvAddIns/Korvane/Client/Components/Configuration/KvClientComponents10.xml");
    // A first run on the untouched folder shows that the later failures come from what is done to
    // the file.
    EXPECT_EQ(outcome(), "passed");

    std::ofstream(file, std::ios::binary)
        << boost::replace_first_copy(contentOf(file), "</AddIn>", "<Colour/></AddIn>");
    EXPECT_THAT(outcome(), failsOnItsAssertion);

    fs::remove(file);
    EXPECT_THAT(outcome(), failsOnItsAssertion);
}

TEST(Configuration, ValidationNeverFetchesFromTheNetwork)
{
    const TemporaryFolder folder;
    const std::string document = folder.write("a.xml", "<a/>");
    const std::string schema = folder.write("a.xsd", R"(<schema xmlns="http://www.w3.org/2001/XMLSchema">
        <include schemaLocation="http://127.0.0.1:1/more.xsd"/><element name="a"/></schema>)");

    // A false result alone could also mean that a connection was tried and failed. The message on
    // stderr shows that the load was refused, so capturing has to start before validation.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Ks::XMLUtility::schemaValidator(Ks::ToIString(document), Ks::ToIString(schema)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Attempt to load network entity"));
}

} // namespace
} // namespace Kv::Test

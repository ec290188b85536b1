#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/UnitTest.h"
#include "Platform/Core/XMLUtility.h"
#include "Tests/Support/TemporaryFolder.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

namespace Kv::Test {
namespace {

using testing::HasSubstr;

// One test, since it edits the build's own copy of the configuration.
TEST(Configuration, TheRegisteredTestPassesUntilTheFileBreaksTheSchema)
{
    ASSERT_EQ(Ks::UnitTest::all().size(), 1u);
    Ks::UnitTest& test = *Ks::UnitTest::all().front();
    EXPECT_EQ(test.suite(), L"KorvaneCore");
    EXPECT_EQ(test.name(), "kvClientComponentsAddInConfigureUnitTests");
    EXPECT_THAT(test.execute(), testing::IsEmpty());

    const std::string file = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/true).string() +
                             "Korvane/Client/Components/Configuration/KvClientComponents10.xml";
    const std::string shipped = contentOf(file);
    std::ofstream(file) << boost::replace_first_copy(shipped, "</AddIn>", "<Colour/></AddIn>");
    const std::vector<std::string> withForbiddenElement = test.execute();
    boost::filesystem::remove(file);
    const std::vector<std::string> withoutFile = test.execute();
    std::ofstream(file) << shipped;

    EXPECT_THAT(withForbiddenElement,
                testing::ElementsAre(HasSubstr("XMLUtility::schemaValidator(addInConfigure, addInSchema)")));
    EXPECT_EQ(withoutFile, withForbiddenElement);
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

#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/UnitTest.h"
#include "Platform/Core/XMLUtility.h"

namespace Kv {
namespace {

/// Checks the add-in's configuration file against the add-in manager's schema.
class TestkvClientComponentsAddInConfigureUnitTests final : public Ks::UnitTest {
public:
    TestkvClientComponentsAddInConfigureUnitTests()
        : UnitTest(L"KorvaneCore", "kvClientComponentsAddInConfigureUnitTests", __FILE__, /*expectedSeconds=*/0.0,
                   /*requiredFeature=*/"", /*options=*/{})
    {}

private:
    /// Test reports know the assertion by this line, wherever it stands.
    static constexpr int kReportedLine = 13;

    void run() override
    {
        const std::wstring root =
            Ks::ToIString(Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/true).generic_string());
        const std::wstring addInSchema = root + L"Korvane/Server/AddInMgr/Configuration/Schema/AddinSchema.xsd";
        const std::wstring addInConfigure = root + L"Korvane/Client/Components/Configuration/KvClientComponents10.xml";

        Assert(Ks::XMLUtility::schemaValidator(addInConfigure, addInSchema),
               "XMLUtility::schemaValidator(addInConfigure, addInSchema)", __FILE__, kReportedLine);
    }
};

TestkvClientComponentsAddInConfigureUnitTests configurationTest;

} // namespace
} // namespace Kv

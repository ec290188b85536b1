/*
 * Checks the add-in's identifier and how its updater script is found on disk. The lookup test
 * deletes and writes the script, so its DISABLED_ prefix keeps it out of ordinary runs, and the
 * last test runs it by name in a relocated copy.
 */
#include "Client/Components/ClientComponentsAddIn.h"
#include "Client/Components/Resources.h"
#include "Platform/Core/Strings.h"
#include "Tests/Support/TemporaryFolder.h"

#include <boost/filesystem/operations.hpp>
#include <gmock/gmock.h>

#include <fstream>

namespace Kv::ClientComponents {
namespace {

namespace fs = boost::filesystem;

TEST(AddIn, TellsItsIdentifier)
{
    EXPECT_EQ(ClientComponentsAddInIdentifier(), "ClientComponents");
}

constexpr const char* kScript = "KvAddIns/Korvane/Client/Components/Resources/DataTextCommands/ServerConfigUpdater.py";

// Changes the add-ins' files, so it runs only in a copy of them, as the next test has it.
TEST(AddIn, DISABLED_FindsTheUpdaterScriptOnceItIsInstalled)
{
    const fs::path script = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false).parent_path() / kScript;
    fs::remove(script);
    // This null answer must not be remembered, or the call after the script is written would not
    // find it.
    EXPECT_EQ(Resources::ServerConfigUpdaterFile(), nullptr);

    fs::create_directories(script.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the lookup.
    std::ofstream(script.string()) << "pass\n";
    const Ks::Resource* resource = Resources::ServerConfigUpdaterFile();

    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(fs::equivalent(Ks::ToHString(resource->localPath(/*nativeSeparators=*/true)), script));
    EXPECT_EQ(Resources::ServerConfigUpdaterFile(), resource);
}

TEST(AddIn, FindsTheUpdaterScriptOnceItIsInstalledInACopyOfTheAddInsFiles)
{
    const Kv::Test::RelocatedAddIns copy;
    EXPECT_EQ(copy.run("AddIn.DISABLED_FindsTheUpdaterScriptOnceItIsInstalled"), "passed");
    EXPECT_TRUE(fs::exists(copy.pathOf(kScript)));
    EXPECT_FALSE(fs::exists(fs::path(KV_ADD_IN).parent_path() / kScript));
}

} // namespace
} // namespace Kv::ClientComponents

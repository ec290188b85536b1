#include "Client/Components/ClientComponentsAddIn.h"
#include "Client/Components/Resources.h"
#include "Platform/Core/Strings.h"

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

TEST(AddIn, FindsTheUpdaterScriptOnceItIsInstalled)
{
    const fs::path script = fs::path(KV_ADD_IN).parent_path() /
                            "KvAddIns/Korvane/Client/Components/Resources/DataTextCommands/ServerConfigUpdater.py";
    fs::remove(script);
    EXPECT_EQ(Resources::ServerConfigUpdaterFile(), nullptr);

    fs::create_directories(script.parent_path());
    std::ofstream(script.string()) << "pass\n";
    const Ks::Resource* resource = Resources::ServerConfigUpdaterFile();

    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(fs::equivalent(Ks::ToHString(resource->localPath(/*nativeSeparators=*/true)), script));
    EXPECT_EQ(Resources::ServerConfigUpdaterFile(), resource);
    fs::remove(script);
}

} // namespace
} // namespace Kv::ClientComponents

#include "Client/Components/Resources.h"

namespace Kv::ClientComponents {
namespace {

const boost::filesystem::path& resourceFolder()
{
    static const boost::filesystem::path folder = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/true) /
                                                  "Korvane" / "Client" / "Components" / "Resources";
    return folder;
}

} // namespace

Resources::Resources() : ResourceMgr(resourceFolder(), /*localizedRoot=*/{}) {}

Resources& Resources::get()
{
    static Resources instance;
    return instance;
}

Ks::Resource* Resources::ServerConfigUpdaterFile()
{
    return get().resource(L"DataTextCommands/ServerConfigUpdater.py", /*mustExist=*/true);
}

} // namespace Kv::ClientComponents

#pragma once

#include "Client/Components/Export.h"
#include "Platform/Core/Resource.h"

namespace Kv::ClientComponents {

/// The files in the add-in's resource folder.
class KV_API Resources final : public Ks::ResourceMgr {
public:
    /// The script that updates a server configuration; null when it is not installed.
    static Ks::Resource* ServerConfigUpdaterFile();

private:
    Resources();

    static Resources& get();
};

} // namespace Kv::ClientComponents

#pragma once

// The module's own host of a loft's profiles, which hears each change of the mapping.

#include "Client/Components/CommandInputs/LoftProfilesHandler.h"
#include "Tests/OtherModule/OtherModule.h"

namespace Kv::Other {

/// A loft profiles handler of the module: its value rises with each change of the mapping, as the library's does, and
/// the module is then called.
class KV_OTHER_API Lofting final : public Components::LoftProfilesHandler {
public:
    static Lofting* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using LoftProfilesHandler::LoftProfilesHandler;

private:
    void onMappingChanged() override;
};

} // namespace Kv::Other

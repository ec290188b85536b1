#include "Platform/Framework/Resources.h"

namespace Kv {

const Ks::Resource* Resources::Eye()
{
    static const Ks::Resource image(Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false) /
                                    "Korvane/Client/Base/Resources/Eye.svg");
    return &image;
}

} // namespace Kv

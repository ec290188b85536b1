#include "Platform/Data/VisibilityToggle.h"

namespace Ks::CommonData {

KS_DEFINE_INTERFACE(Ks::CommonData::IVisibilityToggle)

bool IVisibilityToggle::isShown(ObjectPath path) const
{
    for (; !path.empty(); path.pop()) {
        const auto* toggle = interfaceCast<IVisibilityToggle>(path.leaf());
        if (toggle && !toggle->isSetVisible(path))
            return false;
    }
    return true;
}

} // namespace Ks::CommonData

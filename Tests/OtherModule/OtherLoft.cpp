/*
 * Creates the loft handler through the library's own creation step, and on each mapping change
 * raises its value by 1.0 before reporting the call.
 */
#include "Tests/OtherModule/OtherLoft.h"

#include "Client/Components/Manipulators/Creation.h"

namespace Kv::Other {

Lofting* Lofting::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new Lofting(set, id, info));
}

void Lofting::onMappingChanged()
{
    value(value() + 1.0, /*silent=*/false);
    Module::get().call("hook", "loft profiles handler: onMappingChanged", this);
}

} // namespace Kv::Other

#include "Platform/Framework/AngleValueCommandInput.h"

#include "Platform/Framework/AngleManipulator.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::AngleValueCommandInput, RealValueCommandInput)

void AngleValueCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    if (const auto* handle = Ks::interfaceCast<AngleManipulator>(ManipulatorChangeEvent::movedManipulator(event)))
        value(handle->angle().value(), /*silent=*/false);
    else
        RealValueCommandInput::onManipulatorEventSink(event);
}

} // namespace Kv

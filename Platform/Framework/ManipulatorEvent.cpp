/*
 * Tells moves from other handle events, and passes each fired event to the sites through one
 * shared source.
 */
#include "Platform/Framework/ManipulatorEvent.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::ManipulatorEvent, Ks::Event)
KS_DEFINE_INTERFACE(Kv::ManipulatorChangeEvent, ManipulatorEvent)
KS_DEFINE_INTERFACE(Kv::ManipulatorPlacementQueryEvent, ManipulatorEvent)

Manipulator* ManipulatorChangeEvent::movedManipulator(const ManipulatorEvent* event)
{
    const auto* change = Ks::interfaceCast<ManipulatorChangeEvent>(event);
    // Begin and End only bracket a drag, so they yield null, as do placement queries.
    const bool moved = change && (change->m_kind == EChangeKind::Changed || change->m_kind == EChangeKind::Adjusted);
    return moved ? change->manipulator() : nullptr;
}

ManipulatorEventSource* ManipulatorEventSource::get()
{
    // Built on the first call and shared by all callers afterwards.
    static ManipulatorEventSource instance;
    return &instance;
}

void ManipulatorEventSource::fireManipulatorEvent(ManipulatorEvent* event)
{
    // A null event is ignored.
    if (event)
        deliver(event->manipulator(), [event](ManipulatorEventSite& site) { site.onManipulatorEvent(event); });
}

} // namespace Kv

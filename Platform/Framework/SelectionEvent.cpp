#include "Platform/Framework/SelectionEvent.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::SelectionEvent, Ks::Event)

SelectionEventSource* SelectionEventSource::get()
{
    static SelectionEventSource instance;
    return &instance;
}

void SelectionEventSource::fireSelected(SelectionEvent event)
{
    deliver(/*subject=*/nullptr, [&](SelectionEventSite& site) { site.selectionSelected(&event); });
}

void SelectionEventSource::fireUnselected(SelectionEvent event)
{
    deliver(/*subject=*/nullptr, [&](SelectionEventSite& site) { site.selectionUnselected(&event); });
}

} // namespace Kv

#include "Platform/Data/SelectionFilter.h"

namespace Ks {

KS_DEFINE_INTERFACE(Ks::SelectionFilter, Object)
KS_DEFINE_INTERFACE(Ks::SelectionFilterEvent, Event)
KS_DEFINE_INTERFACE(Ks::SecondaryFilteringQueryEvent, SelectionFilterEvent)

} // namespace Ks

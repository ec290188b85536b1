/*
 * Narrows any selection to a chain by a cast, so that whatever is no chain comes out as null; the
 * filter context plays no part.
 */
#include "Client/Components/Selections/ChainSelectionFilter.h"

#include "Client/Components/Selections/ChainSelection.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::ChainSelectionFilter, Ks::SelectionFilter)

ChainSelectionFilter* ChainSelectionFilter::chainSelectionFilterInstance()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static ChainSelectionFilter instance;
    return &instance;
}

Ks::StrongRef<Ks::Selection> ChainSelectionFilter::onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                                     Ks::SelectionFilterContext&)
{
    return Kv::interfaceCast<ChainSelection>(selection);
}

} // namespace Kv::Components

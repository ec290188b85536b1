#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/SelectionFilter.h"

namespace Kv::Components {

/// Lets chain selections through, and nothing else.
class ChainSelectionFilter : public Ks::SelectionFilter {
    KV_DECLARE_INTERFACE

public:
    /// Lives until the library is unloaded.
    static ChainSelectionFilter* chainSelectionFilterInstance();

protected:
    Ks::StrongRef<Ks::Selection> onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                   Ks::SelectionFilterContext& context) override;
};

} // namespace Kv::Components

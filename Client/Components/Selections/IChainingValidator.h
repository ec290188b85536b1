#pragma once

#include "Client/Components/Export.h"
#include "Platform/Data/Selection.h"

namespace Kv::Components {

/// Has a say in which selections become entries of a growing chain.
class KV_API IChainingValidator {
public:
    /// False keeps the selection out of the chain.
    virtual bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> selection) = 0;

protected:
    ~IChainingValidator() = default;
};

} // namespace Kv::Components

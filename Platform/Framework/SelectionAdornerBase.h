#pragma once

#include "Platform/Data/Selection.h"
#include "Platform/Framework/Adorner.h"

namespace Kv {

/// An adorner of selections that it does not own.
class KS_API SelectionAdornerBase : public Adorner, protected Ks::ISelectionObserver {
    KS_DECLARE_INTERFACE

protected:
    using Adorner::Adorner;

    /// A selection that it observes is being deleted, and is still whole.
    virtual void onSelectionObjectDeleted(Ks::Selection* selection) = 0;

private:
    void onObservedSelectionPreDeletion(Ks::Selection* selection) final;
};

} // namespace Kv

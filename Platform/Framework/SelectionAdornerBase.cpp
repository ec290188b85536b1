#include "Platform/Framework/SelectionAdornerBase.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::SelectionAdornerBase, Adorner)

void SelectionAdornerBase::onObservedSelectionPreDeletion(Ks::Selection* selection)
{
    onSelectionObjectDeleted(selection);
}

} // namespace Kv

/*
 * Flips the visibility of the selected objects one by one. Each selection is reduced to its path,
 * whose leaf must support toggling, and ComponentUtil then says whether it may be changed.
 */
#include "Platform/Design/VisibilityToggleRequest.h"

#include "Platform/Data/VisibilityToggle.h"
#include "Platform/Design/EditAccess.h"

namespace Ks {

VisibilityToggleRequest* VisibilityToggleRequest::make(const Asset* asset, const SelectionSet& selected)
{
    return new VisibilityToggleRequest(asset, selected.selections());
}

void VisibilityToggleRequest::execute(Status& status)
{
    // Keyed by the leaf, not the path: a second flip of the same object would undo the first.
    // Refused objects are not recorded, so each of their selections adds a warning.
    std::unordered_set<const Entity*> done;
    for (const StrongRef<Selection>& selection : m_selections) {
        const auto* object = interfaceCast<LogicalSelection>(selection.get());
        // Anything but a logical selection gets an empty path and is skipped below.
        const ObjectPath path = object ? object->logicalPath() : ObjectPath();
        auto* toggle = interfaceCast<CommonData::IVisibilityToggle>(path.leaf());
        if (!toggle)
            continue;

        const bool readOnly = ComponentUtil::isObjectPathReadonly(m_asset, path) && !toggle->isExemptFromReadOnly(path);
        if (readOnly || !toggle->canToggleVisibility())
            status.addWarning(L"The visibility of '" + path.leaf()->name() + L"' cannot be changed.");
        else if (done.insert(path.leaf()).second)
            toggle->setVisible(path, !toggle->isSetVisible(path));
    }
}

} // namespace Ks

#include "Platform/Data/SelectionSet.h"

namespace Ks {

bool SelectionSet::contains(const StrongRef<Selection>& selection) const
{
    return selection && m_index.contains(selection->uniqueSelection());
}

void SelectionSet::add(const StrongRef<Selection>& selection, bool exclusive)
{
    batchChange({selection}, exclusive ? m_selections : Selections());
}

void SelectionSet::remove(const StrongRef<Selection>& selection, bool orEquivalent)
{
    if (orEquivalent || m_index.contains(selection.get()))
        batchChange({}, {selection});
}

void SelectionSet::batchChange(const Selections& toAdd, const Selections& toRemove)
{
    Selections wanted;
    std::unordered_set<const Selection*> staying;
    for (const StrongRef<Selection>& selection : toAdd) {
        if (selection)
            staying.insert(wanted.emplace_back(selection->existingEquivalentSelection()).get());
    }

    Selections removed;
    for (const StrongRef<Selection>& selection : toRemove) {
        Selection* shared = selection ? selection->uniqueSelection() : nullptr;
        if (!staying.contains(shared) && m_index.erase(shared))
            removed.push_back(shared);
    }
    if (!removed.empty())
        std::erase_if(m_selections, [this](const StrongRef<Selection>& held) { return !m_index.contains(held.get()); });

    Selections added;
    for (const StrongRef<Selection>& selection : wanted) {
        if (m_index.insert(selection.get()).second)
            added.push_back(m_selections.emplace_back(selection));
    }

    if (!added.empty() || !removed.empty())
        onChanged(added, removed);
}

} // namespace Ks

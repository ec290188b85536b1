#pragma once

#include "Platform/Data/Selection.h"

#include <unordered_set>

namespace Ks {

/// Shared instances of selections, each once, in order of addition.
class KS_API SelectionSet {
public:
    SelectionSet() = default;
    SelectionSet(const SelectionSet&) = default;
    SelectionSet& operator=(const SelectionSet&) = default;
    virtual ~SelectionSet() = default;

    const Selections& selections() const { return m_selections; }
    std::size_t size() const { return m_selections.size(); }
    bool empty() const { return m_selections.empty(); }

    /// Whether the selection, or one that compares equal, is held.
    bool contains(const StrongRef<Selection>& selection) const;

    /// With `exclusive` everything else leaves the set.
    void add(const StrongRef<Selection>& selection, bool exclusive);

    /// Removes this very object, or with `orEquivalent` also one that compares equal.
    void remove(const StrongRef<Selection>& selection, bool orEquivalent);

    /// Removes and adds as one change. What is in both lists keeps its place; null entries are passed over.
    void batchChange(const Selections& toAdd, const Selections& toRemove);

    void clear() { batchChange({}, m_selections); }

protected:
    /// Follows every change that added or removed something.
    virtual void onChanged(const Selections& /*added*/, const Selections& /*removed*/) {}

private:
    Selections m_selections;
    std::unordered_set<const Selection*> m_index;
};

} // namespace Ks

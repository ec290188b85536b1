#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Data/SelectionFilter.h"

#include <vector>

namespace Kv {

/// A filter of two stages, between which a selection input may turn a pick into something else. It owns no part. A part
/// may take away the input that owns this filter, and with it the filter: it then answers nothing.
class KS_API CompositeSelectionFilter : public Ks::SelectionFilter {
    KS_DECLARE_INTERFACE

public:
    /// A part is one of the alternatives for the raw pick, or with `onResult` a condition on what is selected for it.
    void add(Ks::SelectionFilter* part, bool onResult);
    bool contains(const Ks::SelectionFilter* part) const;
    void clear();

    /// What the first alternative that takes the pick makes of it; the pick itself when there are none.
    Ks::StrongRef<Ks::Selection> filterPick(const Ks::StrongRef<Ks::Selection>& pick,
                                            Ks::SelectionFilterContext& context) const;

    /// What is left of `result` after all conditions.
    Ks::StrongRef<Ks::Selection> filterResult(Ks::StrongRef<Ks::Selection> result,
                                              Ks::SelectionFilterContext& context) const;

protected:
    Ks::StrongRef<Ks::Selection> onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                   Ks::SelectionFilterContext& context) override;

private:
    std::vector<Ks::SelectionFilter*> m_alternatives;
    std::vector<Ks::SelectionFilter*> m_conditions;
    Ks::Lifetime m_lifetime;
};

} // namespace Kv

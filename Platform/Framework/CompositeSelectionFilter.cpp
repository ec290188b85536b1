#include "Platform/Framework/CompositeSelectionFilter.h"

namespace Kv {

using Ks::Selection;
using Ks::StrongRef;

KS_DEFINE_INTERFACE(Kv::CompositeSelectionFilter, Ks::SelectionFilter)

void CompositeSelectionFilter::add(Ks::SelectionFilter* part, bool onResult)
{
    if (part)
        (onResult ? m_conditions : m_alternatives).push_back(part);
}

bool CompositeSelectionFilter::contains(const Ks::SelectionFilter* part) const
{
    return std::ranges::count(m_alternatives, part) + std::ranges::count(m_conditions, part) > 0;
}

void CompositeSelectionFilter::clear()
{
    m_alternatives.clear();
    m_conditions.clear();
}

StrongRef<Selection> CompositeSelectionFilter::filterPick(const StrongRef<Selection>& pick,
                                                          Ks::SelectionFilterContext& context) const
{
    if (!pick || m_alternatives.empty())
        return pick;
    for (Ks::SelectionFilter* alternative : m_alternatives) {
        if (StrongRef<Selection> taken = alternative->filter(pick, context))
            return taken;
    }
    return {};
}

StrongRef<Selection> CompositeSelectionFilter::filterResult(StrongRef<Selection> result,
                                                            Ks::SelectionFilterContext& context) const
{
    for (auto condition = m_conditions.begin(); result && condition != m_conditions.end(); ++condition)
        result = (*condition)->filter(result, context);
    return result;
}

StrongRef<Selection> CompositeSelectionFilter::onFilterSelection(const StrongRef<Selection>& selection,
                                                                 Ks::SelectionFilterContext& context)
{
    return filterResult(filterPick(selection, context), context);
}

} // namespace Kv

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
    const Ks::Lifetime::Watch life = m_lifetime.watch();
    for (Ks::SelectionFilter* alternative : std::vector(m_alternatives)) {
        StrongRef<Selection> taken = alternative->filter(pick, context);
        if (life.expired())
            return {};
        if (taken)
            return taken;
    }
    return {};
}

StrongRef<Selection> CompositeSelectionFilter::filterResult(StrongRef<Selection> result,
                                                            Ks::SelectionFilterContext& context) const
{
    const Ks::Lifetime::Watch life = m_lifetime.watch();
    for (Ks::SelectionFilter* condition : std::vector(m_conditions)) {
        if (!result)
            break;
        result = condition->filter(result, context);
        if (life.expired())
            return {};
    }
    return result;
}

StrongRef<Selection> CompositeSelectionFilter::onFilterSelection(const StrongRef<Selection>& selection,
                                                                 Ks::SelectionFilterContext& context)
{
    const Ks::Lifetime::Watch life = m_lifetime.watch();
    StrongRef<Selection> taken = filterPick(selection, context);
    return life.expired() ? nullptr : filterResult(std::move(taken), context);
}

} // namespace Kv

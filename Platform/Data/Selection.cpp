#include "Platform/Data/Selection.h"

#include <unordered_map>

namespace Ks {
namespace {

/// The shared instances under their hashes. It keeps none of them alive.
std::unordered_multimap<std::size_t, Selection*>& sharedInstances()
{
    static std::unordered_multimap<std::size_t, Selection*> instances;
    return instances;
}

} // namespace

KS_DEFINE_INTERFACE(Ks::Selection, RefCounted)

int Selection::compare(const Selection* other) const
{
    if (other == this)
        return 0;
    if (!other)
        return 1;
    const InterfaceId type = onSelectionType();
    const InterfaceId otherType = other->onSelectionType();
    return type == otherType ? onCompare(other) : type->name().compare(otherType->name());
}

StrongRef<Selection> Selection::existingEquivalentSelection()
{
    Selection* shared = uniqueSelection();
    if (!shared) {
        sharedInstances().emplace(onHash(), this);
        m_isShared = true;
        return this;
    }
    if (shared != this)
        shared->onShared(*this);
    return shared;
}

Selection* Selection::uniqueSelection() const
{
    if (m_isShared)
        return const_cast<Selection*>(this);
    const auto [first, last] = sharedInstances().equal_range(onHash());
    const auto found = std::find_if(first, last, [this](const auto& entry) { return equals(entry.second); });
    return found != last ? found->second : nullptr;
}

void Selection::subscribe(ISelectionObserver* observer)
{
    if (std::ranges::find(m_observers, observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Selection::unsubscribe(ISelectionObserver* observer)
{
    std::erase(m_observers, observer);
}

void Selection::onPreDelete()
{
    // Observers first: they look the selection up as the shared instance that it still is.
    while (!m_observers.empty()) {
        ISelectionObserver* observer = m_observers.front();
        unsubscribe(observer);
        observer->onObservedSelectionPreDeletion(this);
    }
    if (std::exchange(m_isShared, false)) {
        const auto [first, last] = sharedInstances().equal_range(onHash());
        sharedInstances().erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
    }
}

} // namespace Ks

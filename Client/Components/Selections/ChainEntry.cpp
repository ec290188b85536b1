#include "Client/Components/Selections/ChainEntry.h"

namespace Kv::Components {

void ChainEntry::reverse()
{
    reversed = !reversed;
    std::swap(start, end);
}

bool UniqueChainEntryList::contains(const Ks::StrongRef<Ks::Selection>& selection) const
{
    return selection && m_index.contains(selection->uniqueSelection());
}

void UniqueChainEntryList::pushBack(const ChainEntry& entry)
{
    m_index.insert(m_entries.emplace_back(entry).selection.get());
}

void UniqueChainEntryList::pushFront(const ChainEntry& entry)
{
    m_index.insert(m_entries.emplace_front(entry).selection.get());
}

UniqueChainEntryList::iterator UniqueChainEntryList::erase(const_iterator position)
{
    m_index.erase(m_index.find(position->selection.get()));
    return m_entries.erase(position);
}

void UniqueChainEntryList::remove(const ChainEntry& entry)
{
    const auto found = std::ranges::find_if(m_entries, [&](const ChainEntry& held) { return &held == &entry; });
    if (found != end())
        erase(found);
}

void UniqueChainEntryList::clear()
{
    m_index.clear();
    m_entries.clear();
}

void UniqueChainEntryList::reverse()
{
    m_entries.reverse();
    std::ranges::for_each(m_entries, &ChainEntry::reverse);
}

} // namespace Kv::Components

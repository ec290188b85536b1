#pragma once

#include "Client/Components/Export.h"
#include "Platform/Data/Selection.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <list>
#include <unordered_set>

namespace Kv::Components {

/// One entity of a chain, and the way in which the chain passes through it.
struct KV_API ChainEntry {
    const Ks::StrongRef<Ks::Selection> selection; ///< the shared instance
    bool reversed = false;                        ///< the chain runs against the entity's own direction
    ZaGePoint3d start = {};                       ///< where the chain enters, in model coordinates
    ZaGePoint3d end = {};                         ///< where it leaves
    bool seed = false;                            ///< the user picked this one to make the chain, or last extend it

    /// A face, a closed curve and an entity without a curve have none. They hold the origin for both, as no place.
    bool hasEnds() const { return start != ZaGePoint3d() || end != ZaGePoint3d(); }

    bool isValid() const { return selection->isValid(); }
    ChainEntry clone() const { return *this; }
    void reverse();
};

/// The entries of a chain in chain order, with an index that finds a selection among them in constant time.
class KV_API UniqueChainEntryList {
public:
    using iterator = std::list<ChainEntry>::iterator;
    using const_iterator = std::list<ChainEntry>::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    const ChainEntry& front() const { return m_entries.front(); }
    const ChainEntry& back() const { return m_entries.back(); }

    /// Whether the selection, or one that compares equal, is that of an entry.
    bool contains(const Ks::StrongRef<Ks::Selection>& selection) const;

    void pushBack(const ChainEntry& entry);
    void pushFront(const ChainEntry& entry);

    /// Answers the position of the next entry.
    iterator erase(const_iterator position);

    /// Erases this very entry, if it is one of the list.
    void remove(const ChainEntry& entry);
    void clear();

    /// Turns the order and every entry round.
    void reverse();

private:
    std::list<ChainEntry> m_entries;
    std::unordered_multiset<const Ks::Selection*> m_index; // a handler or a join can bring one selection twice
};

} // namespace Kv::Components

#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Framework/SelectionAdornerBase.h"

#include <map>
#include <unordered_map>

namespace Kv {

/// Holds selections of type T, and while it is active keeps an adornment, known by a `Handle`, on each of them.
///
/// It owns none of them, and lets go of one that is deleted. Selections that compare equal count as one.
template <class T, class Handle>
class KV_API SelectionAdorner : public SelectionAdornerBase {
public:
    using OrderedSelections = std::map<T*, Handle, Ks::SelectionComparer>;
    using UniqueSelections = std::unordered_map<T*, Handle>;

    void add(T* selection)
    {
        if (!selection || contains(selection))
            return;
        Handle handle = isActive() ? onApplyAdornment(selection) : Handle();
        if (isUnique(selection))
            held().unique.emplace(selection, std::move(handle));
        else
            held().ordered.emplace(selection, std::move(handle));
        selection->subscribe(this);
    }

    void remove(T* selection)
    {
        if (const auto unique = held().findUnique(selection); unique != held().unique.end())
            letGo(held().unique.extract(unique));
        else if (const auto ordered = held().findOrdered(selection); ordered != held().ordered.end())
            letGo(held().ordered.extract(ordered));
    }

    bool contains(T* selection) const
    {
        return held().findUnique(selection) != held().unique.end() ||
               held().findOrdered(selection) != held().ordered.end();
    }

    std::size_t size() const { return held().ordered.size() + held().unique.size(); }

    /// The selections that carry an adornment, with its handle: none while the adorner is inactive.
    const OrderedSelections& adornedSelections() const { return m_applied.ordered; }
    const UniqueSelections& adornedUniqueSelections() const { return m_applied.unique; }

protected:
    explicit SelectionAdorner(AdornerMgr* manager) : SelectionAdornerBase(manager) {}

    ~SelectionAdorner() override
    {
        held().forEach([this](T* selection, Handle&) { selection->unsubscribe(this); });
    }

    /// A unique selection is known by its address, which spares comparing it with others.
    static bool isUnique(T* selection) { return selection->uniqueSelection() == selection && selection->canSort(); }

    virtual Handle onApplyAdornment(const Ks::StrongRef<T>& selection) = 0;
    virtual void onUnapplyAdornment(const Ks::StrongRef<T>& selection, Handle& handle) = 0;

    void onActivate() override
    {
        m_pending.forEach([this](T* selection, Handle& handle) { handle = onApplyAdornment(selection); });
        std::swap(m_pending, m_applied);
    }

    void onDeactivate() override
    {
        m_applied.forEach([this](T* selection, Handle& handle) { onUnapplyAdornment(selection, handle); });
        std::swap(m_pending, m_applied);
    }

    void onSelectionObjectDeleted(Ks::Selection* selection) override { remove(dynamic_cast<T*>(selection)); }

private:
    /// A selection can become unique after it was added, so it is looked for in both containers.
    struct Held {
        OrderedSelections ordered;
        UniqueSelections unique;

        auto findUnique(T* selection) const
        {
            Ks::Selection* shared = selection ? selection->uniqueSelection() : nullptr;
            return unique.find(shared == selection ? selection : dynamic_cast<T*>(shared));
        }

        auto findOrdered(T* selection) const
        {
            if (!selection || ordered.empty())
                return ordered.end();

            // A group changes while it is held, so its place in the order says nothing.
            if (Kv::isA<Ks::GroupSelection>(selection))
                return std::ranges::find_if(ordered, [&](const auto& entry) { return entry.first->equals(selection); });
            return ordered.find(selection);
        }

        template <class Visit>
        void forEach(const Visit& visit)
        {
            for (auto& [selection, handle] : ordered)
                visit(selection, handle);
            for (auto& [selection, handle] : unique)
                visit(selection, handle);
        }
    };

    Held& held() { return isActive() ? m_applied : m_pending; }
    const Held& held() const { return isActive() ? m_applied : m_pending; }

    template <class Entry>
    void letGo(Entry entry)
    {
        entry.key()->unsubscribe(this);
        if (isActive())
            onUnapplyAdornment(entry.key(), entry.mapped());
    }

    Held m_pending;
    Held m_applied;
};

} // namespace Kv

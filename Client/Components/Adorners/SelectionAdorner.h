#pragma once

#include "Client/Components/Adorners/AdornerSteps.h"
#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SelectionAdornerBase.h"

#include <map>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace Kv {

/// Holds selections of type T, and while it is active keeps an adornment, known by a `Handle`, on each of them.
///
/// It owns none of them, and lets go of one that is deleted. Selections that compare equal count as one.
///
/// Being activated or deactivated, adding and removing are steps, which run one at a time (see `AdornerSteps`): what an
/// adornment's own code asks of this adorner meanwhile, itself or through the manager, is done once the step in hand is
/// over. Only a selection's deletion is dealt with at once, as the selection will be gone afterwards.
template <class T, class Handle>
class KV_API SelectionAdorner : public SelectionAdornerBase {
public:
    using OrderedSelections = std::map<T*, Handle, Ks::SelectionComparer>;
    using UniqueSelections = std::unordered_map<T*, Handle>;

    void add(T* selection)
    {
        if (selection)
            carryOut([this, kept = Ks::StrongRef<T>(selection)] { hold(kept.get()); });
    }

    /// An active adorner takes the adornment away while the selection is still held.
    void remove(T* selection)
    {
        if (selection)
            carryOut([this, kept = Ks::StrongRef<T>(selection)] { letGo(kept.get()); });
    }

    bool contains(T* selection) const
    {
        return held().findUnique(selection) != held().unique.end() ||
               held().findOrdered(selection) != held().ordered.end();
    }

    std::size_t size() const { return held().ordered.size() + held().unique.size(); }

    /// Has `manager` drop the adorner if it is active and holds nothing once its steps are over; at once outside them.
    /// A shared adorner goes with its last selection so, which a count taken inside a step cannot tell.
    void leaveWhenEmpty(AdornerMgr& manager)
    {
        m_steps.whenOver(*this, [this, &manager] {
            if (size() != 0)
                return;
            if (isActive())
                manager.remove(this);
            else if (id() && manager.find(id()).get() == this)
                m_leaveOnceDrawn = true; // taken away to be drawn anew: it is still the manager's
        });
    }

    /// The selections that carry an adornment, with its handle: none while the adorner is inactive.
    const OrderedSelections& adornedSelections() const { return m_applied.ordered; }
    const UniqueSelections& adornedUniqueSelections() const { return m_applied.unique; }

protected:
    explicit SelectionAdorner(AdornerMgr* manager) : SelectionAdornerBase(manager) {}

    ~SelectionAdorner() override
    {
        const auto unsubscribe = [this](T* selection, Handle&) { selection->unsubscribe(this); };
        m_pending.forEach(unsubscribe);
        m_applied.forEach(unsubscribe);
    }

    /// A unique selection is known by its address, which spares comparing it with others.
    static bool isUnique(T* selection) { return selection->uniqueSelection() == selection && selection->canSort(); }

    virtual Handle onApplyAdornment(const Ks::StrongRef<T>& selection) = 0;
    virtual void onUnapplyAdornment(const Ks::StrongRef<T>& selection, Handle& handle) = 0;

    void onActivate() override
    {
        m_steps.runActivationChange(*this, [this] {
            draw();
            if (std::exchange(m_leaveOnceDrawn, false) && adornerManager())
                leaveWhenEmpty(*adornerManager());
        });
    }

    void onDeactivate() override
    {
        m_steps.runActivationChange(*this, [this] { takeAway(); });
    }

    /// At once, even inside a step, as the selection will be gone afterwards. It cannot be one that the step works on,
    /// as the step keeps those alive. What the adornment's code asks meanwhile waits, as in any step.
    void onSelectionObjectDeleted(Ks::Selection* selection) override
    {
        if (T* deleted = dynamic_cast<T*>(selection); deleted && contains(deleted))
            m_steps.runAtOnce(*this, [this, deleted] { letGo(deleted); });
    }

    /// Runs a step of the adorner now, or once the step in hand is over.
    void carryOut(AdornerSteps::Step step) { m_steps.run(*this, std::move(step)); }

    /// Takes the adornments away and draws them anew right after the step in hand, before what was asked for during it.
    void reactivateNext()
    {
        m_steps.runAsPartOfStep([this] { reactivate(); });
    }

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
                return std::ranges::find_if(ordered,
                                            [&](const auto& entry) { return entry.first->compare(selection) == 0; });
            return ordered.find(selection);
        }

        /// In the container that the selection's kind asks for.
        void place(T* selection, Handle handle)
        {
            if (isUnique(selection))
                unique.emplace(selection, std::move(handle));
            else
                ordered.emplace(selection, std::move(handle));
        }

        /// That of the selection held at this address; null when there is none.
        Handle* handleOf(T* kept)
        {
            if (const auto found = unique.find(kept); found != unique.end())
                return &found->second;
            const auto found = orderedAt(kept);
            return found != ordered.end() ? &found->second : nullptr;
        }

        void erase(T* kept)
        {
            if (unique.erase(kept) == 0) {
                if (const auto found = orderedAt(kept); found != ordered.end())
                    ordered.erase(found);
            }
        }

        template <class Visit>
        void forEach(const Visit& visit)
        {
            for (auto& [selection, handle] : ordered)
                visit(selection, handle);
            for (auto& [selection, handle] : unique)
                visit(selection, handle);
        }

    private:
        /// The entry of a held selection. A group is looked for by its address, since its place says nothing.
        auto orderedAt(T* kept)
        {
            if (Kv::isA<Ks::GroupSelection>(kept))
                return std::ranges::find_if(ordered, [kept](const auto& entry) { return entry.first == kept; });
            return ordered.find(kept);
        }
    };

    // The steps. While one runs, the containers change only by its own doing and by the deletion of a selection that
    // it does not work on; so an adornment's code cannot take away an entry that the step is about to fill or walk.

    void hold(T* selection)
    {
        if (contains(selection))
            return;
        if (!m_drawn) {
            m_pending.place(selection, Handle());
        } else if (isUnique(selection)) {
            // A unique selection is held before it is drawn, an ordered one once it is drawn.
            const auto entry = m_applied.unique.emplace(selection, Handle()).first;
            entry->second = onApplyAdornment(selection);
        } else {
            Handle handle = onApplyAdornment(selection);
            m_applied.ordered.emplace(selection, std::move(handle));
        }
        selection->subscribe(this);
    }

    void letGo(T* selection)
    {
        // Its last other holder may let go of it meanwhile; it must not die while it is still observed.
        const Ks::StrongRef<T> kept = keptAs(selection);
        if (!kept)
            return;
        if (m_drawn)
            onUnapplyAdornment(kept, *m_applied.handleOf(kept.get()));
        kept->unsubscribe(this);
        held().erase(kept.get());
    }

    /// Each selection is held as drawn as soon as its adornment is applied: ordered ones first, then unique ones.
    void draw()
    {
        if (std::exchange(m_drawn, true))
            return;
        const std::vector<Ks::StrongRef<T>> walked = keptAlive(m_pending);
        for (T* selection : m_pending.ordered | std::views::keys) {
            Handle handle = onApplyAdornment(selection);
            m_applied.ordered.insert_or_assign(selection, std::move(handle));
        }
        m_pending.ordered.clear();
        for (T* selection : m_pending.unique | std::views::keys) {
            Handle handle = onApplyAdornment(selection);
            m_applied.unique.insert_or_assign(selection, std::move(handle));
        }
        m_pending.unique.clear();
    }

    /// Each selection is held as pending as soon as its adornment is taken away.
    void takeAway()
    {
        if (!std::exchange(m_drawn, false))
            return;
        const std::vector<Ks::StrongRef<T>> walked = keptAlive(m_applied);
        for (auto& [selection, handle] : m_applied.ordered) {
            onUnapplyAdornment(selection, handle);
            m_pending.ordered.emplace(selection, Handle());
        }
        m_applied.ordered.clear();
        for (auto& [selection, handle] : m_applied.unique) {
            onUnapplyAdornment(selection, handle);
            m_pending.unique.emplace(selection, Handle());
        }
        m_applied.unique.clear();
    }

    /// Code that an adornment runs may let go of a selection that is still to be walked over. Kept for the walk, it
    /// goes only afterwards, and is then let go of as any deleted selection is.
    static std::vector<Ks::StrongRef<T>> keptAlive(Held& walked)
    {
        std::vector<Ks::StrongRef<T>> kept;
        kept.reserve(walked.ordered.size() + walked.unique.size());
        walked.forEach([&kept](T* selection, Handle&) { kept.emplace_back(selection); });
        return kept;
    }

    /// The held selection that stands for `selection`, or null.
    T* keptAs(T* selection) const
    {
        if (const auto unique = held().findUnique(selection); unique != held().unique.end())
            return unique->first;
        const auto ordered = held().findOrdered(selection);
        return ordered != held().ordered.end() ? ordered->first : nullptr;
    }

    /// Between steps the adorner is drawn exactly while it is active.
    Held& held() { return m_drawn ? m_applied : m_pending; }
    const Held& held() const { return m_drawn ? m_applied : m_pending; }

    Held m_pending;
    Held m_applied;
    bool m_drawn = false;
    bool m_leaveOnceDrawn = false;
    AdornerSteps m_steps;
};

} // namespace Kv

#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/Manipulators/Creation.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Platform/Framework/ScNotifier.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Kv {

/// The functions with which other modules attach companions to every new object of the class `Owner`.
template <class Owner>
class KV_API CompanionRegistry {
public:
    /// May answer null for an object that it has no companion for.
    using Creator = std::function<Ks::StrongRefCreator<ScCompanionBase>(Owner*)>;

    /// `supplier` is any address of the caller's own. A creator is code of its module, so a module must remove its
    /// creators before it is unloaded: CompanionRegistration sees to that.
    void addCreator(const void* supplier, Creator creator) { m_entries.push_back({supplier, std::move(creator)}); }

    void removeCreators(const void* supplier)
    {
        std::erase_if(m_entries, [supplier](const Entry& entry) { return entry.supplier == supplier; });
    }

    /// In order of addition.
    std::vector<Creator> getCreators() const
    {
        std::vector<Creator> creators;
        std::ranges::transform(m_entries, std::back_inserter(creators), &Entry::creator);
        return creators;
    }

    /// For the owner's constructors: the companions are attached once the whole object stands. `life` is the object's
    /// own lifeline, which tells, while the creators run, whether the object is still there: a creator may destroy it,
    /// an input by destroying its set or ending its command.
    void deferCompanionsOf(Owner* object, Lifeline::Watch life) const
    {
        object->deferUntilCreated([this, object, life = std::move(life)] { createCompanions(object, life); });
    }

    CompanionRegistry(const CompanionRegistry&) = default;
    CompanionRegistry& operator=(const CompanionRegistry&) = default;

    /// Leaves `other` empty.
    CompanionRegistry(CompanionRegistry&& other) noexcept : m_entries(std::exchange(other.m_entries, {})) {}

    /// Leaves `other` empty, unless it is this registry, which then keeps its creators.
    CompanionRegistry& operator=(CompanionRegistry&& other) noexcept
    {
        if (this != &other)
            m_entries = std::exchange(other.m_entries, {});
        return *this;
    }

    ~CompanionRegistry() = default;

protected:
    CompanionRegistry() = default;

private:
    struct Entry {
        const void* supplier;
        Creator creator;
    };

    /// An object whose base classes brought as many companions as this registry could give gets no further ones. One
    /// that a creator destroyed is left at once: the creators after it are not called, nor is anything else of the
    /// object, the platform's post-creation hook included, which `DestroyedWhileCreated` leaves. `life` is a copy of
    /// its own, as the action that holds it may go with the object.
    void createCompanions(Owner* object, Lifeline::Watch life) const
    {
        if (life.expired())
            throw DestroyedWhileCreated(); // by the action of a base class, under a hook that carried on
        const std::vector<Creator> creators = getCreators();
        object->expectedCompanionCount(std::max(object->expectedCompanionCount(), creators.size()));
        if (object->companions().size() >= object->expectedCompanionCount())
            return;

        for (const Creator& create : creators) {
            Ks::StrongRefCreator<ScCompanionBase> companion = create(object);
            if (life.expired())
                throw DestroyedWhileCreated(); // and the companion just made goes, as nothing holds it
            if (!companion)
                continue;
            // The list keeps a reference of its own, so the one that came with the new companion is released.
            object->attachCompanion(companion);
            companion.extraDecRef();
        }
    }

    std::vector<Entry> m_entries;
};

/// Keeps a creator in a registry for as long as it lives.
template <class Registry>
class CompanionRegistration {
public:
    explicit CompanionRegistration(typename Registry::Creator creator)
    {
        Registry::get()->addCreator(this, std::move(creator));
    }
    CompanionRegistration(const CompanionRegistration&) = delete;
    CompanionRegistration& operator=(const CompanionRegistration&) = delete;
    ~CompanionRegistration() { Registry::get()->removeCreators(this); }
};

} // namespace Kv

/// Declares `CompanionClassFactoryFor<Class>`, whose `get()` answers the process-wide registry for that class.
#define KV_DECLARE_COMPANION_REGISTRY(Class)                                                                           \
    class KV_API CompanionClassFactoryFor##Class final : public ::Kv::CompanionRegistry<Class> {                       \
    public:                                                                                                            \
        static CompanionClassFactoryFor##Class* get();                                                                 \
                                                                                                                       \
    private:                                                                                                           \
        CompanionClassFactoryFor##Class() = default;                                                                   \
        static CompanionClassFactoryFor##Class* _get();                                                                \
                                                                                                                       \
        static std::atomic<CompanionClassFactoryFor##Class*> s_published;                                              \
        static std::mutex s_publishing;                                                                                \
    };

/// Belongs in a source file of the add-in, so that all modules share the one instance. Safe under concurrent first use:
/// the instance is made once and published once, and once it is published nobody waits for the lock.
#define KV_DEFINE_COMPANION_REGISTRY(Class)                                                                            \
    std::atomic<CompanionClassFactoryFor##Class*> CompanionClassFactoryFor##Class::s_published{nullptr};               \
    std::mutex CompanionClassFactoryFor##Class::s_publishing;                                                          \
                                                                                                                       \
    CompanionClassFactoryFor##Class* CompanionClassFactoryFor##Class::_get()                                           \
    {                                                                                                                  \
        static CompanionClassFactoryFor##Class instance;                                                               \
        return &instance;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    CompanionClassFactoryFor##Class* CompanionClassFactoryFor##Class::get()                                            \
    {                                                                                                                  \
        if (CompanionClassFactoryFor##Class* published = s_published.load(std::memory_order_acquire))                  \
            return published;                                                                                          \
        const std::lock_guard lock(s_publishing);                                                                      \
        if (!s_published.load(std::memory_order_relaxed))                                                              \
            s_published.exchange(_get(), std::memory_order_acq_rel);                                                   \
        return s_published.load(std::memory_order_relaxed);                                                            \
    }

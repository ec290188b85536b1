#pragma once

#include "Platform/Core/Interface.h"
#include "Platform/Core/Lifetime.h"

#include <vector>

namespace Ks {

/// Something that happened. Events are built on the stack and delivered before the sender goes on, so a listener can
/// also write an answer into one.
class KS_API Event : public Identifiable {
    KS_DECLARE_INTERFACE
};

/// The listening end of a subscription. Its subscriptions end when it dies, and a copy starts without any.
class KS_API EventSite {
public:
    virtual ~EventSite() = default;

private:
    template <class>
    friend class EventSource;

    Lifetime m_lifetime;
};

/// Keeps the sites that listen to one subject, or to all of them.
template <class Site>
class EventSource {
public:
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

protected:
    EventSource() = default;
    ~EventSource() = default;

    /// A null subject stands for every subject. Subscribing twice counts once.
    void add(Site* site, const void* subject)
    {
        std::erase_if(m_subscriptions, [](const Subscription& s) { return s.siteLife.expired(); });
        if (site && !has(site, subject))
            m_subscriptions.push_back({site, subject, static_cast<EventSite*>(site)->m_lifetime.watch()});
    }

    void remove(const Site* site, const void* subject)
    {
        std::erase_if(m_subscriptions, [&](const Subscription& s) { return s.site == site && s.subject == subject; });
    }

    void removeSubject(const void* subject)
    {
        std::erase_if(m_subscriptions, [&](const Subscription& s) { return s.subject == subject; });
    }

    /// Calls the listeners of `subject` in order of subscription. One that comes meanwhile waits for the next event;
    /// one that leaves or dies meanwhile is passed over.
    template <class Call>
    void deliver(const void* subject, const Call& call) const
    {
        std::vector<Subscription> listeners;
        std::ranges::copy_if(m_subscriptions, std::back_inserter(listeners),
                             [&](const Subscription& s) { return !s.subject || s.subject == subject; });
        for (const Subscription& listener : listeners) {
            if (!listener.siteLife.expired() && has(listener.site, listener.subject))
                call(*listener.site);
        }
    }

private:
    struct Subscription {
        Site* site;
        const void* subject;
        Lifetime::Watch siteLife;
    };

    bool has(const Site* site, const void* subject) const
    {
        return std::ranges::any_of(m_subscriptions,
                                   [&](const Subscription& s) { return s.site == site && s.subject == subject; });
    }

    std::vector<Subscription> m_subscriptions;
};

} // namespace Ks

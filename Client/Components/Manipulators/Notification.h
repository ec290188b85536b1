#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/Manipulators/Lifeline.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kv {

/// Chosen by the subscriber, usually its own address. Null is never a valid key.
using SubscriptionKey = const void*;

/// What a subscriber needs in order to leave a notification, whatever its value type.
class KV_API NotificationBase {
public:
    virtual ~NotificationBase() = default;

    /// Does nothing for a key without a subscriber.
    virtual void removeSubscriber(SubscriptionKey key) = 0;
};

/// Calls each of `subscribers`, a map from keys to subscribers that are each held by a pointer of their own, with
/// `value`: so the walk can tell a subscriber that was removed, or replaced under its key, from one that is still
/// there, and a subscriber may change the map while the walk goes on. With an `owner`, the walk stops once a subscriber
/// has ended the owner, and the later ones are told nothing of it.
template <class Subscribers, class Value>
void callEachSubscriber(const Subscribers& subscribers, Value& value, const Lifeline::Watch* owner = nullptr)
{
    const std::vector<std::pair<SubscriptionKey, typename Subscribers::mapped_type>> waiting(subscribers.begin(),
                                                                                             subscribers.end());
    for (const auto& [key, subscriber] : waiting) {
        if (owner && owner->expired())
            return;
        const auto current = subscribers.find(key);
        if (current != subscribers.end() && current->second == subscriber)
            (*subscriber)(value);
    }
}

/// Tells other modules of a new value, without an event of the command framework. Subscribers are called in no
/// particular order, and may subscribe and unsubscribe while they are: one added meanwhile waits for the next value,
/// and one removed meanwhile is not called.
template <class T>
class KV_API Notification final : public NotificationBase {
public:
    using Subscriber = std::function<void(T)>;

    /// Takes the place of the subscriber that had the key. Null is never a valid key.
    void addSubscriber(SubscriptionKey key, Subscriber subscriber)
    {
        if (key)
            m_subscribers[key] = std::make_shared<Subscriber>(std::move(subscriber));
    }

    void removeSubscriber(SubscriptionKey key) override { m_subscribers.erase(key); }

    void notify(const T& value) const { callEachSubscriber(m_subscribers, value); }

    /// The same, while the owner lives: a subscriber may end it, and the later ones are then told nothing of it.
    void notify(const T& value, const Lifeline::Watch& owner) const
    {
        callEachSubscriber(m_subscribers, value, &owner);
    }

private:
    std::unordered_map<SubscriptionKey, std::shared_ptr<Subscriber>> m_subscribers;
};

/// How an owner notifies: through a pointer of its own, since a subscriber may make the owner drop the notification.
template <class T>
void notifyThrough(std::shared_ptr<Notification<T>> notification, const std::type_identity_t<T>& value)
{
    if (notification)
        notification->notify(value);
}

/// The same, for an owner that a subscriber may end.
template <class T>
void notifyThrough(std::shared_ptr<Notification<T>> notification, const std::type_identity_t<T>& value,
                   const Lifeline::Watch& owner)
{
    if (notification)
        notification->notify(value, owner);
}

} // namespace Kv

#pragma once

#include "Client/Components/Export.h"
#include "Platform/Core/SubscriberMap.h"

#include <memory>
#include <type_traits>

namespace Kv {

/// What a subscriber needs in order to leave a notification, whatever its value type.
class KV_API NotificationBase {
public:
    virtual ~NotificationBase() = default;

    /// Does nothing for a key without a subscriber.
    virtual void removeSubscriber(Ks::SubscriptionKey key) = 0;
};

/// Tells other modules of a new value, without an event of the command framework. Subscribers are called in no
/// particular order, and may subscribe and unsubscribe while they are.
template <class T>
class KV_API Notification final : public NotificationBase {
public:
    /// Takes the place of the subscriber that had the key. Null is never a valid key.
    void addSubscriber(Ks::SubscriptionKey key, std::function<void(T)> subscriber)
    {
        m_subscribers.add(key, std::move(subscriber));
    }

    void removeSubscriber(Ks::SubscriptionKey key) override { m_subscribers.remove(key); }

    void notify(const T& value) const { m_subscribers.call(value); }

private:
    Ks::SubscriberMap<T> m_subscribers;
};

/// How an owner notifies: through a pointer of its own, since a subscriber may make the owner drop the notification.
template <class T>
void notifyThrough(std::shared_ptr<Notification<T>> notification, const std::type_identity_t<T>& value)
{
    if (notification)
        notification->notify(value);
}

} // namespace Kv

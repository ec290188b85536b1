#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Ks {

/// Chosen by the subscriber, usually its own address. Null is never a valid key.
using SubscriptionKey = const void*;

/// Functions that want to be called with a T, each under a key of its own and in no particular order.
template <class T>
class SubscriberMap {
public:
    using Subscriber = std::function<void(T)>;

    /// Takes the place of the subscriber that had the key.
    void add(SubscriptionKey key, Subscriber subscriber)
    {
        if (key)
            m_subscribers[key] = std::make_shared<Subscriber>(std::move(subscriber));
    }

    void remove(SubscriptionKey key) { m_subscribers.erase(key); }

    /// A subscriber added meanwhile waits for the next call; one removed meanwhile is not called.
    void call(T value) const
    {
        const std::vector<Entry> waiting(m_subscribers.begin(), m_subscribers.end());
        for (const auto& [key, subscriber] : waiting) {
            const auto current = m_subscribers.find(key);
            if (current != m_subscribers.end() && current->second == subscriber)
                (*subscriber)(value);
        }
    }

    /// Each subscriber under its key, held by a pointer that tells it from one put under the same key later.
    const std::unordered_map<SubscriptionKey, std::shared_ptr<Subscriber>>& subscribers() const
    {
        return m_subscribers;
    }

private:
    using Entry = std::pair<SubscriptionKey, std::shared_ptr<Subscriber>>;

    std::unordered_map<SubscriptionKey, std::shared_ptr<Subscriber>> m_subscribers;
};

} // namespace Ks

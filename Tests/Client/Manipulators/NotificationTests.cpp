#include "Client/Components/Manipulators/Notification.h"

#include <gmock/gmock.h>

namespace Kv {
namespace {

using testing::ElementsAre;

TEST(Notification, AKeyHoldsOneSubscriber)
{
    Notification<int> notification;
    std::vector<int> heard;
    notification.addSubscriber(&heard, [&](int value) { heard.push_back(-value); });
    notification.addSubscriber(&heard, [&](int value) { heard.push_back(value); });
    notification.addSubscriber(nullptr, [&](int) { heard.push_back(0); });

    notification.removeSubscriber(nullptr);
    notification.removeSubscriber(&notification);
    notification.notify(3);
    static_cast<NotificationBase&>(notification).removeSubscriber(&heard);
    notification.notify(4);

    EXPECT_THAT(heard, ElementsAre(3));
}

TEST(Notification, SubscribersMayChangeItAndItsOwnerMayDropItMeanwhile)
{
    auto owned = std::make_shared<Notification<int>>();
    const auto notification = std::weak_ptr(owned);
    const std::array<char, 64> keys{};
    int calls = 0;

    // Whichever comes first replaces everybody, itself included, and adds enough newcomers to force a rehash.
    const auto subscriber = [&](int) {
        ++calls;
        owned.reset();
        for (const char& key : keys) {
            notification.lock()->removeSubscriber(&key);
            notification.lock()->addSubscriber(&key, [&](int) { ++calls; });
        }
    };
    owned->addSubscriber(&keys[0], subscriber);
    owned->addSubscriber(&keys[1], subscriber);
    notifyThrough(owned, 1);

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(notification.expired());
}

} // namespace
} // namespace Kv

/*
 * Checks how a Notification treats its subscribers' keys, and that notifying survives subscribers
 * who change or destroy what is notifying them. The first two tests work on a bare Notification.
 * The last one starts the extrude sample, subscribes twice to one of the notifications of its
 * input or handle, and lets the first subscriber that is told end the command, after which the
 * second must hear nothing.
 */
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/Notification.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

namespace Kv {
namespace {

using testing::ElementsAre;

TEST(Notification, AKeyHoldsOneSubscriber)
{
    Notification<int> notification;
    std::vector<int> heard;
    // The address of `heard` is the key, and the vector also collects what arrives. The second
    // subscriber under this key takes the place of the first, so notify(3) records 3 and not -3.
    notification.addSubscriber(&heard, [&](int value) { heard.push_back(-value); });
    notification.addSubscriber(&heard, [&](int value) { heard.push_back(value); });
    notification.addSubscriber(nullptr, [&](int) { heard.push_back(0); });

    notification.removeSubscriber(nullptr);
    // Removing a key that was never added changes nothing.
    notification.removeSubscriber(&notification);
    notification.notify(3);
    // Whoever knows only the base class can remove a subscriber as well. The 4 sent next therefore
    // finds nobody.
    static_cast<NotificationBase&>(notification).removeSubscriber(&heard);
    notification.notify(4);

    EXPECT_THAT(heard, ElementsAre(3));
}

TEST(Notification, SubscribersMayChangeItAndItsOwnerMayDropItMeanwhile)
{
    auto owned = std::make_shared<Notification<int>>();
    // A weak pointer, so that the subscribers do not keep the notification alive and its end can
    // be checked below.
    const auto notification = std::weak_ptr(owned);
    const std::array<char, 64> keys{};
    int calls = 0;

    // Whichever comes first replaces everybody, itself included, and adds enough newcomers to force a rehash.
    const auto subscriber = [&](int) {
        ++calls;
        // Drops the test's only owning pointer. The lock() calls that follow still succeed because
        // notifyThrough holds the notification for as long as it runs.
        owned.reset();
        for (const char& key : keys) {
            notification.lock()->removeSubscriber(&key);
            notification.lock()->addSubscriber(&key, [&](int) { ++calls; });
        }
    };
    owned->addSubscriber(&keys[0], subscriber);
    owned->addSubscriber(&keys[1], subscriber);
    // Two subscribers are present at the start, and the one called first removes both. Neither the
    // other nor the 64 newcomers may be called in this round, so the count stays at 1.
    notifyThrough(owned, 1);

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(notification.expired());
}

using OwnerOfANotification = Test::SessionTest;

/// Their addresses are the keys.
const std::array<char, 2> kTwoSubscribers{};

// Each walk pairs a way to subscribe with the call that triggers it. The call is then still
// running inside an input or handle that the subscriber has caused to be destroyed.
TEST_F(OwnerOfANotification, IsToldOfNoMoreOnceASubscriberHasEndedTheCommand)
{
    using Distance = ExtrudeDistanceCommandInput;
    using Handle = ExtrudeDistancemanipulator;
    const struct {
        const char* story;
        std::function<void(Distance&, Handle&, const std::function<void()>& hear)> subscribe;
        std::function<void(Distance&, Handle&)> notify;
    } walks[] = {
        {"a placement query",
         [](Distance&, Handle& handle, const auto& hear) {
             // The loop variable must be a reference: its address is the key, and a copy would not
             // give the two array elements' own addresses.
             for (const char& key : kTwoSubscribers)
                 handle.placementQuerySubscribers()->add(&key, [=](ManipulatorPlacementQueryEvent&) { hear(); });
         },
         [](Distance& distance, Handle&) { distance.requeryManipulatorPlacementData(); }},
        {"a change",
         [](Distance& distance, Handle&, const auto& hear) {
             for (const char& key : kTwoSubscribers)
                 distance.changeNotification()->addSubscriber(&key, [=](bool) { hear(); });
         },
         [](Distance& distance, Handle&) { distance.value(4.0, /*silent=*/false); }},
        {"an extent type",
         [](Distance& distance, Handle&, const auto& hear) {
             for (const char& key : kTwoSubscribers)
                 distance.changeNotification()->addSubscriber(&key, [=](bool) { hear(); });
         },
         [](Distance& distance, Handle&) { distance.extrudeExtentsType(ExtrudeExtentType::Distance); }},
        {"a position",
         [](Distance&, Handle& handle, const auto& hear) {
             for (const char& key : kTwoSubscribers)
                 handle.positionNotification()->addSubscriber(&key, [=](double) { hear(); });
         },
         [](Distance&, Handle& handle) { handle.updateManipulatorPosition(5.0); }},
        {"a selection",
         [](Distance&, Handle& handle, const auto& hear) {
             for (const char& key : kTwoSubscribers)
                 handle.selectionNotification()->addSubscriber(&key,
                                                               [=](const Ks::StrongRef<Ks::Selection>&) { hear(); });
         },
         [](Distance&, Handle& handle) { handle.inferedSelection(nullptr); }},
    };
    for (const auto& [story, subscribe, notify] : walks) {
        SCOPED_TRACE(story);
        replay("Sample.Start Extrude");
        auto& distance = input<Distance>(L"Distance");
        Handle* handle = findManipulator<Handle>(distance);
        // The handle is dereferenced right below, so a missing one has to stop the test.
        ASSERT_NE(handle, nullptr);
        int told = 0;
        // Whichever subscriber comes first ends the command, and the input and its handle with it.
        subscribe(distance, *handle, [&] {
            // Both subscribers share this counter, so it does not matter which is told first. A
            // second call would raise it to 2 without ending a command twice.
            if (++told == 1)
                endCommand();
        });
        // On return the input and the handle are gone, and the checks below touch neither.
        notify(distance, *handle);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
    }
}

} // namespace
} // namespace Kv

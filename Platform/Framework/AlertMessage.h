#pragma once

#include "Platform/Core/Status.h"
#include "Platform/Core/SubscriberMap.h"

#include <vector>

namespace Kv {

class AssetSession;

/// Which users want to see an alert.
enum class EAlertSensitivity { Everyone = 0 };

/// The alerts of one asset session. Each is shown when it is pushed, and stands until it is cleared.
class KS_API AlertMessage {
public:
    /// Alerts pushed while they are not enabled are dropped. They start out enabled.
    static void enabled(AssetSession* session, bool isEnabled);
    static void pushAlert(AssetSession* session, const Ks::Status& status, EAlertSensitivity sensitivity);
    static void clearAllAlerts(AssetSession* session);

    /// Those who show alerts to the user.
    Ks::SubscriberMap<const Ks::Status&>& presenters() { return m_presenters; }

    const std::vector<Ks::Status>& standing() const { return m_standing; }

private:
    Ks::SubscriberMap<const Ks::Status&> m_presenters;
    std::vector<Ks::Status> m_standing;
    bool m_enabled = true;
};

} // namespace Kv

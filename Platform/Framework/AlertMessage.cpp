#include "Platform/Framework/AlertMessage.h"

#include "Platform/Framework/AssetSession.h"

namespace Kv {

void AlertMessage::enabled(AssetSession* session, bool isEnabled)
{
    if (session)
        session->alerts().m_enabled = isEnabled;
}

void AlertMessage::pushAlert(AssetSession* session, const Ks::Status& status, EAlertSensitivity)
{
    if (!session || !session->alerts().m_enabled)
        return;
    session->alerts().m_standing.push_back(status);
    session->alerts().m_presenters.call(status);
}

void AlertMessage::clearAllAlerts(AssetSession* session)
{
    if (session)
        session->alerts().m_standing.clear();
}

} // namespace Kv

#include "Platform/Framework/AdornerMgr.h"

#include "Platform/Framework/SessionMgr.h"

namespace Kv {

AdornerMgr* AdornerMgr::getSessionAdornerManager()
{
    AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->adornerManager() : nullptr;
}

Ks::StrongRef<Adorner> AdornerMgr::find(const Ks::UniqueString* id) const
{
    const auto found = std::ranges::find_if(m_adorners, [id](const auto& adorner) { return adorner->id() == id; });
    return id && found != m_adorners.end() ? *found : nullptr;
}

void AdornerMgr::add(const Ks::StrongRef<Adorner>& adorner)
{
    if (!adorner || adorner->isActive())
        return;
    m_adorners.push_back(adorner);
    adorner->m_manager = this;
    adorner->activate();
}

void AdornerMgr::remove(Ks::StrongRef<Adorner> adorner)
{
    if (std::erase(m_adorners, adorner) > 0)
        adorner->deactivate();
}

void AdornerMgr::removeAll()
{
    while (!m_adorners.empty())
        remove(m_adorners.back());
}

} // namespace Kv

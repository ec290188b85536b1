#include "Client/Components/Manipulators/SessionAdorners.h"

#include "Platform/Framework/AdornerMgr.h"

namespace Kv::Components {

SessionAdorners::~SessionAdorners()
{
    removeSessionAdorners(*this);
}

void SessionAdorners::add(const Ks::StrongRef<Adorner>& preview)
{
    if (AdornerMgr* manager = AdornerMgr::getSessionAdornerManager()) {
        manager->add(preview);
        m_previews.push_back(preview);
    }
}

void removeSessionAdorners(SessionAdorners& previews)
{
    // Each leaves the manager that holds it, as another document may be active by now.
    for (const auto& preview : std::exchange(previews.m_previews, {})) {
        if (preview->isActive())
            preview->adornerManager()->remove(preview);
    }
}

} // namespace Kv::Components

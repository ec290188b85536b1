#include "Platform/Framework/Adorner.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Adorner, Ks::RefCounted)

void Adorner::reactivate()
{
    if (!m_active)
        return;
    deactivate();
    activate();
}

void Adorner::activate()
{
    if (!std::exchange(m_active, true))
        onActivate();
}

void Adorner::deactivate()
{
    if (std::exchange(m_active, false))
        onDeactivate();
}

} // namespace Kv

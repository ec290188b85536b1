#include "Platform/Framework/SelectionSession.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::SelectionSession, Ks::Object)
KS_DEFINE_INTERFACE(Kv::AdornedSelectionSession, SelectionSession)

void SelectionSession::state(int bits)
{
    if (std::exchange(m_state, bits) != bits)
        onSessionStateChanged();
}

AdornedSelectionSessionFactoryBase::AdornedSelectionSessionFactoryBase(bool registerWhileAlive)
{
    auto& factories = Ks::liveInstances<AdornedSelectionSessionFactoryBase>();
    if (registerWhileAlive) {
        factories.push_back(this);
        Ks::journalRegistration("session factory", this, /*name=*/"", /*added=*/true);
    }
}

AdornedSelectionSessionFactoryBase::~AdornedSelectionSessionFactoryBase()
{
    if (std::erase(Ks::liveInstances<AdornedSelectionSessionFactoryBase>(), this) > 0)
        Ks::journalRegistration("session factory", this, /*name=*/"", /*added=*/false);
}

const std::vector<AdornedSelectionSessionFactoryBase*>& AdornedSelectionSessionFactoryBase::all()
{
    return Ks::liveInstances<AdornedSelectionSessionFactoryBase>();
}

} // namespace Kv

/*
 * Keeps the list of published classes: a register enters it when constructed, leaves it when
 * destroyed, and journals both.
 */
#include "Platform/Core/Interface.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"

namespace Ks {

InterfaceRegister::InterfaceRegister(std::string className, Query query)
    : m_className(std::move(className)), m_query(query)
{
    liveInstances<const InterfaceRegister>().push_back(this);
    journalRegistration("interface", this, m_className, /*added=*/true);
}

InterfaceRegister::~InterfaceRegister()
{
    // The list holds bare pointers, so an entry must not outlive its register, which may be a
    // static of a library being closed.
    std::erase(liveInstances<const InterfaceRegister>(), this);
    journalRegistration("interface", this, m_className, /*added=*/false);
}

const std::vector<const InterfaceRegister*>& InterfaceRegister::all()
{
    return liveInstances<const InterfaceRegister>();
}

} // namespace Ks

/*
 * Maintains the entity tree. adopt() links parent and child, deleteEntity() unlinks an entity, and
 * markDeleted() ends the lifetime of a whole subtree.
 */
#include "Platform/Data/Entity.h"

#include "Platform/Core/Strings.h"

#include <stdexcept>

namespace Ks {
namespace {

std::uint64_t nextSerialNumber()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

KS_DEFINE_INTERFACE(Ks::Entity, RefCounted)

Entity::Entity(std::wstring name) : m_name(std::move(name)), m_serialNumber(nextSerialNumber()) {}

Entity::~Entity()
{
    markDeleted();
    // A child that someone else still holds would otherwise keep a dangling parent pointer.
    for (const StrongRef<Entity>& child : m_children)
        child->m_parent = nullptr;
}

Entity* Entity::findChild(const std::wstring& name) const
{
    const auto found = m_childrenByName.find(name);
    return found != m_childrenByName.end() ? found->second : nullptr;
}

void Entity::adopt(const StrongRef<Entity>& child)
{
    // The name is entered last, so a child refused for another reason leaves the map untouched.
    if (child->m_parent || child->name().empty() || !m_childrenByName.emplace(child->name(), child.get()).second)
        throw std::invalid_argument("Cannot add '" + ToHString(child->name()) + "' to '" + ToHString(m_name) + "'.");
    child->m_parent = this;
    m_children.push_back(child);
}

void Entity::deleteEntity()
{
    // The parent's list may hold the last other reference, and erasing it would destroy this
    // entity in mid-call.
    const StrongRef<Entity> keepAlive = this;
    markDeleted();
    if (Entity* parent = std::exchange(m_parent, nullptr)) {
        parent->m_childrenByName.erase(m_name);
        std::erase(parent->m_children, keepAlive);
    }
}

void Entity::markDeleted()
{
    if (!isAlive())
        return;
    // Reset first, so the entity already counts as dead when onDeleted() runs, after its
    // children's.
    m_lifetime.reset();
    for (const StrongRef<Entity>& child : m_children)
        child->markDeleted();
    onDeleted();
}

} // namespace Ks

#pragma once

#include "Platform/Kernel/Entity.h"

namespace Ks::GMKInterface {

/// A pointer to an entity that does not keep it alive and turns null when it dies.
class SafeEntityPtr {
public:
    SafeEntityPtr() = default;
    SafeEntityPtr(ENTITY* entity) : m_entity(entity)
    {
        if (entity)
            m_owner = entity->owner().weak_from_this();
    }

    ENTITY* get() const { return m_owner.expired() ? nullptr : m_entity; }

    /// Null also when the entity is of another kind than T.
    template <class T>
    T* as() const
    {
        return entityCast<T>(get());
    }

    /// Null also when the entity is no body.
    BODY* ptrAsBody() const { return as<BODY>(); }

    explicit operator bool() const { return get() != nullptr; }

    /// All dead pointers are equal to the null one.
    bool operator==(const SafeEntityPtr& other) const { return get() == other.get(); }

private:
    ENTITY* m_entity = nullptr;
    std::weak_ptr<const BODY> m_owner;
};

} // namespace Ks::GMKInterface

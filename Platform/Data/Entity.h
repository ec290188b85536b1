#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Core/RefCounted.h"
#include "Platform/Geometry/ZaGeMatrix3d.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ks {

/// The kind of thing that a path ends in, as the scene and the selection system know it.
using ClientType = std::uint64_t;

/// Tells apart the sub-entities of one kind that an entity holds, such as the edges of a body.
using Qualifier = std::uint64_t;

/// A part of an entity that is no entity itself.
struct SubEntity {
    ClientType clientType = 0;
    Qualifier qualifier = 0;

    auto operator<=>(const SubEntity&) const = default;
};

/// A named object of a document. Entities own their children.
class KS_API Entity : public RefCounted {
    KS_DECLARE_INTERFACE

public:
    const std::wstring& name() const { return m_name; }
    Entity* parent() const { return m_parent; }

    /// Rises with the order of creation and is never used twice.
    std::uint64_t serialNumber() const { return m_serialNumber; }

    /// In order of addition.
    const std::vector<StrongRef<Entity>>& children() const { return m_children; }

    /// The entity that a path reaches from here under `name`, or null.
    virtual Entity* findChild(const std::wstring& name) const;

    /// Throws std::invalid_argument when the child has a parent already, or its name is empty or taken.
    template <class T>
    T* addChild(const StrongRef<T>& child)
    {
        adopt(child);
        return child.get();
    }

    /// Takes the entity and all below it out of the document. Passive references lose it at once, whoever still holds
    /// it.
    void deleteEntity();
    bool isAlive() const { return m_lifetime.has_value(); }

    /// The client type of a path that ends in the entity as a whole.
    virtual ClientType clientType() const { return 0; }

    /// Where an occurrence puts whatever a path reaches through it. Null for an entity that is no occurrence.
    virtual const ZaGeMatrix3d* occurrenceTransform() const { return nullptr; }

    /// The name of a sub-entity in the text of a path, such as "Edge12"; empty when the entity has no such part.
    virtual std::wstring subEntityName(const SubEntity&) const { return {}; }
    virtual std::optional<SubEntity> findSubEntity(const std::wstring& /*name*/) const { return std::nullopt; }

protected:
    explicit Entity(std::wstring name);
    ~Entity() override;

    /// The entity has just left its document, alone or with an ancestor.
    virtual void onDeleted() {}

private:
    friend class PassiveRef;

    void adopt(const StrongRef<Entity>& child);
    void markDeleted();

    std::wstring m_name;
    std::uint64_t m_serialNumber;
    Entity* m_parent = nullptr;
    std::vector<StrongRef<Entity>> m_children;
    std::unordered_map<std::wstring, Entity*> m_childrenByName;
    std::optional<Lifetime> m_lifetime{std::in_place};
};

/// A reference that does not keep its entity alive. It keeps its identity and its place in the order when that dies.
class PassiveRef {
public:
    explicit PassiveRef(Entity& entity)
        : m_entity(&entity),
          m_serialNumber(entity.serialNumber()),
          m_life(entity.isAlive() ? entity.m_lifetime->watch() : Lifetime::Watch())
    {}

    /// Null once the entity is deleted.
    Entity* getTarget() const { return m_life.expired() ? nullptr : m_entity; }
    std::uint64_t serialNumber() const { return m_serialNumber; }

    bool operator==(const PassiveRef& other) const { return m_serialNumber == other.m_serialNumber; }
    auto operator<=>(const PassiveRef& other) const { return m_serialNumber <=> other.m_serialNumber; }

private:
    Entity* m_entity;
    std::uint64_t m_serialNumber;
    Lifetime::Watch m_life;
};

} // namespace Ks

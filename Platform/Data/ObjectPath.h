#pragma once

#include "Platform/Data/Entity.h"

#include <vector>

namespace Ks {

/// The way from a document's root to an object: the entities passed, occurrences first and the root left out, and which
/// part of the last one is meant. A path keeps no entity alive.
class KS_API ObjectPath {
public:
    ObjectPath() = default;

    /// The way to `entity` through its parents.
    static ObjectPath to(Entity& entity);

    bool empty() const { return m_stack.empty(); }
    const std::vector<PassiveRef>& stack() const { return m_stack; }

    /// The last entity; null when the path is empty or that entity is deleted.
    Entity* leaf() const { return empty() ? nullptr : m_stack.back().getTarget(); }

    /// Whether the path leads somewhere, and every entity on the way still exists.
    bool isValid() const;

    /// After either, the path means its new leaf as a whole.
    void push(Entity& entity);
    void pop();

    ClientType leafClientType() const { return m_leafPart.clientType; }
    void leafClientType(ClientType type) { m_leafPart.clientType = type; }
    Qualifier leafQualifier() const { return m_leafPart.qualifier; }
    void leafQualifier(Qualifier qualifier) { m_leafPart.qualifier = qualifier; }

    /// From the coordinates of the leaf's component to those of the model.
    ZaGeMatrix3d occurrenceTransform() const;

    std::size_t hash() const;
    auto operator<=>(const ObjectPath&) const = default;

private:
    void meanWholeLeaf();

    std::vector<PassiveRef> m_stack;
    SubEntity m_leafPart;
};

} // namespace Ks

#pragma once

#include "Platform/Core/Export.h"

#include <memory>

class BODY;

/// A body or one of its faces, edges or vertices. The queries of `Ks::GMKInterface` tell all about it. An entity
/// never changes and lives exactly as long as its body: hold it in a `SafeEntityPtr` to notice when that ends.
class KS_API ENTITY {
public:
    enum class Kind { Body, Face, Edge, Vertex };

    ENTITY(const ENTITY&) = delete;
    ENTITY& operator=(const ENTITY&) = delete;

    Kind kind() const { return m_kind; }
    BODY& owner() const { return m_owner; }

    /// The place among the body's entities of this kind, counted from 1; 0 for the body itself.
    int number() const { return m_number; }

protected:
    ENTITY(Kind kind, BODY& owner, int number) : m_owner(owner), m_kind(kind), m_number(number) {}
    ~ENTITY() = default;

private:
    BODY& m_owner;
    Kind m_kind;
    int m_number;
};

/// A bounded piece of a surface.
class KS_API FACE : public ENTITY {
public:
    static constexpr Kind kKind = Kind::Face;

protected:
    FACE(BODY& owner, int number) : ENTITY(kKind, owner, number) {}
};

/// A piece of a curve between two vertices.
class KS_API EDGE : public ENTITY {
public:
    static constexpr Kind kKind = Kind::Edge;

protected:
    EDGE(BODY& owner, int number) : ENTITY(kKind, owner, number) {}
};

/// A point at which edges end.
class KS_API VERTEX : public ENTITY {
public:
    static constexpr Kind kKind = Kind::Vertex;

protected:
    VERTEX(BODY& owner, int number) : ENTITY(kKind, owner, number) {}
};

/// A solid, a sheet or a wire, which owns its faces, edges and vertices. It is always held in a `std::shared_ptr`.
class KS_API BODY : public ENTITY, public std::enable_shared_from_this<BODY> {
public:
    static constexpr Kind kKind = Kind::Body;

protected:
    BODY() : ENTITY(kKind, *this, 0) {}
};

namespace Ks::GMKInterface {

/// `entity` as a BODY, FACE, EDGE or VERTEX; null when it is null or of another kind.
template <class T>
T* entityCast(ENTITY* entity)
{
    return entity && entity->kind() == T::kKind ? static_cast<T*>(entity) : nullptr;
}

inline bool isEdge(const ENTITY* entity)
{
    return entity && entity->kind() == EDGE::kKind;
}
inline bool isFace(const ENTITY* entity)
{
    return entity && entity->kind() == FACE::kKind;
}

} // namespace Ks::GMKInterface

#pragma once

#include "Platform/Design/Body.h"

namespace Ks::BREP {

/// The selection of a kernel entity. It keeps nothing alive, and is invalid once the entity has died.
class KS_API EntitySelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    const GMKInterface::SafeEntityPtr& safeEntity() const { return m_entity; }

    /// Null once the body is deleted, and for an entity that is no part of the design, such as a preview's.
    Body* body() const;

    /// For a face or an edge, the selection of its body.
    StrongRef<Selection> parentSelection() const override;

protected:
    EntitySelection(ObjectPath path, ENTITY* entity) : LogicalSelection(std::move(path)), m_entity(entity) {}

    bool onValidate() const override { return m_entity && LogicalSelection::onValidate(); }
    void onShared(const Selection& equivalent) override;

private:
    GMKInterface::SafeEntityPtr m_entity;
};

/// The selection of a whole body.
class KS_API BodySelection : public EntitySelection {
    KS_DECLARE_INTERFACE

public:
    /// The leaf of `path` is whatever shows `body`: a Body or a preview. `shared` is for a registry that this platform
    /// keeps in any case.
    static StrongRefCreator<BodySelection> make(ObjectPath path, BODY* body, bool shared = true);

    bool isBodyType(ClientType type) const { return possiblyInvalidLogicalPath().leafClientType() == type; }

protected:
    using EntitySelection::EntitySelection;

    std::wstring onTypeName() const override { return L"Body"; }
    std::wstring onUserNamePlural() const override { return L"Bodies"; }
};

/// The selection of one face of a body.
class KS_API FaceSelection : public EntitySelection {
    KS_DECLARE_INTERFACE

public:
    /// The selection of `face`, which the path names: a Body as leaf, the client type of faces, and the face's
    /// identifier as qualifier. Null without a face.
    static StrongRefCreator<FaceSelection> make(ObjectPath path, FACE* face);

    /// Null once the face has died.
    FACE* face() const { return safeEntity().as<FACE>(); }

protected:
    using EntitySelection::EntitySelection;

    std::wstring onTypeName() const override { return L"Face"; }
};

/// The selection of one edge of a body.
class KS_API EdgeSelection : public EntitySelection {
    KS_DECLARE_INTERFACE

public:
    /// The selection of `edge`, which the path names: a Body as leaf, the client type of edges, and the edge's
    /// identifier as qualifier. Null without an edge.
    static StrongRefCreator<EdgeSelection> make(ObjectPath path, EDGE* edge);

    /// Null once the edge has died.
    EDGE* edge() const { return safeEntity().as<EDGE>(); }

protected:
    using EntitySelection::EntitySelection;

    std::wstring onTypeName() const override { return L"Edge"; }
};

} // namespace Ks::BREP

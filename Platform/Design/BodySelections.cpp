/*
 * Ties a place in the design, given by an object path, to a kernel entity that may die before the
 * selection does. The Body is found through the path and the geometry through the entity.
 */
#include "Platform/Design/BodySelections.h"

namespace Ks::BREP {

KS_DEFINE_INTERFACE(Ks::BREP::EntitySelection, LogicalSelection)
KS_DEFINE_INTERFACE(Ks::BREP::BodySelection, EntitySelection)
KS_DEFINE_INTERFACE(Ks::BREP::FaceSelection, EntitySelection)
KS_DEFINE_INTERFACE(Ks::BREP::EdgeSelection, EntitySelection)

Body* EntitySelection::body() const
{
    return interfaceCast<Body>(possiblyInvalidLogicalPath().leaf());
}

StrongRef<Selection> EntitySelection::parentSelection() const
{
    // A body has no parent here, and a dead entity cannot be asked for its owner.
    if (!m_entity || m_entity.as<BODY>())
        return nullptr;
    // The leaf already is the body, so only the type and the identifier of the face or edge have
    // to give way.
    ObjectPath path = possiblyInvalidLogicalPath();
    path.leafClientType(kBodyClientType);
    path.leafQualifier(Body::kNoId);
    return BodySelection::make(std::move(path), &m_entity.get()->owner())->existingEquivalentSelection();
}

void EntitySelection::onShared(const Selection& equivalent)
{
    LogicalSelection::onShared(equivalent);

    // A preview keeps its path when it is given another body.
    if (const GMKInterface::SafeEntityPtr& latest = static_cast<const EntitySelection&>(equivalent).m_entity)
        m_entity = latest;
}

StrongRefCreator<BodySelection> BodySelection::make(ObjectPath path, BODY* body, bool /*shared*/)
{
    return new BodySelection(std::move(path), body);
}

StrongRefCreator<FaceSelection> FaceSelection::make(ObjectPath path, FACE* face)
{
    return face ? new FaceSelection(std::move(path), face) : nullptr;
}

// The null check comes first, so a selection made here starts out with an entity.
StrongRefCreator<EdgeSelection> EdgeSelection::make(ObjectPath path, EDGE* edge)
{
    return edge ? new EdgeSelection(std::move(path), edge) : nullptr;
}

} // namespace Ks::BREP

#pragma once

#include "Client/Components/Selections/ChainEntry.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <memory>
#include <optional>

// Where the entities of a chain lie. Everything is in model coordinates.
namespace Kv::Components {

/// The ends of an entity in its own direction. A closed one has the origin for both.
struct EntityEnds {
    ZaGePoint3d start = {};
    ZaGePoint3d end = {};
    bool closed = false;
};

/// Nothing unless the selection is of an edge or of a sketch curve that still exists.
std::optional<EntityEnds> entityEnds(const Ks::Selection& selection);

/// The ends of the curve that the selection's chaining handler gave, in model coordinates; nothing for a curve that
/// lacks an end. The curve itself is left as it was given.
std::optional<EntityEnds> handlerCurveEnds(const Ks::Selection& selection, const std::shared_ptr<ZaGeCurve3d>& curve);

/// The curve of an edge or a sketch curve, running as the entity does. Null for any other selection.
std::shared_ptr<ZaGeCurve3d> entityCurve(const Ks::Selection& selection);

/// The curve that the selection's chaining handler gives, as it gives it: in the coordinates of the selection's
/// component, and perhaps null. Nothing when there is no handler, or it answers that the selection has no curve.
std::optional<std::shared_ptr<ZaGeCurve3d>> handlerCurve(IChainingHandler* handler,
                                                         const Ks::StrongRef<Ks::Selection>& selection);

/// The curve of an entry, running as the chain does. Null when it has none.
std::shared_ptr<ZaGeCurve3d> entryCurve(const ChainEntry& entry);

} // namespace Kv::Components

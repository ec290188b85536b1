/*
 * Reduces an object path to its occurrences once, on construction, and answers questions about
 * external components and placement from that reduced copy.
 */
#include "Platform/Design/OccurrencePath.h"

#include "Platform/Design/Component.h"

namespace Ks::Comp {

BaseOccurrencePath::BaseOccurrencePath(const ObjectPath& path)
{
    for (const PassiveRef& step : path.stack()) {
        // Steps whose target is gone are left out, as are those without an occurrence transform,
        // so they add nothing to the placement.
        if (Entity* entity = step.getTarget(); entity && entity->occurrenceTransform())
            m_occurrences.push(*entity);
    }
}

bool BaseOccurrencePath::isXAssetPath() const
{
    return std::ranges::any_of(m_occurrences.stack(), [](const PassiveRef& step) {
        const auto* occurrence = interfaceCast<ComponentBaseInstance>(step.getTarget());
        return occurrence && occurrence->component().isExternal();
    });
}

ZaGeMatrix3d BaseOccurrencePath::transform(bool inverse) const
{
    const ZaGeMatrix3d toModel = m_occurrences.occurrenceTransform();
    return inverse ? toModel.inverse() : toModel;
}

} // namespace Ks::Comp

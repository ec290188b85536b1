#include "Platform/Design/OccurrencePath.h"

namespace Ks::Comp {

BaseOccurrencePath::BaseOccurrencePath(const ObjectPath& path)
{
    for (const PassiveRef& step : path.stack()) {
        if (Entity* entity = step.getTarget(); entity && entity->occurrenceTransform())
            m_occurrences.push(*entity);
    }
}

ZaGeMatrix3d BaseOccurrencePath::transform(bool inverse) const
{
    const ZaGeMatrix3d toModel = m_occurrences.occurrenceTransform();
    return inverse ? toModel.inverse() : toModel;
}

} // namespace Ks::Comp

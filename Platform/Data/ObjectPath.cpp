#include "Platform/Data/ObjectPath.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>

namespace Ks {

ObjectPath ObjectPath::to(Entity& entity)
{
    if (!entity.parent())
        return {};
    ObjectPath path = to(*entity.parent());
    path.push(entity);
    return path;
}

bool ObjectPath::isValid() const
{
    return !empty() && std::ranges::all_of(m_stack, &PassiveRef::getTarget);
}

void ObjectPath::push(Entity& entity)
{
    m_stack.emplace_back(entity);
    meanWholeLeaf();
}

void ObjectPath::pop()
{
    if (!empty())
        m_stack.pop_back();
    meanWholeLeaf();
}

void ObjectPath::meanWholeLeaf()
{
    m_leafPart = {.clientType = leaf() ? leaf()->clientType() : 0};
}

ZaGeMatrix3d ObjectPath::occurrenceTransform() const
{
    ZaGeMatrix3d transform;
    for (const PassiveRef& step : m_stack) {
        const Entity* entity = step.getTarget();
        if (const ZaGeMatrix3d* placement = entity ? entity->occurrenceTransform() : nullptr)
            transform = transform * *placement;
    }
    return transform;
}

std::size_t ObjectPath::hash() const
{
    std::size_t hash = m_leafPart.clientType;
    for (const PassiveRef& step : m_stack)
        boost::hash_combine(hash, step.serialNumber());
    return hash + m_leafPart.qualifier;
}

} // namespace Ks

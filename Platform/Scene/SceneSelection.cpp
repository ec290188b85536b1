#include "Platform/Scene/SceneSelection.h"

#include "Platform/Core/Strings.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Scene/NodeSource.h"

#include <map>
#include <unordered_map>

namespace Ks::Scene {
namespace {

class PartNode;

struct SubEntityHash {
    std::size_t operator()(const SubEntity& part) const noexcept { return part.qualifier * 2 + part.clientType; }
};

/// The node of an entity as one path reaches it: each occurrence has nodes of its own.
class EntityNode final : public Rhx::Graphics::GroupNode {
public:
    /// `owner` is the node of the entity before it on the path, if there is one.
    static StrongRef<EntityNode> find(EntityNode* owner, const PassiveRef& entity, bool create)
    {
        const auto found = all().find({owner, entity});
        if (found != all().end())
            return found->second;
        return create ? make(owner, *entity.getTarget()) : nullptr;
    }

    std::string name() const override { return m_name; }
    const Entity* entity() const { return m_entity.getTarget(); }

private:
    friend class PartNode;

    using Index = std::map<std::pair<const EntityNode*, PassiveRef>, EntityNode*>;

    static Index& all()
    {
        static Index nodes;
        return nodes;
    }

    static StrongRef<EntityNode> make(EntityNode* owner, Entity& entity) { return new EntityNode(owner, entity); }

    EntityNode(EntityNode* owner, Entity& entity)
        : GroupNode(entity.clientType()),
          m_owner(owner),
          m_entity(entity),
          m_name((owner ? owner->m_name + '/' : "") + ToHString(entity.name()))
    {
        all()[{owner, m_entity}] = this;
    }

    ~EntityNode() override { all().erase({m_owner.get(), m_entity}); }

    StrongRef<EntityNode> m_owner;
    PassiveRef m_entity;
    std::string m_name;
    std::unordered_map<SubEntity, PartNode*, SubEntityHash> m_parts;
};

/// The node of a face or an edge.
class PartNode final : public Rhx::Graphics::GeometryNode {
public:
    static StrongRef<PartNode> find(EntityNode& owner, const SubEntity& part, bool create)
    {
        const auto found = owner.m_parts.find(part);
        if (found != owner.m_parts.end())
            return found->second;
        return create ? make(owner, part) : nullptr;
    }

    std::string name() const override
    {
        const Entity* entity = m_owner->entity();
        return m_owner->name() + '/' + (entity ? ToHString(entity->subEntityName(m_part)) : "(deleted)");
    }

private:
    static StrongRef<PartNode> make(EntityNode& owner, const SubEntity& part) { return new PartNode(owner, part); }

    PartNode(EntityNode& owner, const SubEntity& part) : GeometryNode(part.clientType), m_owner(&owner), m_part(part)
    {
        owner.m_parts.emplace(part, this);
    }

    ~PartNode() override { m_owner->m_parts.erase(m_part); }

    StrongRef<EntityNode> m_owner;
    SubEntity m_part;
};

} // namespace

std::optional<SceneSelection> LogicalToSceneSelectionFilter::filter(const StrongRef<Selection>& selection)
{
    const auto* logical = interfaceCast<LogicalSelection>(selection.get());
    if (!logical || isA<GroupSelection>(selection.get()) || logical->possiblyInvalidLogicalPath().empty())
        return std::nullopt;
    const ObjectPath& path = logical->possiblyInvalidLogicalPath();
    const bool create = path.isValid() && logical->isValid();

    NodePath nodes;
    nodes.reserve(path.stack().size() + 1);
    StrongRef<EntityNode> last;
    for (const PassiveRef& entity : path.stack()) {
        last = EntityNode::find(last.get(), entity, create);
        nodes.push_back(last);
        if (!last)
            return std::nullopt;
    }
    if (path.leafClientType() != last->clientType())
        nodes.push_back(PartNode::find(*last, {path.leafClientType(), path.leafQualifier()}, create));
    return nodes.back() ? std::optional(SceneSelection(std::move(nodes))) : std::nullopt;
}

StrongRef<LogicalSelection> logicalSelectionAt(const Rhx::Graphics::ARenderNode& node, const ObjectPath& hit)
{
    for (const Rhx::Graphics::ARenderNode* current = &node; current; current = current->parent()) {
        if (auto* source = interfaceCast<ILogicalSelectionSource>(current->source()))
            return source->onCreateLogicalSelection(hit);
    }
    return nullptr;
}

} // namespace Ks::Scene

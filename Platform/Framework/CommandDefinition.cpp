#include "Platform/Framework/CommandDefinition.h"

#include "Platform/Core/LiveInstances.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandDefinition, Ks::Object)

CommandDefinition::CommandDefinition(Info* info, bool publish) : m_info(info)
{
    auto& published = Ks::liveInstances<CommandDefinition>();
    if (publish)
        published.push_back(this);
}

CommandDefinition::~CommandDefinition()
{
    std::erase(Ks::liveInstances<CommandDefinition>(), this);
}

CommandDefinition* CommandDefinition::find(std::wstring_view key)
{
    for (CommandDefinition* definition : Ks::liveInstances<CommandDefinition>()) {
        if (definition->info() && definition->info()->key() == key)
            return definition;
    }
    return nullptr;
}

} // namespace Kv

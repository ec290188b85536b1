#include "Platform/Framework/CommandDefinition.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/EditAccess.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandDefinition, Ks::Object)

const Ks::UniqueString* CommandGroup::ConstructionGroup()
{
    return Ks::UniqueString::find("ConstructionCommands", /*create=*/true);
}

const Ks::UniqueString* CommandGroup::PCBGroup()
{
    return Ks::UniqueString::find("PCBCommands", /*create=*/true);
}

const Ks::UniqueString* CommandGroup::PCB3DGroup()
{
    return Ks::UniqueString::find("PCB3DCommands", /*create=*/true);
}

CommandDefinition::CommandDefinition(Info* info, bool publish) : m_info(info)
{
    auto& published = Ks::liveInstances<CommandDefinition>();
    if (publish) {
        published.push_back(this);
        Ks::journalRegistration("command definition", this, Ks::ToHString(info->key()), /*added=*/true);
    }
}

CommandDefinition::~CommandDefinition()
{
    if (std::erase(Ks::liveInstances<CommandDefinition>(), this) > 0)
        Ks::journalRegistration("command definition", this, /*name=*/"", /*added=*/false);
}

CommandDefinition* CommandDefinition::find(std::wstring_view key)
{
    for (CommandDefinition* definition : Ks::liveInstances<CommandDefinition>()) {
        if (definition->info() && definition->info()->key() == key)
            return definition;
    }
    return nullptr;
}

std::vector<CommandDefinition*> CommandDefinition::contextMenu(CommandContext* context)
{
    std::vector<CommandDefinition*> menu;
    for (CommandDefinition* definition : Ks::liveInstances<CommandDefinition>()) {
        if (definition->isApplicable(context) && definition->onAddToContextMenu(context))
            menu.push_back(definition);
    }
    return menu;
}

bool CommandDefinition::isEIPActive(const CommandContext* context)
{
    return context && context->asset() && Ks::CommonDataEIPUtil::get()->isActiveIn(context->asset()->document());
}

} // namespace Kv

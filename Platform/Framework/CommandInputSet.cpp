#include "Platform/Framework/CommandInputSet.h"

#include "Platform/Framework/SelectionCommandInput.h"

#include <ranges>

namespace Kv {

std::unique_ptr<CommandInputSet> CommandInputSet::make(CommandBase* command, CommandInputEventSite* listener)
{
    return std::unique_ptr<CommandInputSet>(new CommandInputSet(command, listener));
}

CommandInputSet::~CommandInputSet()
{
    // The listener usually owns the set, and is half gone by now.
    m_listener = nullptr;
    end();
    destroy();
}

void CommandInputSet::destroy()
{
    // Deleting an input may run code that ends the command, and with it this set, which then deletes the rest: each
    // input leaves the list before it goes, and a set that went meanwhile is read no more.
    const Ks::Lifetime::Watch life = m_lifetime.watch();
    while (!life.expired() && !m_inputs.empty()) {
        const std::unique_ptr<CommandInputBase> last = std::move(m_inputs.back());
        m_inputs.pop_back();
    }
}

std::vector<CommandInputBase*> CommandInputSet::inputs() const
{
    std::vector<CommandInputBase*> list;
    for (const auto& input : m_inputs)
        list.push_back(input.get());
    return list;
}

CommandInputBase* CommandInputSet::getInputMatchingKey(const std::wstring& key, bool topLevelOnly) const
{
    // Breadth first: the list grows while it is searched. An input that lists the inputs within it may run code of
    // another module, which may take inputs away, those of this set among them: an input is read only while it lives.
    std::vector<std::pair<CommandInputBase*, Ks::Lifetime::Watch>> candidates;
    const auto list = [&candidates](const std::vector<CommandInputBase*>& found) {
        for (CommandInputBase* input : found)
            candidates.emplace_back(input, input->watch());
    };
    list(inputs());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto [input, life] = candidates[i];
        if (life.expired())
            continue;
        if (input->info() && input->info()->key() == key)
            return input;
        if (topLevelOnly)
            continue;
        std::vector<CommandInputBase*> within;
        input->childCommandInputs(within, /*visibleOnly=*/false);
        if (!life.expired())
            list(within);
    }
    return nullptr;
}

void CommandInputSet::begin()
{
    forEachLiving(inputs(), [](CommandInputBase& input) { input.begin(); });
}

void CommandInputSet::enable()
{
    bool picksAreTaken = false;
    forEachLiving(inputs(), [&](CommandInputBase& input) {
        if (!Ks::isA<SelectionCommandInput>(&input) || !std::exchange(picksAreTaken, true))
            input.enable();
    });
}

void CommandInputSet::disable()
{
    forEachLiving(inputs() | std::views::reverse, [](CommandInputBase& input) { input.disable(); });
}

void CommandInputSet::end()
{
    forEachLiving(inputs() | std::views::reverse, [](CommandInputBase& input) { input.end(); });
}

} // namespace Kv

#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Framework/CommandInputBase.h"

#include <memory>
#include <vector>

namespace Kv {

class CommandBase;

/// Owns inputs that begin and end together: those of a command's dialog, or those within another input or a handle.
class KS_API CommandInputSet {
public:
    /// The listener, which must outlive the set, hears every event of its inputs.
    static std::unique_ptr<CommandInputSet> make(CommandBase* command, CommandInputEventSite* listener = nullptr);

    /// Ends and deletes the inputs, the last first.
    ~CommandInputSet();

    CommandBase* command() const { return m_command; }
    CommandInputEventSite* listener() const { return m_listener; }

    /// In order of creation.
    std::vector<CommandInputBase*> inputs() const;
    std::size_t size() const { return m_inputs.size(); }

    /// The input with this key, or null. Unless `topLevelOnly`, the inputs within inputs are searched too.
    CommandInputBase* getInputMatchingKey(const std::wstring& key, bool topLevelOnly) const;

    void begin();

    /// Enables every input, except that of the selection inputs only one can be: the first.
    void enable();
    void disable();
    void end();

    /// Deletes the inputs, the last first. The set stays, empty, with whoever owns it.
    void destroy();

private:
    friend class CommandInputBase;

    CommandInputSet(CommandBase* command, CommandInputEventSite* listener) : m_command(command), m_listener(listener) {}

    CommandBase* m_command;
    CommandInputEventSite* m_listener;
    std::vector<std::unique_ptr<CommandInputBase>> m_inputs;
    Ks::Lifetime m_lifetime;
};

/// Acts on each of `inputs` whose lifetime has not expired. Whatever an input does as it is begun, enabled, disabled,
/// told of the end or ended may end the command, and with it the set and all of its inputs, or destroy the set.
template <class Inputs, class Act>
void forEachLiving(Inputs&& inputs, const Act& act)
{
    std::vector<std::pair<CommandInputBase*, Ks::Lifetime::Watch>> watched;
    for (CommandInputBase* input : inputs)
        watched.emplace_back(input, input->watch());
    for (const auto& [input, life] : watched) {
        if (!life.expired())
            act(*input);
    }
}

} // namespace Kv

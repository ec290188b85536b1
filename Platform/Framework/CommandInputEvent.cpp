#include "Platform/Framework/CommandInputEvent.h"

#include "Platform/Framework/CommandInputSet.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandInputEvent, Ks::Event)
KS_DEFINE_INTERFACE(Kv::CommandInputValueChangeEvent, CommandInputEvent)
KS_DEFINE_INTERFACE(Kv::CommandInputManipulatorPlacementQueryEvent, CommandInputEvent)

CommandInputBase* CommandInputValueChangeEvent::changedInput(const CommandInputEvent* event)
{
    const auto* change = Ks::interfaceCast<CommandInputValueChangeEvent>(event);
    return change && change->changeKind() == EChangeKind::Changed ? change->commandInput() : nullptr;
}

CommandInputEventSource* CommandInputEventSource::get()
{
    static CommandInputEventSource instance;
    return &instance;
}

void CommandInputEventSource::fireCommandInputEvent(CommandInputEvent* event)
{
    const CommandInputBase* input = event ? event->commandInput() : nullptr;
    if (!input)
        return;

    const Ks::Lifetime::Watch inputLife = input->watch();
    deliver(input, [&](CommandInputEventSite& site) {
        if (!inputLife.expired())
            site.onCommandInputEvent(event);
    });

    // The owner comes last, so that it finds the input's handles in step with the value.
    const CommandInputSet* set = inputLife.expired() ? nullptr : input->commandInputSet();
    if (set && set->listener())
        set->listener()->onCommandInputEvent(event);
}

} // namespace Kv

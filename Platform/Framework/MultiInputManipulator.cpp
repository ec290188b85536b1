#include "Platform/Framework/MultiInputManipulator.h"

#include "Platform/Framework/InteractiveCommandBase.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::MultiInputManipulator, Manipulator)

MultiInputManipulator::MultiInputManipulator(InteractiveCommandBase* command)
    : Manipulator(command), m_inputs(CommandInputSet::make(command, /*listener=*/this))
{}

MultiInputManipulator::MultiInputManipulator(const MultiInputManipulator& other)
    : Manipulator(other),
      CommandInputEventSite(other),
      m_inputs(CommandInputSet::make(command(), /*listener=*/this)),
      m_filled(true)
{}

void MultiInputManipulator::getCommandInputs(std::vector<CommandInputBase*>& list) const
{
    std::ranges::copy(m_inputs->inputs(), std::back_inserter(list));
}

void MultiInputManipulator::onBegin()
{
    // Whoever hears of an input's making or beginning may end the command, and with it this handle and its inputs.
    const Ks::Lifetime::Watch life = watch();
    if (hasPlacement() && !std::exchange(m_filled, true))
        createCommandInputs(m_inputs.get());
    if (life.expired())
        return;
    m_inputs->begin();
    if (!life.expired())
        m_inputs->enable();
}

} // namespace Kv

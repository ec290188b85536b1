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
    if (hasPlacement() && !std::exchange(m_filled, true))
        createCommandInputs(m_inputs.get());
    m_inputs->begin();
    m_inputs->enable();
}

} // namespace Kv

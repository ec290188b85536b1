#include "Platform/Framework/ToolPropertiesCommandInput.h"

#include "Platform/Core/LiveInstances.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::ToolPropertiesCommandInput, CommandInputBase)

ToolPropertiesCommandInput* ToolPropertiesCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new ToolPropertiesCommandInput(set, id, info));
}

ToolPropertiesCommandInput::ToolPropertiesCommandInput(CommandInputSet* set, unsigned char id, Info* info)
    : CommandInputBase(set, id, info),
      m_inputs(set ? CommandInputSet::make(set->command(), set->listener()) : CommandInputSet::make(nullptr))
{
    Ks::liveInstances<ToolPropertiesCommandInput>().push_back(this);
}

ToolPropertiesCommandInput::~ToolPropertiesCommandInput()
{
    std::erase(Ks::liveInstances<ToolPropertiesCommandInput>(), this);
}

const std::vector<ToolPropertiesCommandInput*>& ToolPropertiesCommandInput::getToolPropertyCommandInputs()
{
    return Ks::liveInstances<ToolPropertiesCommandInput>();
}

CommandInputBase* ToolPropertiesCommandInput::getPanelInput(const std::wstring& key) const
{
    return m_inputs->getInputMatchingKey(key, /*topLevelOnly=*/false);
}

} // namespace Kv

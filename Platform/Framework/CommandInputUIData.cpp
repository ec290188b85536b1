#include "Platform/Framework/CommandInputUIData.h"

namespace Kv {

std::unique_ptr<CommandInputUIData> CommandInputUIData::make(CommandInputBase* input)
{
    auto data = std::make_unique<CommandInputUIData>(input);
    data->createCompanion();
    return data;
}

void CommandInputUIData::setDontShowInCommandDialog()
{
    if (m_input)
        m_input->m_shownInCommandDialog = false;
}

} // namespace Kv

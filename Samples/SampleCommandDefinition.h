#pragma once

#include "Platform/Framework/CommandBase.h"

#include <memory>
#include <string>

namespace Kv::Samples {

/// The key of the command that `Sample.Start` knows as `name`.
inline std::wstring commandKey(const std::wstring& name)
{
    return L"Sample" + name;
}

/// Offers a sample command to the application for as long as it lives.
template <class Command>
class SampleCommandDefinition final : public CommandDefinition {
public:
    explicit SampleCommandDefinition(const std::wstring& name)
        : CommandDefinition(&m_info, /*publish=*/true), m_info(commandKey(name), name)
    {}

private:
    std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) override
    {
        return std::make_unique<Command>(this, context);
    }

    Info m_info;
};

} // namespace Kv::Samples

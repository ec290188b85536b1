#include "Client/Components/ClientComponentsAddIn.h"

#include "Client/Components/Commands/VisibilityToggleCmd.h"
#include "Platform/Core/AddIn.h"
#include "Platform/Core/TextCommand.h"

namespace Kv::ClientComponents {
namespace {

/// Has nothing to do when it comes and goes: its member and the library's static objects register what it offers.
class ClientComponentsAddIn final : public Ks::IUIAddIn {
public:
    void onLoaded() override {}
    void onUnloading() override {}

private:
    VisibilityToggleCmdDef m_visibilityToggle;
};

class TextCommandSubjectAreaKvClientComponents final : public Ks::TextCommandSubjectArea {
public:
    TextCommandSubjectAreaKvClientComponents()
        : TextCommandSubjectArea(
              L"KvClientComponents",
              L"Text commands that do common command in KvClientComponents used for transcript purposes",
              /*forTranscripts=*/true)
    {}
};

const TextCommandSubjectAreaKvClientComponents subjectArea;

} // namespace

std::string ClientComponentsAddInIdentifier()
{
    return "ClientComponents";
}

} // namespace Kv::ClientComponents

extern "C" KV_API Ks::IAddIn* GetIAddIn()
{
    static Kv::ClientComponents::ClientComponentsAddIn instance;
    return &instance;
}

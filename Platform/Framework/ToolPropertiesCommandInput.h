#pragma once

#include "Platform/Framework/CommandInputSet.h"

namespace Kv {

/// A panel beside the dialog, with inputs of its own. It needs no active command.
class KS_API ToolPropertiesCommandInput : public CommandInputBase {
    KS_DECLARE_INTERFACE

public:
    static ToolPropertiesCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);
    ~ToolPropertiesCommandInput() override;

    /// All panels, in order of creation.
    static const std::vector<ToolPropertiesCommandInput*>& getToolPropertyCommandInputs();

    /// The set in which to make the panel's inputs.
    CommandInputSet* panelInputs() const { return m_inputs.get(); }

    /// Null when the panel has no input with this key.
    CommandInputBase* getPanelInput(const std::wstring& key) const;

    bool isVisible() const { return visible(); }

    /// Whether text commands reach the panel's inputs only while it is visible. True unless switched off.
    bool validatePanelVisibilityForAutomation() const { return m_validateVisibility; }
    void validatePanelVisibilityForAutomation(bool validate) { m_validateVisibility = validate; }

protected:
    ToolPropertiesCommandInput(CommandInputSet* set, unsigned char id, Info* info);

    void onBegin() override { m_inputs->begin(); }
    void onEnabled() override { m_inputs->enable(); }
    void onDisabled() override { m_inputs->disable(); }
    void onEnd() override { m_inputs->end(); }

private:
    std::unique_ptr<CommandInputSet> m_inputs;
    bool m_validateVisibility = true;
};

} // namespace Kv

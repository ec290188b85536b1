#pragma once

#include "Platform/Framework/CommandInputBase.h"

namespace Kv {

/// The heading of a section of the dialog, with a check box that switches the section on and an arrow that folds it.
class KS_API CommandInputGroup : public CommandInputBase {
    KS_DECLARE_INTERFACE

public:
    static CommandInputGroup* make(CommandInputSet* set, unsigned char id, Info* info);

    bool isGroupSelected() const { return m_selected; }
    void isGroupSelected(bool selected) { change(m_selected, selected, /*byArrow=*/false); }
    bool isGroupCollapsed() const { return m_collapsed; }
    void isGroupCollapsed(bool collapsed) { change(m_collapsed, collapsed, /*byArrow=*/true); }

protected:
    using CommandInputBase::CommandInputBase;

    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    void change(bool& state, bool newState, bool byArrow);

    bool m_selected = false;
    bool m_collapsed = false;
    bool m_lastChangedByArrow = false;
};

} // namespace Kv

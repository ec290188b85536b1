#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/SelectionSet.h"
#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/CompositeSelectionFilter.h"

namespace Kv {

class SelectionMgr;

/// The input that takes the user's picks. One of a session is enabled at a time, and its value mirrors the session's
/// selection set; the others keep theirs.
class KS_API SelectionCommandInput : public CommandInput<Ks::SelectionSet> {
    KS_DECLARE_INTERFACE

public:
    static SelectionCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                       bool needCommandLevelFiltering);

    /// One that is destroyed while it takes the picks, with its set and without being ended, leaves the selection as
    /// though it had been disabled.
    ~SelectionCommandInput() override;

    CompositeSelectionFilter* requiredFilter() { return &m_requiredFilter; }

    /// Whether the input's listeners are asked about every pick, with a SelectionInputQuerySelectPermittedEvent.
    bool needCommandLevelFiltering() const { return m_needCommandLevelFiltering; }
    void needCommandLevelFiltering(bool needed) { m_needCommandLevelFiltering = needed; }

    /// These pass no filter.
    void addSelections(const Ks::Selections& selections) { change(selections, {}); }
    void removeSelections(const Ks::Selections& selections) { change({}, selections); }
    void clearSelections() { change({}, value().selections()); }

    virtual bool containsSelection(const Ks::StrongRef<Ks::Selection>& selection) const;

    /// What the dialog shows, such as "2 Edges".
    const std::wstring& text() const { return m_text; }

    bool preselectionInProgress() const;

    /// Decides on a pick: refuses one that the required filter's alternatives or the input's listeners do not take.
    virtual void selectionFilterEvent(Ks::SelectionFilterEvent* event);

protected:
    SelectionCommandInput(CommandInputSet* set, unsigned char id, Info* info, bool needCommandLevelFiltering);

    void updateSelectionCommandInputText();

    void onEnabled() override;
    void onDisabled() override;
    void onValidate() override;
    void onChanged() override { updateSelectionCommandInputText(); }
    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    friend class SelectionState;

    /// Asks the input's listeners, if it needs command-level filtering.
    bool commandPermits(const Ks::StrongRef<Ks::Selection>& selection, const Ks::SelectionFilterContext& context) const;

    SelectionMgr* selectionManager() const;
    void change(const Ks::Selections& toAdd, const Ks::Selections& toRemove);

    /// What is to be selected for a pick; null for nothing.
    Ks::StrongRef<Ks::Selection> filterPick(const Ks::StrongRef<Ks::Selection>& pick,
                                            Ks::SelectionFilterContext& context);

    CompositeSelectionFilter m_requiredFilter;
    std::wstring m_text;
    bool m_needCommandLevelFiltering;
};

/// A selection input asks whether it may take a selection. It may unless a listener objects.
class KS_API SelectionInputQuerySelectPermittedEvent : public CommandInputEvent {
    KS_DECLARE_INTERFACE

public:
    SelectionInputQuerySelectPermittedEvent(const SelectionCommandInput* input, Ks::StrongRef<Ks::Selection> selection,
                                            const Ks::SelectionFilterContext& context)
        : CommandInputEvent(input), m_selection(std::move(selection)), m_context(context)
    {}

    const Ks::StrongRef<Ks::Selection>& selection() const { return m_selection; }
    const Ks::SelectionFilterContext& filterContext() const { return m_context; }

    bool permitted() const { return m_permitted; }
    void permitted(bool isPermitted) { m_permitted = isPermitted; }

private:
    Ks::StrongRef<Ks::Selection> m_selection;
    const Ks::SelectionFilterContext& m_context;
    bool m_permitted = true;
};

/// A transcript names an object for a selection input. A listener that knows the text as a name of its own handles the
/// event; otherwise the text is read as an object path.
class KS_API SelectionInputTranscriptSelectionExtractionDelegateEvent : public CommandInputEvent {
    KS_DECLARE_INTERFACE

public:
    SelectionInputTranscriptSelectionExtractionDelegateEvent(const SelectionCommandInput* input, std::wstring text)
        : CommandInputEvent(input), m_text(std::move(text))
    {}

    const std::wstring& text() const { return m_text; }

    /// Null says that the name stands for nothing.
    void handle(Ks::StrongRef<Ks::LogicalSelection> selection)
    {
        m_selection = std::move(selection);
        m_handled = true;
    }

    bool handled() const { return m_handled; }
    const Ks::StrongRef<Ks::LogicalSelection>& extractedSelection() const { return m_selection; }

private:
    std::wstring m_text;
    Ks::StrongRef<Ks::LogicalSelection> m_selection;
    bool m_handled = false;
};

} // namespace Kv

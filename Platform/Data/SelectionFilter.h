#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Data/Selection.h"

namespace Ks {

/// Why selections are being filtered.
enum class EFilterPurpose {
    Click = 0,
    Preselection = 1,    ///< a hover
    AreaSelection = 2,   ///< a box drawn over several objects
    Extraction = 4,      ///< what was selected before the command started
    Transcript = 8,      ///< a text command
    PermissionQuery = 16 ///< an input asks about a selection that was not picked
};

/// What the picks of one gesture have in common.
class SelectionFilterContext {
public:
    SelectionFilterContext(EFilterPurpose purpose, bool processed) : m_purpose(purpose), m_processed(processed) {}

    bool filteringForPreselection() const { return m_purpose == EFilterPurpose::Preselection; }
    bool filteringForAreaSelection() const { return m_purpose == EFilterPurpose::AreaSelection; }
    bool filteringForSelExtractionFromDefaultSet() const { return m_purpose == EFilterPurpose::Extraction; }

    /// Whether every pick of the gesture counts, also after one was processed. Of the objects that lie behind one
    /// another under a click or a hover, only the first does.
    bool filteringSeveralPicks() const { return m_purpose != EFilterPurpose::Click && !filteringForPreselection(); }

    /// Set by a filter that has dealt with a pick, whether or not it let it through.
    bool selectionsProcessed() const { return m_processed; }
    void selectionsProcessed(bool processed) { m_processed = processed; }

    /// What has passed so far in this gesture, and is to be selected at its end.
    const Selections& acceptedSelections() const { return m_accepted; }
    void accept(StrongRef<Selection> selection) { m_accepted.push_back(std::move(selection)); }

private:
    EFilterPurpose m_purpose;
    bool m_processed;
    Selections m_accepted;
};

/// Decides what a pick selects.
class KS_API SelectionFilter : public Object {
    KS_DECLARE_INTERFACE

public:
    /// What is to be selected for `selection`, which need not be the same thing; null for nothing.
    StrongRef<Selection> filter(const StrongRef<Selection>& selection, SelectionFilterContext& context)
    {
        return onFilterSelection(selection, context);
    }

protected:
    virtual StrongRef<Selection> onFilterSelection(const StrongRef<Selection>& selection,
                                                   SelectionFilterContext& context) = 0;
};

/// A pick on its way to being selected. A listener may put another selection in its place.
class KS_API SelectionFilterEvent : public Event {
    KS_DECLARE_INTERFACE

public:
    SelectionFilterEvent(StrongRef<Selection> selection, SelectionFilterContext& context)
        : m_selection(std::move(selection)), m_context(context)
    {}

    const StrongRef<Selection>& selection() const { return m_selection; }
    void selection(StrongRef<Selection> replacement) { m_selection = std::move(replacement); }

    SelectionFilterContext& filterContext() const { return m_context; }

private:
    StrongRef<Selection> m_selection;
    SelectionFilterContext& m_context;
};

/// A pick that a listener may also refuse. It starts out permitted.
class KS_API SecondaryFilteringQueryEvent : public SelectionFilterEvent {
    KS_DECLARE_INTERFACE

public:
    using SelectionFilterEvent::SelectionFilterEvent;

    bool permitted() const { return m_permitted; }
    void permitted(bool isPermitted) { m_permitted = isPermitted; }

private:
    bool m_permitted = true;
};

} // namespace Ks

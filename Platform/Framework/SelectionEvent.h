#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Data/Selection.h"

namespace Kv {

/// A selection enters or leaves the selection set of an asset session.
class KS_API SelectionEvent : public Ks::Event {
    KS_DECLARE_INTERFACE

public:
    enum class ETiming { Before = 1, After = 2 };

    SelectionEvent(Ks::StrongRef<Ks::Selection> selection, ETiming timing)
        : m_selection(std::move(selection)), m_timing(timing)
    {}

    Ks::Selection* selection() const { return m_selection.get(); }
    ETiming timing() const { return m_timing; }

private:
    Ks::StrongRef<Ks::Selection> m_selection;
    ETiming m_timing;
};

/// Hears what is selected and unselected.
class KS_API SelectionEventSite : public Ks::EventSite {
public:
    virtual void selectionSelected(SelectionEvent* event) = 0;
    virtual void selectionUnselected(SelectionEvent* event) = 0;
};

/// Delivers the selection events of all asset sessions.
class KS_API SelectionEventSource : private Ks::EventSource<SelectionEventSite> {
public:
    static SelectionEventSource* get();

    /// For as long as the site lives. Subscribing twice counts once. `early` is for an order of delivery that this
    /// platform does not keep.
    void subscribe(SelectionEventSite* site, bool /*early*/ = false) { add(site, /*subject=*/nullptr); }

    void fireSelected(SelectionEvent event);
    void fireUnselected(SelectionEvent event);

private:
    SelectionEventSource() = default;
};

} // namespace Kv

#pragma once

#include "Platform/Data/SelectionFilter.h"
#include "Platform/Data/SelectionSet.h"
#include "Platform/Framework/SelectionSession.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Kv {

class AssetSession;
class SelectionCommandInput;

/// Decides where the picks of an asset session go.
class KS_API SelectionState : private Ks::SelectionFilter {
public:
    explicit SelectionState(AssetSession& session) : m_session(session) {}

    /// The filter that every pick passes. With no command active it lets all through; during a command it leaves the
    /// decision to the active selection input, and without one refuses. Null while selecting is suspended.
    Ks::SelectionFilter* effectiveFilter() { return m_suspended ? nullptr : this; }
    void suspend(bool suspended) { m_suspended = suspended; }

    /// Whether a hover is passing the filter at this moment.
    bool preselectionInProgress() const { return m_preselecting; }

private:
    friend class SelectionMgr;

    Ks::StrongRef<Ks::Selection> onFilterSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                   Ks::SelectionFilterContext& context) override;

    AssetSession& m_session;
    SelectionCommandInput* m_activeInput = nullptr;
    bool m_suspended = false;
    bool m_preselecting = false;
};

/// What is selected and what is highlighted in an asset session, and the gestures that change that.
class KS_API SelectionMgr {
public:
    explicit SelectionMgr(AssetSession& session);
    SelectionMgr(const SelectionMgr&) = delete;
    SelectionMgr& operator=(const SelectionMgr&) = delete;

    /// Those of the active asset session, or null.
    static SelectionMgr* activeSessionSelectionMgr();
    static Ks::SelectionSet* activeSessionSelectionSet();

    AssetSession* assetSession() const { return &m_session; }
    SelectionState* selectionState() { return &m_state; }
    /// Null while the session's asset shows nothing that could be selected.
    Ks::SelectionSet* selectionSet();
    Ks::SelectionSet* highlightSet() { return &m_highlighted; }

    /// Whether overlays can be written straight onto the occurrences of the session's asset.
    bool supportDirectNodeChange() const;

    /// Selects what the effective filter makes of the pick, or unselects it when it is selected.
    void click(const Ks::StrongRef<Ks::Selection>& pick);

    /// Highlights what the effective filter makes of the pick, and nothing else. Null stands for empty space.
    void hover(const Ks::StrongRef<Ks::Selection>& pick);

    /// Selects, as one change, what the effective filter makes of the objects in a box.
    void selectArea(const Ks::Selections& picks);

    /// A group in one of the sets has new members, which are to be shown like the others.
    void selectionBegin(const Ks::StrongRef<Ks::Selection>& group);

    /// A selection has left its group, and is to be shown no longer.
    void selectionEnd(const Ks::StrongRef<Ks::Selection>& member);

private:
    friend class SelectionCommandInput;

    /// A set that tells its manager of every change.
    class ManagedSet : public Ks::SelectionSet {
    public:
        using Handler = void (SelectionMgr::*)(const Ks::Selections& added, const Ks::Selections& removed);

        ManagedSet(SelectionMgr& manager, Handler handler) : m_manager(manager), m_handler(handler) {}

    private:
        void onChanged(const Ks::Selections& added, const Ks::Selections& removed) override
        {
            (m_manager.*m_handler)(added, removed);
        }

        SelectionMgr& m_manager;
        Handler m_handler;
    };

    struct PendingUpdate {
        const Ks::SelectionSet* set;
        int stateBit;
    };

    struct TrackedSession {
        std::unique_ptr<AdornedSelectionSession> session;
        unsigned wantedBy = 0; ///< the update of the sessions that found its object in its set
    };

    /// The selection set takes on the input's value, and the input follows it from then on. What was selected before
    /// the command started is offered to the input as picks.
    void activate(SelectionCommandInput& input);
    void deactivate(SelectionCommandInput& input);

    Ks::StrongRef<Ks::Selection> filtered(const Ks::StrongRef<Ks::Selection>& pick,
                                          Ks::SelectionFilterContext& context);
    void selectAll(const Ks::Selections& picks, Ks::EFilterPurpose purpose);

    void onSelectedChanged(const Ks::Selections& added, const Ks::Selections& removed);
    void onHighlightedChanged(const Ks::Selections& added, const Ks::Selections& removed);

    /// Gives `stateBit` to the sessions of the set's objects and takes it from all others.
    void updateSessions(const Ks::SelectionSet& set, int stateBit);
    void queueUpdate(const PendingUpdate& update);
    /// False when a session that heard of its state changed the sets meanwhile, which asks for another update.
    bool updateSessionsOnce(const Ks::SelectionSet& set, int stateBit);
    void markWanted(const Ks::StrongRef<Ks::Selection>& selection, int stateBit, unsigned update);

    AssetSession& m_session;
    SelectionState m_state;
    ManagedSet m_selected;
    ManagedSet m_highlighted;
    std::unordered_map<const Ks::Selection*, TrackedSession> m_sessions;
    unsigned m_sessionUpdates = 0;
    unsigned m_updatesAsked = 0;
    bool m_updatingSessions = false;
    std::vector<PendingUpdate> m_pendingUpdates; ///< asked for while the sessions are updated
};

} // namespace Kv

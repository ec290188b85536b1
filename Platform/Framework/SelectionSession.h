#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Framework/Adorner.h"

#include <memory>
#include <vector>

namespace Kv {

class SelectionMgr;

/// Accompanies one object for as long as it is selected or highlighted.
class KS_API SelectionSession : public Ks::Object {
    KS_DECLARE_INTERFACE

public:
    /// The bits of `state`.
    static constexpr int kSelected = 1;
    static constexpr int kHighlighted = 2;

    SelectionMgr* selectionManager() const { return m_manager; }
    Ks::LogicalSelection* selection() const { return m_selection.get(); }

    int state() const { return m_state; }
    void state(int bits);

protected:
    SelectionSession(SelectionMgr* manager, Ks::LogicalSelection* selection)
        : m_manager(manager), m_selection(selection)
    {}

    virtual void onSessionStateChanged() = 0;

private:
    SelectionMgr* m_manager;
    Ks::StrongRef<Ks::LogicalSelection> m_selection;
    int m_state = 0;
};

/// A session that shows its state through one adorner for being selected and one for being highlighted.
class KS_API AdornedSelectionSession : public SelectionSession {
    KS_DECLARE_INTERFACE

public:
    /// Brings the adorners in line with the state.
    virtual void refreshAdorners() = 0;

    /// Leaves both adorners. The session's owner calls this before it deletes the session.
    virtual void detachFromAdorners() = 0;

    const Ks::StrongRef<Adorner>& selectionAdorner() const { return m_selectionAdorner; }
    const Ks::StrongRef<Adorner>& highlightAdorner() const { return m_highlightAdorner; }

protected:
    using SelectionSession::SelectionSession;

    void selectionAdorner(Ks::StrongRef<Adorner> adorner) { m_selectionAdorner = std::move(adorner); }
    void highlightAdorner(Ks::StrongRef<Adorner> adorner) { m_highlightAdorner = std::move(adorner); }

private:
    Ks::StrongRef<Adorner> m_selectionAdorner;
    Ks::StrongRef<Adorner> m_highlightAdorner;
};

/// Makes the sessions for one kind of selection.
class KS_API AdornedSelectionSessionFactoryBase {
public:
    AdornedSelectionSessionFactoryBase(const AdornedSelectionSessionFactoryBase&) = delete;
    AdornedSelectionSessionFactoryBase& operator=(const AdornedSelectionSessionFactoryBase&) = delete;
    virtual ~AdornedSelectionSessionFactoryBase();

    /// The registered factories, in the order in which selection managers ask them.
    static const std::vector<AdornedSelectionSessionFactoryBase*>& all();

    /// Null for a selection of another kind.
    virtual std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                                   const Ks::StrongRef<Ks::Selection>& selection) = 0;

protected:
    explicit AdornedSelectionSessionFactoryBase(bool registerWhileAlive);
};

} // namespace Kv

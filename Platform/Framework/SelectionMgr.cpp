#include "Platform/Framework/SelectionMgr.h"

#include "Platform/Core/Lifetime.h"
#include "Platform/Core/ScopedValue.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Scene/BatchNodeChangeManager.h"

namespace Kv {

using Ks::Selection;
using Ks::StrongRef;

namespace {

std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr& manager, const StrongRef<Selection>& selection)
{
    for (AdornedSelectionSessionFactoryBase* factory : AdornedSelectionSessionFactoryBase::all()) {
        if (auto session = factory->createSession(&manager, selection))
            return session;
    }
    return nullptr;
}

} // namespace

StrongRef<Selection> SelectionState::onFilterSelection(const StrongRef<Selection>& selection,
                                                       Ks::SelectionFilterContext& context)
{
    if (!selection || !selection->isValid())
        return {};

    const StrongRef<Selection> pick = selection->existingEquivalentSelection();
    SelectionCommandInput* input = m_activeInput;
    if (!input)
        return m_session.commandManager()->activeCommand() ? nullptr : pick;

    const Ks::ScopedValue preselecting(m_preselecting, context.filteringForPreselection());
    const StrongRef<Selection> taken = input->filterPick(pick, context);
    // Whoever heard of the pick may have disabled the input, or enabled another in its place: what was filtered for
    // one input enters no other's value. One that went meanwhile has answered null.
    return m_activeInput == input ? taken : nullptr;
}

SelectionMgr::SelectionMgr(AssetSession& session)
    : m_session(session),
      m_state(session),
      m_selected(*this, &SelectionMgr::onSelectedChanged),
      m_highlighted(*this, &SelectionMgr::onHighlightedChanged)
{}

SelectionMgr* SelectionMgr::activeSessionSelectionMgr()
{
    AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? session->selectionManager() : nullptr;
}

Ks::SelectionSet* SelectionMgr::selectionSet()
{
    return SceneUtilitiesDI::sceneOf(&m_session) ? &m_selected : nullptr;
}

Ks::SelectionSet* SelectionMgr::activeSessionSelectionSet()
{
    SelectionMgr* manager = activeSessionSelectionMgr();
    return manager ? manager->selectionSet() : nullptr;
}

bool SelectionMgr::supportDirectNodeChange() const
{
    return SceneUtilitiesDI::sceneOf(&m_session) != nullptr;
}

void SelectionMgr::click(const StrongRef<Selection>& pick)
{
    if (const auto logical = Ks::interfaceCast<Ks::LogicalSelection>(pick))
        logical->promoteLatestHitInfoToSelection();

    Ks::SelectionFilterContext context(Ks::EFilterPurpose::Click, /*processed=*/false);
    const StrongRef<Selection> result = filtered(pick, context);
    if (m_selected.contains(result))
        m_selected.remove(result, /*orEquivalent=*/true);
    else
        m_selected.add(result, /*exclusive=*/false);
}

void SelectionMgr::hover(const StrongRef<Selection>& pick)
{
    Ks::SelectionFilterContext context(Ks::EFilterPurpose::Preselection, /*processed=*/false);
    m_highlighted.add(filtered(pick, context), /*exclusive=*/true);
}

void SelectionMgr::selectArea(const Ks::Selections& picks)
{
    selectAll(picks, Ks::EFilterPurpose::AreaSelection);
}

void SelectionMgr::selectionBegin(const StrongRef<Selection>& group)
{
    if (m_selected.contains(group))
        updateSessions(m_selected, SelectionSession::kSelected);
    if (m_highlighted.contains(group))
        updateSessions(m_highlighted, SelectionSession::kHighlighted);
}

void SelectionMgr::selectionEnd(const StrongRef<Selection>& member)
{
    if (const auto ended = m_sessions.extract(member.get()))
        ended.mapped().session->detachFromAdorners();
}

void SelectionMgr::activate(SelectionCommandInput& input)
{
    // Whoever hears of a change below may end the command, disable the input or destroy its set, which leaves the
    // input out of the selection from then on.
    const Ks::Lifetime::Watch life = input.watch();
    const auto leftOut = [&] { return life.expired() || !input.enabled(); };

    if (SelectionCommandInput* previous = m_state.m_activeInput)
        previous->disable();
    if (leftOut())
        return;
    const Ks::Selections defaultSet = m_selected.selections();
    m_selected.clear();
    if (leftOut())
        return;
    m_selected.batchChange(input.value().selections(), {});
    if (leftOut())
        return;
    m_state.m_activeInput = &input;
    selectAll(defaultSet, Ks::EFilterPurpose::Extraction);
}

void SelectionMgr::deactivate(SelectionCommandInput& input)
{
    if (m_state.m_activeInput != &input)
        return;
    m_state.m_activeInput = nullptr;
    m_highlighted.clear();
    m_selected.clear();
}

StrongRef<Selection> SelectionMgr::filtered(const StrongRef<Selection>& pick, Ks::SelectionFilterContext& context)
{
    Ks::SelectionFilter* filter = m_state.effectiveFilter();
    return filter ? filter->filter(pick, context) : nullptr;
}

void SelectionMgr::selectAll(const Ks::Selections& picks, Ks::EFilterPurpose purpose)
{
    // The picks are filtered for the input that takes them now, and together. Whoever hears of one may end the
    // command, disable that input or enable another in its place: what was accepted for one input must not enter
    // another's value, nor the selection of none, so the gesture then selects nothing.
    SelectionCommandInput* taker = m_state.m_activeInput;
    const Ks::Lifetime::Watch life = taker ? taker->watch() : Ks::Lifetime::Watch();
    const auto takerLeft = [&] { return m_state.m_activeInput != taker || (taker && life.expired()); };

    Ks::SelectionFilterContext context(purpose, /*processed=*/false);
    for (const StrongRef<Selection>& pick : picks) {
        StrongRef<Selection> result = filtered(pick, context);
        if (takerLeft())
            return;
        if (result)
            context.accept(std::move(result));
    }
    m_selected.batchChange(context.acceptedSelections(), {});
}

void SelectionMgr::onSelectedChanged(const Ks::Selections& added, const Ks::Selections& removed)
{
    // The active input takes on the change before anybody hears of it: whoever does may disable that input and enable
    // it again, which gives the set the input's value, or enable another, which keeps its own.
    if (SelectionCommandInput* input = m_state.m_activeInput)
        input->value(m_selected, /*silent=*/false);
    updateSessions(m_selected, SelectionSession::kSelected);
    for (const StrongRef<Selection>& selection : removed)
        SelectionEventSource::get()->fireUnselected({selection, SelectionEvent::ETiming::After});
    for (const StrongRef<Selection>& selection : added)
        SelectionEventSource::get()->fireSelected({selection, SelectionEvent::ETiming::After});
}

void SelectionMgr::onHighlightedChanged(const Ks::Selections& /*added*/, const Ks::Selections& /*removed*/)
{
    updateSessions(m_highlighted, SelectionSession::kHighlighted);
}

void SelectionMgr::updateSessions(const Ks::SelectionSet& set, int stateBit)
{
    // A session that hears of its state may change the sets again. The update in hand then brings the sessions in line
    // with them once that session is done, so that no session is deleted while it is being told.
    ++m_updatesAsked;
    queueUpdate({&set, stateBit});
    if (m_updatingSessions)
        return;
    const Ks::ScopedValue updating(m_updatingSessions, true);
    Ks::Scene::BatchNodeChangeManager batch;
    while (!m_pendingUpdates.empty()) {
        const PendingUpdate next = m_pendingUpdates.front();
        m_pendingUpdates.erase(m_pendingUpdates.begin());
        // One that was overtaken is made again after those that overtook it.
        if (!updateSessionsOnce(*next.set, next.stateBit))
            queueUpdate(next);
    }
}

void SelectionMgr::queueUpdate(const PendingUpdate& update)
{
    if (std::ranges::none_of(m_pendingUpdates, [&](const PendingUpdate& pending) { return pending.set == update.set; }))
        m_pendingUpdates.push_back(update);
}

bool SelectionMgr::updateSessionsOnce(const Ks::SelectionSet& set, int stateBit)
{
    const unsigned update = ++m_sessionUpdates;
    const unsigned asked = m_updatesAsked;
    const auto overtaken = [&] { return m_updatesAsked != asked; };

    // Both the set and the sessions are walked in copies, since they may change while a session hears of its state.
    for (const StrongRef<Selection>& selection : Ks::Selections(set.selections())) {
        markWanted(selection, stateBit, update);
        if (overtaken())
            return false;
    }

    std::vector<const Selection*> tracked;
    tracked.reserve(m_sessions.size());
    for (const auto& [selection, session] : m_sessions)
        tracked.push_back(selection);
    for (const Selection* selection : tracked) {
        const auto next = m_sessions.find(selection);
        if (next == m_sessions.end())
            continue;
        auto& [session, wantedBy] = next->second;
        const int state = wantedBy == update ? session->state() : session->state() & ~stateBit;
        if (state != 0)
            session->state(state);
        else
            m_sessions.extract(next).mapped().session->detachFromAdorners();
        if (overtaken())
            return false;
    }
    return true;
}

void SelectionMgr::markWanted(const StrongRef<Selection>& selection, int stateBit, unsigned update)
{
    if (const auto* group = Ks::interfaceCast<Ks::GroupSelection>(selection.get())) {
        for (const StrongRef<Selection>& member : group->groupedSelections())
            markWanted(member, stateBit, update);
        return;
    }

    auto tracked = m_sessions.find(selection.get());
    if (tracked == m_sessions.end()) {
        auto session = createSession(*this, selection);
        if (!session)
            return;
        tracked = m_sessions.emplace(selection.get(), TrackedSession{std::move(session)}).first;
    }
    auto& [session, wantedBy] = tracked->second;
    wantedBy = update;
    session->state(session->state() | stateBit);
}

} // namespace Kv

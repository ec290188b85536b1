#include "Client/Components/CommandInputs/ChainPick.h"

#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"

#include <functional>

namespace Kv::Components {

using EventContext = ChainSlectionModifiedEvent::EventContext;

ChainPick::ChainPick(ChainSelectionCommandInput& input, Ks::SecondaryFilteringQueryEvent& event,
                     Ks::StrongRef<Ks::Selection> pick)
    : m_input(input),
      m_event(event),
      m_context(event.filterContext()),
      m_pick(std::move(pick)),
      m_isHover(m_context.filteringForPreselection()),
      m_isBulk(m_context.filteringForAreaSelection() || m_context.filteringForSelExtractionFromDefaultSet()),
      m_presence(input),
      m_candidates(input.m_listMembers ? ChainSelections() : input.chains())
{}

void ChainPick::handle()
{
    if (m_isBulk && !addAcceptedChains()) {
        refuse();
        return;
    }

    const auto holder = std::ranges::find_if(m_candidates, [this](const Chain& c) { return c->contains(m_pick); });
    m_isInChain = holder != m_candidates.end();
    rememberForTranscript();
    // A box would select a chain that it is offered at its end. One that is held already is therefore left where it
    // is: offered, it would come back at the end of the box although a later pick of the box swallowed it.
    if (m_isBulk && m_isInChain) {
        if (m_input.value().contains(*holder))
            refuse();
        else
            offer(*holder);
        return;
    }

    if (skipsAnalysis()) {
        const Chain made = makeNewChain();
        if (isGone())
            leave();
        else
            selectNewChain(made);
        return;
    }
    for (const Chain& chain : m_candidates) {
        if (actOn(chain) == Course::Settled)
            return;
    }
    if (isGone())
        leave();
    else
        conclude();
}

/// False when one of them has the event's selection already.
bool ChainPick::addAcceptedChains()
{
    for (const Ks::StrongRef<Ks::Selection>& accepted : m_context.acceptedSelections()) {
        const auto chain = Kv::interfaceCast<ChainSelection>(accepted);
        if (chain && chain->contains(m_event.selection()))
            return false;

        // A held chain is accepted too when the box touches it. Asked twice, it would take a pick and then drop it.
        if (chain && !m_input.value().contains(chain))
            m_candidates.push_back(chain);
    }
    return true;
}

void ChainPick::rememberForTranscript()
{
    m_input.m_lastPickInChain = m_isInChain && !m_isHover;
    m_input.m_lastPickOnkText.clear();

    // A box leaves alone a chain that it touches, whereas the replay of that pick would take from it.
    if (m_isHover || (m_isBulk && m_isInChain))
        return;

    const std::wstring text = getONKString(Kv::interfaceCast<Ks::LogicalSelection>(m_pick));
    if (!m_isBulk)
        m_input.m_lastPickOnkText = text;
    else if (!text.empty())
        m_input.m_unrecordedBulkPicks.push_back(text);
}

bool ChainPick::skipsAnalysis() const
{
    using enum EChainConnectivityBehavior;
    const bool joinsInBulk =
        !hasAny(m_input.m_mergeBehavior, EChainingMergeBehavior::Never) &&
        hasAny(m_input.chainConnectivityBehavior(), ConnectedFreeEdges | ConnectedSketchCurves | AllFaces);
    return m_candidates.empty() || (m_isBulk && !joinsInBulk);
}

EChainingPossibility ChainPick::analyze(const Chain& chain)
{
    return chain->analyzeChainingPossibility(
        m_pick, m_input.m_needChainBehavior, m_input.m_behavior, m_input.m_needCoplanar, m_input.m_needMultiChain,
        m_input.m_needConstructionCurveChain, m_input.m_mergeBehavior, validator(), m_analyzed);
}

ChainPick::Course ChainPick::actOn(const Chain& chain)
{
    using enum EChainingPossibility;
    if (isGone())
        return leave();
    const EChainingPossibility possibility = analyze(chain);
    if (isGone())
        return leave();
    switch (possibility) {
    case JoinsAtFreeEnd:
        if (m_extended || isLeftToAnother(chain))
            return Course::GoesOn;
        return isGone() ? leave() : extend(chain);
    case PartlyInChain:
    case PickInsideChain:
        return shorten(chain);
    case SameChain:
        return pickWhole(chain);
    case SwallowsChain:
        return swallow(chain);
    case NotConcerned:
        m_newChain = m_analyzed;
        return Course::GoesOn;
    case Refused:
    case CrossesChain:
    case StaleChain:
    case Disconnected:
        return giveUp();
    }

    // A code that calls for nothing leaves the pick to the other chains.
    return Course::GoesOn;
}

/// The chain that the user is working on, the last one, has the first claim to a pick that it could take or holds.
/// A pick that another chain holds is taken from that one when its turn comes, so it ends up in one chain.
bool ChainPick::isLeftToAnother(const Chain& chain)
{
    const Chain& last = m_candidates.back();
    return !chain->equals(last.get()) &&
           (analyze(last) == EChainingPossibility::JoinsAtFreeEnd || last->contains(m_pick));
}

ChainPick::Course ChainPick::extend(const Chain& chain)
{
    m_extended = m_isHover ? chain->clone() : ownChain(chain);
    if (isGone())
        return leave();
    noteChangeInBulk();
    // The chain may ask a handler for the curves of its entries as it joins the pick, and whoever answers may end the
    // command.
    m_extended->merge(m_analyzed, /*replace=*/false, /*takeOtherSeed=*/true, /*appendOnly=*/false);
    if (isGone())
        return leave();
    if (!m_isHover)
        announceGrowth(m_extended);
    return Course::GoesOn;
}

ChainPick::Course ChainPick::shorten(const Chain& chain)
{
    if (!m_input.m_allowSplittingOfChain && chain->canRemovalCauseSplit(m_analyzed))
        return giveUp();
    if (m_isHover)
        return offer(m_analyzed);

    noteChangeInBulk();
    const Chain shortened = ownChain(chain);
    if (isGone())
        return leave();
    // What shows the entries that the chain loses may end the command.
    const ChainSelections tails = shortened->removeSelection(m_analyzed->existingEquivalentSelection());
    if (isGone())
        return leave();
    m_input.throwChainSelectionModifiedEvent(EventContext::Shortened, shortened);
    if (isGone())
        return leave();
    noteModified(shortened);
    std::ranges::for_each(tails, &ChainSelection::revalidate);
    changeInput(tails, {});
    return consume();
}

/// Offered a chain that is selected, the platform unselects it.
ChainPick::Course ChainPick::pickWhole(const Chain& chain)
{
    // A chain that the pick has extended already, in a copy, is not to be lost. The chain that the pick unselects then
    // leaves in the same change: a second one would record the pick twice.
    if (!m_copies.empty()) {
        changeInput({}, m_input.m_lastPickInChain ? ChainSelections{chain} : ChainSelections{});
        if (isGone())
            return leave();
        if (m_input.m_lastPickInChain)
            return consume();
    }
    if (m_input.m_lastPickInChain)
        return offer(chain);
    return m_isBulk ? refuse() : Course::GoesOn;
}

ChainPick::Course ChainPick::swallow(const Chain& chain)
{
    if (m_isHover)
        return offer(m_analyzed);

    if (m_input.m_lastPickInChain) {
        m_dropped.push_back(chain);
    } else if (m_extended && !m_input.value().contains(chain)) {
        takeOverInBulk(chain);
    } else if (m_extended) {
        m_absorbed.push_back(chain);
    } else {
        noteChangeInBulk();
        m_extended = ownChain(chain);
        if (isGone())
            return leave();
        m_extended->merge(m_analyzed, /*replace=*/true, /*takeOtherSeed=*/false, /*appendOnly=*/false);
        announceGrowth(m_extended);
        if (isGone())
            return leave();
        noteModified(m_extended);
    }
    return Course::GoesOn;
}

/// A box selects at its end what it has accepted, so such a chain cannot be taken away as it is swallowed. It takes the
/// place of the chain that swallowed it instead, with that chain's entries.
void ChainPick::takeOverInBulk(const Chain& accepted)
{
    accepted->merge(m_extended, /*replace=*/true, /*takeOtherSeed=*/false, /*appendOnly=*/false);
    if (const auto copy = std::ranges::find(m_copies, m_extended); copy != m_copies.end())
        m_copies.erase(copy);
    else if (m_input.value().contains(m_extended))
        m_absorbed.push_back(m_extended);
    m_input.m_modificationContexts.erase(m_extended);
    m_extended = accepted;
    noteModified(m_extended);
}

ChainPick::Chain ChainPick::makeNewChain() const
{
    if (const auto chain = Kv::interfaceCast<ChainSelection>(m_event.selection()))
        return chain;
    return ChainSelection::makeFromSelection(m_pick, m_input.m_behavior, m_input.m_needChainBehavior,
                                             m_input.m_needCoplanar, m_input.m_needConstructionCurveChain,
                                             m_input.m_mergeBehavior, validator());
}

void ChainPick::conclude()
{
    if (!m_dropped.empty()) {
        changeInput({}, m_dropped);
        consume();
    } else if (!m_extended) {
        selectNewChain(m_newChain);
    } else if (m_isHover) {
        offer(m_extended);
    } else {
        changeInput({}, m_absorbed);
        consume();
    }
}

void ChainPick::selectNewChain(const Chain& chain)
{
    if (!chain)
        return;

    // The other picks of a box still count.
    if (!m_context.filteringForAreaSelection())
        m_context.selectionsProcessed(true);

    if (chain->isClosed() ? m_input.m_needOpenChain : m_input.m_needClosedChain) {
        refuse();
    } else if (m_isHover) {
        offer(chain);
    } else if (m_input.m_selectWholeChain) {
        const Chain shared = sharedInstanceOf(chain->forAnalysis(/*marked=*/false));
        if (isGone()) {
            leave();
            return;
        }
        if (m_isBulk)
            m_input.m_newBulkChains.push_back(shared);
        if (m_isBulk && m_input.isHeldByAnotherInput(shared))
            holdAtOnce(shared);
        else if (!isGone())
            offer(shared);
        else
            leave();
    } else if (m_input.m_listMembers) {
        std::ranges::copy(chain->chainedSelections(), std::back_inserter(*m_input.m_listMembers));
        refuse();
    } else {
        m_input.changeSelections(chain->chainedSelections(), {});
        refuse();
    }
}

/// A box selects at its end what it has accepted, whatever a later pick of the box did meanwhile to a copy of it. A
/// chain that another input holds is therefore held at once, behind the chains that the box accepted before it, so
/// that the chains keep the order of the picks.
void ChainPick::holdAtOnce(const Chain& shared)
{
    ChainSelections toAdd;
    for (const Ks::StrongRef<Ks::Selection>& accepted : m_context.acceptedSelections()) {
        if (const auto earlier = Kv::interfaceCast<ChainSelection>(accepted))
            toAdd.push_back(earlier);
    }
    toAdd.push_back(shared);
    changeInput(toAdd, {});
    refuse();
}

ChainPick::Chain ChainPick::sharedInstanceOf(const Chain& chain) const
{
    if (Ks::TranscriptMgr::get()->replaying()) {
        chain->acceptHitInfo(Kv::interfaceCast<Ks::LogicalSelection>(m_pick.get()),
                             Ks::LogicalSelection::EHitInfoType::Selection);
    }

    // The instance may stem from a hover over another entry or under other settings, and have that seed and those.
    // One that another input holds keeps them, since that input's chain must not change under it.
    const auto shared = Kv::interfaceCast<ChainSelection>(chain->existingEquivalentSelection());
    if (shared != chain && !m_input.isHeldByAnotherInput(shared) && !isGone())
        shared->merge(chain, /*replace=*/true, /*takeOtherSeed=*/false, /*appendOnly=*/false);
    return shared;
}

ChainPick::Course ChainPick::offer(const Chain& chain)
{
    m_event.selection(chain->existingEquivalentSelection());
    m_event.permitted(true);
    return Course::Settled;
}

ChainPick::Course ChainPick::refuse()
{
    m_event.permitted(false);
    return Course::Settled;
}

/// The pick is dealt with, and nothing that lies behind it is to be tried.
ChainPick::Course ChainPick::consume()
{
    m_context.selectionsProcessed(true);
    return refuse();
}

/// The input has gone meanwhile: the pick is taken by nothing, and the input is touched no more.
ChainPick::Course ChainPick::leave()
{
    return refuse();
}

/// A candidate objects to the pick. An earlier one may have taken it already, which must not go unheard.
ChainPick::Course ChainPick::giveUp()
{
    if (m_extended && !m_isHover)
        changeInput({}, m_absorbed);
    return consume();
}

void ChainPick::announceGrowth(const Chain& chain)
{
    m_input.throwChainSelectionModifiedEvent(EventContext::Extended, chain);
    if (SelectionMgr* manager = isGone() ? nullptr : SelectionMgr::activeSessionSelectionMgr())
        manager->selectionBegin(chain);
}

/// A gesture of several picks that changes a chain cannot be replayed as a list of what the input holds at its end.
void ChainPick::noteChangeInBulk()
{
    m_input.m_bulkChangedAChain |= m_isBulk && !m_isHover;
}

void ChainPick::noteModified(const Chain& chain)
{
    m_input.m_modificationContexts[chain] = ChainSelectionCommandInput::ChainModificationContext::Modified;
}

/// The chain for the pick to change: the held one, or a copy when another input holds it too. The copy takes the
/// held chain's place in this input when the input changes.
ChainPick::Chain ChainPick::ownChain(const Chain& chain)
{
    if (!m_input.isHeldByAnotherInput(chain))
        return chain;
    Chain copy = chain->makeMutable();
    m_replaced.push_back(chain);
    m_copies.push_back(copy);
    return copy;
}

void ChainPick::changeInput(const ChainSelections& toAdd, const ChainSelections& toRemove)
{
    const auto isHeld = [this](const Chain& chain) { return m_input.value().contains(chain); };
    Ks::Selections added(m_copies.begin(), m_copies.end());
    std::ranges::copy_if(toAdd, std::back_inserter(added), std::not_fn(isHeld));
    Ks::Selections removed(m_replaced.begin(), m_replaced.end());
    std::ranges::copy_if(toRemove, std::back_inserter(removed), isHeld);
    m_copies.clear();
    m_replaced.clear();

    if (added.empty() && removed.empty())
        m_input.changed();
    else
        m_input.changeSelections(added, removed);
}

IChainingValidator* ChainPick::validator() const
{
    return m_input.m_needValidationBeforeChainingEntries ? &m_entries : nullptr;
}

} // namespace Kv::Components

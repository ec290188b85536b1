#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Client/Components/Selections/xChain.h"
#include "Platform/Framework/SelectionMgr.h"

#include <unordered_set>

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;
using Ks::BREP::FaceSelection;

namespace {

Ks::Selections membersOf(const StrongRef<Selection>& selection)
{
    const auto chain = Kv::interfaceCast<ChainSelection>(selection);
    return chain ? chain->chainedSelections() : Ks::Selections{selection};
}

void stopShowing(const StrongRef<Selection>& member)
{
    if (SelectionMgr* manager = SelectionMgr::activeSessionSelectionMgr()) {
        manager->selectionEnd(member);
        manager->highlightSet()->remove(member, /*orEquivalent=*/false);
    }
}

bool leavesGap(const ChainEntry& before, const ChainEntry& after)
{
    return before.hasEnds() != after.hasEnds() || before.end != after.start;
}

/// Whether both are faces of one body within one occurrence. The first must still exist.
bool shareBody(const ChainEntry& a, const ChainEntry& b)
{
    const auto first = Kv::interfaceCast<FaceSelection>(a.selection);
    const auto second = Kv::interfaceCast<FaceSelection>(b.selection);
    return first && second && first->isValid() && first->logicalPath().stack() == second->logicalPath().stack();
}

/// Whether the face of the entry is one of all the faces of the body of one that follows it.
bool hasBodyMateAfter(const ChainEntry& entry, UniqueChainEntryList::const_iterator next,
                      UniqueChainEntryList::const_iterator end)
{
    const auto face = Kv::interfaceCast<FaceSelection>(entry.selection);
    if (!face || !isLiveFaceOrAlert(*face))
        return false;
    return std::any_of(next, end, [&](const ChainEntry& other) { return shareBody(entry, other); });
}

bool hasNeighbourAmong(const std::unordered_set<StrongRef<Selection>>& faces, const ChainEntry& entry,
                       EChainConnectivityBehavior bits)
{
    const auto face = Kv::interfaceCast<FaceSelection>(entry.selection);
    return face && std::ranges::any_of(computeFaceNeighbours(bits, *face, /*recursive=*/false),
                                       [&](const auto& neighbour) { return faces.contains(neighbour); });
}

} // namespace

std::vector<std::unique_ptr<xChain>> xChain::removeAChainEntry(const StrongRef<Selection>& selection)
{
    const Ks::Selections erased = eraseEntries(membersOf(selection));
    std::vector<std::unique_ptr<xChain>> runs = split();
    std::ranges::for_each(erased, stopShowing);
    return runs;
}

bool xChain::cutsOffSeveralRuns(const StrongRef<Selection>& selection) const
{
    const std::unique_ptr<xChain> trial = clone();
    trial->eraseEntries(membersOf(selection));

    // A face chain loses one run at most. Its rehearsal would ask for the neighbours of its faces, and report a dead
    // one a second time when the removal itself asks.
    return !trial->isFaceChain() && trial->split().size() > 1;
}

/// Answers those of the selections that were in the chain.
Ks::Selections xChain::eraseEntries(const Ks::Selections& selections)
{
    std::unordered_multiset<const Selection*> unwanted;
    for (const StrongRef<Selection>& selection : selections) {
        if (selection)
            unwanted.insert(selection->uniqueSelection());
    }

    Ks::Selections erased;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (unwanted.extract(entry->selection.get())) {
            erased.push_back(entry->selection);
            entry = m_entries.erase(entry);
        } else {
            ++entry;
        }
    }
    return erased;
}

/// Makes the chain whole again after entries were erased, and answers the runs that no longer belong to it.
std::vector<std::unique_ptr<xChain>> xChain::split()
{
    if (m_entries.empty()) {
        m_start = m_end = ZaGePoint3d::kOrigin;
        m_closed = false;
        return {};
    }
    return isFaceChain() ? splitFaces() : splitCurves();
}

std::vector<std::unique_ptr<xChain>> xChain::splitCurves()
{
    // From the back, so that no entry moves twice.
    std::vector<std::unique_ptr<xChain>> runs;
    for (auto entry = std::prev(m_entries.end()); entry != m_entries.begin();) {
        const auto next = entry--;
        if (leavesGap(*entry, *next))
            runs.push_back(splitOff(next));
    }
    std::ranges::reverse(runs);

    const bool wasClosed = m_closed;
    takeEndsFromEntries();

    // The last run of a loop goes on into the first, unless the loop was opened just there.
    if (wasClosed && !runs.empty() && join(*runs.back(), /*appendOnly=*/false))
        runs.pop_back();
    return runs;
}

std::vector<std::unique_ptr<xChain>> xChain::splitFaces()
{
    std::vector<std::unique_ptr<xChain>> runs;
    if (std::exchange(m_closed, false))
        return runs;
    if (const auto rest = endOfConnectedFaces(); rest != m_entries.end())
        runs.push_back(splitOff(rest));
    return runs;
}

/// The position after the first face that has no neighbour further down the chain.
UniqueChainEntryList::iterator xChain::endOfConnectedFaces()
{
    std::unordered_set<StrongRef<Selection>> later;
    for (const ChainEntry& entry : m_entries)
        later.insert(entry.selection);

    for (auto next = m_entries.begin();;) {
        const ChainEntry& entry = *next++;
        later.erase(entry.selection);

        // Listing all faces of the body for each of them would take quadratic time.
        const bool connected = hasAny(bits(), EChainConnectivityBehavior::AllFaces)
                                   ? hasBodyMateAfter(entry, next, m_entries.end())
                                   : hasNeighbourAmong(later, entry, bits());
        if (!connected)
            return next;
    }
}

/// Moves the entries from `first` on into a new chain.
std::unique_ptr<xChain> xChain::splitOff(UniqueChainEntryList::iterator first)
{
    std::unique_ptr<xChain> run = makeEmptyLikeThis();
    for (auto entry = first; entry != m_entries.end(); entry = m_entries.erase(entry))
        run->m_entries.pushBack(*entry);
    run->takeEndsFromEntries();
    run->computeLineAndPlane();
    return run;
}

void xChain::takeEndsFromEntries()
{
    m_start = m_entries.front().start;
    m_end = m_entries.back().end;
    if (hasEnds())
        updateClosed();
}

} // namespace Kv::Components

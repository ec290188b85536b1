#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Client/Components/Selections/xChain.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"

#include <map>
#include <unordered_map>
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
    if (SelectionMgr* manager = activeAssetSelectionMgr()) {
        manager->selectionEnd(member);
        if (manager->highlightSet()->contains(member))
            manager->highlightSet()->remove(member, /*orEquivalent=*/false);
    }
}

bool leavesGap(const ChainEntry& before, const ChainEntry& after)
{
    return before.hasEnds() != after.hasEnds() || before.end != after.start;
}

/// The neighbours of the faces of a chain, as the chain's rules give them. All faces of a body are the neighbours of
/// each of them, so those are listed once for each body in each occurrence, which keeps a removal from a chain of all
/// of them linear.
class NeighboursOfFaces {
public:
    explicit NeighboursOfFaces(EChainConnectivityBehavior bits) : m_bits(bits) {}

    /// None for a face that no longer exists, which raises a bug alert.
    const Ks::Selections& of(const FaceSelection& face)
    {
        if (!isLiveFaceOrAlert(face))
            return m_none;
        if (!hasAny(m_bits, EChainConnectivityBehavior::AllFaces))
            return m_last = computeFaceNeighbours(m_bits, face, /*recursive=*/false);

        Ks::ObjectPath body = face.logicalPath();
        body.leafQualifier({});
        body.leafClientType({});
        const auto [known, isNew] = m_ofBodies.try_emplace(std::move(body));
        if (isNew)
            known->second = computeFaceNeighbours(m_bits, face, /*recursive=*/false);
        return known->second;
    }

private:
    EChainConnectivityBehavior m_bits;
    std::map<Ks::ObjectPath, Ks::Selections> m_ofBodies;
    Ks::Selections m_last;
    const Ks::Selections m_none;
};

} // namespace

SelectionMgr* activeAssetSelectionMgr()
{
    SessionMgr* sessions = SessionMgr::get(SessionMgr::kCurrentUser, /*create=*/true);
    AssetSession* session = sessions ? sessions->activeAssetSession() : nullptr;
    return session ? session->selectionManager() : nullptr;
}

std::vector<std::unique_ptr<xChain>> xChain::removeAChainEntry(const StrongRef<Selection>& selection)
{
    // Whoever shows an entry hears that it has left before the next one leaves, and before the chain is split.
    eraseEntries(membersOf(selection), stopShowing);
    return split();
}

bool xChain::cutsOffSeveralRuns(const StrongRef<Selection>& selection) const
{
    // A rehearsal, of which nobody hears.
    const std::unique_ptr<xChain> trial = clone();
    trial->eraseEntries(membersOf(selection), [](const StrongRef<Selection>&) {});

    // A face chain loses one run at most. Its rehearsal would ask for the neighbours of its faces, and report a dead
    // one a second time when the removal itself asks.
    return !trial->isFaceChain() && trial->split().size() > 1;
}

void xChain::eraseEntries(const Ks::Selections& selections, void (*whenErased)(const StrongRef<Selection>&))
{
    // The entries of each selection from the front, so that each of the selections, in turn, finds the first that is
    // left of its own.
    struct EntriesOfOne {
        std::vector<UniqueChainEntryList::iterator> entries;
        std::size_t left = 0; ///< those before it are erased
    };
    std::unordered_map<const Selection*, EntriesOfOne> entriesOf;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
        entriesOf[entry->selection.get()].entries.push_back(entry);

    for (const StrongRef<Selection>& selection : selections) {
        const auto found = selection ? entriesOf.find(selection->uniqueSelection()) : entriesOf.end();
        if (found == entriesOf.end() || found->second.left == found->second.entries.size())
            continue;
        const auto entry = found->second.entries[found->second.left++];
        const StrongRef<Selection> erased = entry->selection;
        m_entries.erase(entry);
        whenErased(erased);
    }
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
    // A join can bring one face twice: each of its entries counts.
    std::unordered_multiset<const Selection*> later;
    for (const ChainEntry& entry : m_entries)
        later.insert(entry.selection.get());

    NeighboursOfFaces neighbours(bits());
    const auto isLater = [&](const StrongRef<Selection>& neighbour) { return later.contains(neighbour.get()); };
    for (auto next = m_entries.begin();;) {
        const ChainEntry& entry = *next++;
        later.erase(later.find(entry.selection.get()));
        const auto face = Kv::interfaceCast<FaceSelection>(entry.selection);
        if (!face || !std::ranges::any_of(neighbours.of(*face), isLater))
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

#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Client/Components/Selections/xChain.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"

#include <map>
#include <unordered_map>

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

/// The faces further down a chain, as a walk from its front passes them. Where all faces of a body are the neighbours
/// of each of them, the one list of a body is made once, and how many of the faces further down it holds is counted
/// once and kept up as the walk goes on, which keeps the walk over a chain of all of them linear.
class FacesFurtherDown {
public:
    /// A join can bring one face twice: each of its entries counts.
    FacesFurtherDown(const UniqueChainEntryList& entries, EChainConnectivityBehavior bits) : m_bits(bits)
    {
        for (const ChainEntry& entry : entries)
            ++m_left[entry.selection.get()];
    }

    /// The walk has come to this entry, which is no longer further down.
    void reach(const ChainEntry& entry)
    {
        const Selection* face = entry.selection.get();
        if (const auto left = m_left.find(face); left != m_left.end() && --left->second == 0)
            m_left.erase(left);
        if (const auto bodies = m_bodiesHolding.find(face); bodies != m_bodiesHolding.end()) {
            for (const std::size_t body : bodies->second)
                --m_leftOfBody[body];
        }
    }

    /// None of a face that no longer exists, which raises a bug alert.
    bool hasNeighbourFurtherDown(const FaceSelection& face)
    {
        if (!isLiveFaceOrAlert(face))
            return false;
        if (hasAny(m_bits, EChainConnectivityBehavior::AllFaces))
            return m_leftOfBody[bodyOf(face)] > 0;
        return std::ranges::any_of(
            computeFaceNeighbours(m_bits, face, /*recursive=*/false),
            [this](const StrongRef<Selection>& neighbour) { return m_left.contains(neighbour.get()); });
    }

private:
    /// Each body in each occurrence once.
    std::size_t bodyOf(const FaceSelection& face)
    {
        Ks::ObjectPath body = face.logicalPath();
        body.leafQualifier({});
        body.leafClientType({});
        const auto [known, isNew] = m_bodies.try_emplace(std::move(body), m_leftOfBody.size());
        if (!isNew)
            return known->second;

        std::size_t left = 0;
        for (const StrongRef<Selection>& neighbour : computeFaceNeighbours(m_bits, face, /*recursive=*/false)) {
            if (const auto found = m_left.find(neighbour.get()); found != m_left.end())
                left += found->second;
            m_bodiesHolding[neighbour.get()].push_back(known->second);
        }
        m_leftOfBody.push_back(left);
        return known->second;
    }

    EChainConnectivityBehavior m_bits;
    std::unordered_map<const Selection*, std::size_t> m_left;
    std::map<Ks::ObjectPath, std::size_t> m_bodies;
    std::vector<std::size_t> m_leftOfBody;
    std::unordered_map<const Selection*, std::vector<std::size_t>> m_bodiesHolding;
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
    FacesFurtherDown further(m_entries, bits());
    for (auto next = m_entries.begin();;) {
        const ChainEntry& entry = *next++;
        further.reach(entry);
        const auto face = Kv::interfaceCast<FaceSelection>(entry.selection);
        if (!face || !further.hasNeighbourFurtherDown(*face))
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

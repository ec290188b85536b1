/*
 * Judges how a pick relates to a held chain, and carries out joins and removals.
 * analyzeChainingPossibility has the pick made into a chain, leaves that in `analyzed` for the
 * next held chain, and then asks in a fixed order about shared entries, merge limits and touching
 * ends; the first question that settles the matter gives the answer. The judging leaves the held
 * chain unchanged, while merge, mergeChain and removeSelection work on m_chain in place.
 */
#include "Client/Components/Selections/ChainSelection.h"
#include "Platform/Design/Body.h"
#include "Platform/Framework/SelectionMgr.h"

#include <unordered_map>

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;
using enum EChainingPossibility;

namespace {

/// Walks the shorter list, so that a long pick is cheap against many short chains.
std::size_t countCommon(const UniqueChainEntryList& a, const UniqueChainEntryList& b)
{
    // The test is strict, so the lists are swapped at most once. With 200 entries against 3, only
    // 3 lookups are made.
    if (b.size() < a.size())
        return countCommon(b, a);
    return std::ranges::count_if(a, [&](const ChainEntry& entry) { return b.contains(entry.selection); });
}

EChainingPossibility judgeOverlap(const xChain& held, const xChain& picked, std::size_t common, bool grow,
                                  bool multiChain)
{
    const bool pickedIsInside = common == picked.entries().size();
    // An empty held chain arrives here with common at 0, which equals its size, so any pick with
    // entries swallows it. With held A, B, C and picked B, C, D, common is 2 and neither list is
    // covered.
    if (common == held.entries().size())
        return pickedIsInside ? SameChain : SwallowsChain;
    // Among several chains, a pick that did not grow matters to this one only if it lies wholly
    // inside.
    if (multiChain)
        return grow ? PartlyInChain : pickedIsInside ? PickInsideChain : NotConcerned;

    // Faces have no ends that an overlap could miss.
    const bool neitherHasEnds = !held.hasEnds() && !picked.hasEnds();
    // For a chain that must stay the only one, an overlap is accepted if the chain is closed,
    // shares an end with the pick, or if neither has ends.
    return held.isClosed() || held.sharesEndWith(picked) || neitherHasEnds ? PartlyInChain : CrossesChain;
}

EChainingPossibility judgeContact(InterChainConnectionType contact, bool multiChain, EChainingMergeBehavior merge)
{
    switch (contact) {
    case InterChainConnectionType::AtStart:
    case InterChainConnectionType::AtEnd:
        // Never holds back a touching pick only among several chains. An ungrown pick under Never
        // has already been turned away by analyzeChainingPossibility.
        return multiChain && hasAny(merge, EChainingMergeBehavior::Never) ? NotConcerned : JoinsAtFreeEnd;
    case InterChainConnectionType::None:
        return multiChain ? NotConcerned : Disconnected;
    case InterChainConnectionType::AtJoint:
        // With several chains allowed, a pick that branches off can start its own; with only one
        // allowed there is no place for it.
        return multiChain ? NotConcerned : Refused;
    case InterChainConnectionType::BothEnds:
        break;
    }
    return NotConcerned;
}

bool leadToDifferentBodies(const Ks::ObjectPath& a, const Ks::ObjectPath& b)
{
    const auto* first = Kv::interfaceCast<Ks::BREP::Body>(a.leaf());
    const auto* second = Kv::interfaceCast<Ks::BREP::Body>(b.leaf());
    // Kernel bodies are compared, so two Body objects over the same one count as the same body. If
    // either leaf is not a body, the paths are not held to differ.
    return first && second && first->kernelBody() != second->kernelBody();
}

} // namespace

EChainingPossibility ChainSelection::analyzeChainingPossibility(const StrongRef<Selection>& pick, bool grow,
                                                                const StrongRef<ChainConnectivityBehavior>& behavior,
                                                                bool coplanar, bool multiChain, bool construction,
                                                                EChainingMergeBehavior merge,
                                                                IChainingValidator* validator,
                                                                StrongRef<ChainSelection>& analyzed) const
{
    // Comes before anything is grown, and leaves `analyzed` as the caller passed it.
    if (isStale())
        return StaleChain;
    if (!analyzed)
        createAnalyzedSelection(pick, grow, behavior, coplanar, construction, merge, validator, analyzed);
    if (!analyzed || analyzed->entries().empty())
        return Refused;
    // The caller's reference may change here to a marked copy. On the next held chain it is
    // already marked and is passed on as it is.
    analyzed = analyzed->forAnalysis(/*marked=*/true);

    // Overlap is judged before the merge limits, so those never hide that the pick shares entries
    // with this chain. An empty chain has no ends to touch and is settled here too.
    if (const std::size_t common = countCommon(entries(), analyzed->entries()); common > 0 || entries().empty())
        return judgeOverlap(*m_chain, *analyzed->m_chain, common, grow, multiChain);
    if (!grow && hasAny(merge, EChainingMergeBehavior::Never))
        return NotConcerned;
    if (isKeptApartFrom(pick, merge) || (coplanar && !isCoPlanarWith(pick)))
        return NotConcerned;
    return judgeContact(getConnectionType(analyzed), multiChain, merge);
}

void ChainSelection::createAnalyzedSelection(const StrongRef<Selection>& pick, bool grow,
                                             const StrongRef<ChainConnectivityBehavior>& behavior, bool coplanar,
                                             bool construction, EChainingMergeBehavior merge,
                                             IChainingValidator* validator, StrongRef<ChainSelection>& analyzed) const
{
    if (isStale())
        return;
    // A pick that is already a chain is taken as it stands, without growing or asking the
    // validator.
    if (const auto chain = Kv::interfaceCast<ChainSelection>(pick)) {
        analyzed = chain;
        return;
    }
    // An ungrown pick gets rules of its own that connect nothing, and the resulting chain keeps
    // these as its connectivityBehavior.
    const StrongRef<ChainConnectivityBehavior> rules =
        grow ? behavior : ChainConnectivityBehavior::make(EChainConnectivityBehavior::None);
    analyzed = makeFromSelection(pick, rules, grow, coplanar, construction, merge, validator);
}

bool ChainSelection::isStale() const
{
    // One dead entry makes the whole chain stale; an empty chain is not stale.
    return !std::ranges::all_of(entries(), &ChainEntry::isValid);
}

/// Whether the pick is of another kind or another body than the seed, where `merge` minds that.
bool ChainSelection::isKeptApartFrom(const StrongRef<Selection>& pick, EChainingMergeBehavior merge) const
{
    const auto pickedChain = Kv::interfaceCast<ChainSelection>(pick);
    // A picked chain is represented by its seed, or by its first entry when the seed is gone.
    const auto picked = pickedChain ? pickedChain->logicalSeed() : Kv::interfaceCast<Ks::LogicalSelection>(pick);
    const auto seed = logicalSeed();
    if (!picked || !seed)
        return false;

    const Ks::ObjectPath& a = picked->possiblyInvalidLogicalPath();
    const Ks::ObjectPath& b = seed->possiblyInvalidLogicalPath();
    // The two limits are independent and either is enough. Under SameKindOnly, an edge (128) is
    // kept apart from a face (64).
    return (hasAny(merge, EChainingMergeBehavior::SameKindOnly) && a.leafClientType() != b.leafClientType()) ||
           (hasAny(merge, EChainingMergeBehavior::SameBodyOnly) && leadToDifferentBodies(a, b));
}

bool ChainSelection::merge(const StrongRef<ChainSelection>& other, bool replace, bool takeOtherSeed, bool appendOnly)
{
    if (!other)
        return false;

    // Cloning keeps the two selections from owning one chain together. The seed and append options
    // have no effect on this path.
    if (replace) {
        m_chain = other->m_chain->clone();
    } else {
        if (takeOtherSeed)
            m_chain->clearSeed();
        if (!m_chain->join(*other->m_chain, appendOnly))
            return false;
        // The new seed can be marked only after the join, when the other chain's entries are part
        // of this one.
        if (takeOtherSeed)
            m_chain->markEverySeed(other->getPickSelelection(/*fallback=*/true));
    }
    membersChanged();
    return true;
}

bool ChainSelection::mergeChain(const StrongRef<ChainSelection>& other, bool otherSeedWins)
{
    if (!other)
        return false;

    // Finding the seed walks the chain, so it is done before the join only when this chain is to lose its mark.
    const StrongRef<Selection> yieldedSeed = otherSeedWins ? getPickSelelection(/*fallback=*/false) : nullptr;
    (otherSeedWins ? m_chain : other->m_chain)->clearSeed();
    // One side has given up its seed mark by now, so that the joined chain does not end up with
    // two.
    const bool joined = m_chain->join(*other->m_chain, /*appendOnly=*/false);
    if (!joined)
        m_chain->setSeed(otherSeedWins ? yieldedSeed : getPickSelelection(/*fallback=*/false));
    membersChanged();
    return joined;
}

void ChainSelection::membersChanged()
{
    invalidate();
    revalidate();
}

ChainSelections ChainSelection::removeSelection(const StrongRef<Selection>& selection)
{
    // The highlight is dropped while the selection is still a member. There may be no active
    // selection manager, and the removal goes ahead without one.
    if (SelectionMgr* manager = activeAssetSelectionMgr(); manager && manager->highlightSet()->contains(selection))
        manager->highlightSet()->remove(selection, /*orEquivalent=*/false);

    ChainSelections tails;
    // Each run that is cut off becomes a selection of its own under this chain's path, with
    // neither the clone nor the analysis mark.
    for (std::unique_ptr<xChain>& run : m_chain->removeAChainEntry(selection))
        tails.push_back(make(std::move(run), possiblyInvalidLogicalPath()));
    return tails;
}

bool ChainSelection::removeSelection(const StrongRef<Selection>& selection, StrongRef<ChainSelection>& tail)
{
    // Asked before anything changes, because the removal below is done in place and is not undone.
    if (m_chain->cutsOffSeveralRuns(selection))
        return false;
    // At most one run can come back after the test above, so taking the first loses nothing.
    // `tail` keeps its old value when none does.
    if (const ChainSelections tails = removeSelection(selection); !tails.empty())
        tail = tails.front();
    return true;
}

bool ChainSelection::canRemovalCauseSplit(const StrongRef<ChainSelection>& other) const
{
    if (!other)
        return false;

    // Keyed by address, so the other chain must hold the same selection instances, not merely
    // equal ones.
    std::unordered_map<const Selection*, std::ptrdiff_t> positions;
    for (std::ptrdiff_t position = 0; const ChainEntry& entry : entries())
        positions.emplace(entry.selection.get(), position++);

    std::optional<std::ptrdiff_t> previous;
    for (const ChainEntry& entry : other->entries()) {
        const auto found = positions.find(entry.selection.get());
        if (found == positions.end())
            return false;
        const std::ptrdiff_t position = found->second;
        const bool isAtEnd = position == 0 || position == std::ssize(entries()) - 1;
        // Neighbours may follow in either direction. In a chain of five, positions 2, 3 and 3, 2
        // pass; 1, 3 fails for the gap, and 0, 1 fails because 0 is an end.
        if (isAtEnd || (previous && std::abs(position - *previous) != 1))
            return false;
        previous = position;
    }
    return true;
}

} // namespace Kv::Components

#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Selections/xChain.h"
#include "Platform/Data/LogicalSelection.h"

#include <functional>

class FACE;

namespace Kv::Components {

/// How the chain that a pick grows into relates to a chain that is held.
enum class EChainingPossibility : std::int32_t {
    JoinsAtFreeEnd = 0,  ///< it continues the held chain
    Refused = 1,         ///< it is empty, or branches off a chain that must stay the only one
    PartlyInChain = 2,   ///< the two have some entries in common
    SameChain = 3,       ///< they have the same entries
    PickInsideChain = 4, ///< the pick, which did not grow, is one of the held chain's entries
    SwallowsChain = 5,   ///< it has all of the held chain's entries, and more
    CrossesChain = 7,    ///< it overlaps a chain that must stay the only one, away from its ends
    NotConcerned = 8,    ///< it is a matter for another chain, or a new one
    StaleChain = 9,      ///< an entry of the held chain no longer exists
    Disconnected = 10,   ///< it does not touch a chain that must stay the only one
};

/// What keeps a pick from joining a chain that it touches.
enum class EChainingMergeBehavior : std::uint32_t {
    Always = 0,
    SameBodyOnly = 0x2,
    SameKindOnly = 0x4,
    Never = 0x8, ///< except that a grown pick still joins a chain that must stay the only one
};

template <>
inline constexpr bool kIsBitSet<EChainingMergeBehavior> = true;

class ChainSelection;
using ChainSelections = std::vector<Ks::StrongRef<ChainSelection>>;

/// The selection of one chain of edges, sketch curves, faces, or whatever a chaining handler knows.
///
/// Merging and removing change the object in place, also while it is the shared instance. To try something out, work on
/// a `clone` or on what `makeMutable` answers.
class KV_API ChainSelection : public Ks::GroupSelection {
    KV_DECLARE_INTERFACE

public:
    /// Null without a chain.
    static Ks::StrongRefCreator<ChainSelection> make(std::unique_ptr<xChain> chain, const Ks::ObjectPath& path);

    /// The chain of a pick, which is its seed. Null for a pick that is no logical selection; empty for one that is
    /// vetoed, or of a kind that nobody chains.
    ///
    /// With `construction`, a construction curve grows through its like. `merge` plays no part in a new chain.
    static Ks::StrongRefCreator<ChainSelection> makeFromSelection(const Ks::StrongRef<Ks::Selection>& pick,
                                                                  Ks::StrongRef<ChainConnectivityBehavior> behavior,
                                                                  bool grow, bool coplanar, bool construction,
                                                                  EChainingMergeBehavior merge,
                                                                  IChainingValidator* validator);
    static Ks::StrongRefCreator<ChainSelection> makeFromSelection(const Ks::StrongRef<Ks::Selection>& pick,
                                                                  Ks::StrongRef<ChainConnectivityBehavior> behavior,
                                                                  bool grow, bool coplanar, bool construction,
                                                                  IChainingValidator* validator);

    /// The chain of the listed edges or sketch curves, up to the first path of any other kind. An edge that its body
    /// lacks, and an entity that meets neither end when its turn comes, is left out. Null when nothing starts a chain.
    ///
    /// Unless `keepFirstDirection`, the first entity is made to run towards the second.
    static Ks::StrongRefCreator<ChainSelection> makeFromSelection(const std::vector<Ks::ObjectPath>& paths,
                                                                  bool keepFirstDirection, bool appendOnly);

    /// The chain of the first sketch curve and of all that continue it, in whatever order they are listed. Paths that
    /// are left over raise a bug alert. The seed is the first curve, or the last one added that `isPick` names.
    static Ks::StrongRefCreator<ChainSelection>
    makeOrderedChainFromUnorderedSelection(const std::vector<Ks::ObjectPath>& paths, IChainingValidator* validator,
                                           const std::function<bool(const Ks::ObjectPath&)>& isPick);

    /// Appends `face` and the faces that continue it smoothly, depth first; unless `recursive`, only those next to it.
    static void collectTangentContinuousFaces(FACE* face, std::vector<FACE*>& faces, bool recursive);

    /// A copy that never compares equal to its original.
    Ks::StrongRefCreator<ChainSelection> clone() const;

    /// A copy of the shared instance; for any other object, that object and null respectively.
    Ks::StrongRef<ChainSelection> makeMutable();
    Ks::StrongRefCreator<ChainSelection> makeIfUnique() const;

    /// This chain with or without the mark that keeps the chain of a pick apart from an equal one that is held. The
    /// shared instance is copied for that.
    Ks::StrongRef<ChainSelection> forAnalysis(bool marked);

    bool contains(const Ks::StrongRef<Ks::Selection>& selection) const { return entries().contains(selection); }
    bool isClosed() const { return m_chain->isClosed(); }
    bool isCoPlanarWith(const Ks::StrongRef<Ks::Selection>& selection) const;

    /// The rules by which the chain meets others: those that it was made with.
    const Ks::StrongRef<ChainConnectivityBehavior>& connectivityBehavior() const { return m_chain->behavior(); }

    /// In chain order.
    Ks::Selections chainedSelections() const;
    Ks::Selections groupedSelections() const override { return chainedSelections(); }
    UniqueChainEntryList& getChainEntryList() { return m_chain->entries(); }
    const UniqueChainEntryList& getChainEntryList() const { return entries(); }

    /// Appends the curves in chain order and direction, in model coordinates: a null one for an entry that has none.
    void getChainCurves(CurveChain& curves) const { m_chain->chainCurves(curves); }

    /// The seed: what the user picked to make the chain or last extend it. When that has left the chain, null, or with
    /// `fallback` the first entry.
    Ks::StrongRef<Ks::Selection> getPickSelelection(bool fallback) const { return m_chain->seedSelection(fallback); }

    /// False when the selection is not in the chain.
    bool setSeedSelection(const Ks::StrongRef<Ks::Selection>& selection) { return m_chain->setSeed(selection); }

    /// That of the seed.
    ZaGePoint3d localHitPoint(EHitInfoType type) const override;

    /// The end of a chain whose last entry is an edge or a sketch curve; otherwise the origin.
    ZaGePoint3d getSuitablePtfromLastEntry() const;

    /// Whether `other` is a chain that passes the same points in the same order. Entries without ends must be the same
    /// selections.
    bool isChainEqual(const Ks::StrongRef<Ks::Selection>& other) const;

    InterChainConnectionType getConnectionType(const Ks::StrongRef<ChainSelection>& other) const;

    /// How the chain of `pick` relates to this one. That chain is made when `analyzed` is null and left there, marked
    /// for analysis, so that a caller grows it once for all its chains.
    EChainingPossibility analyzeChainingPossibility(const Ks::StrongRef<Ks::Selection>& pick, bool grow,
                                                    const Ks::StrongRef<ChainConnectivityBehavior>& behavior,
                                                    bool coplanar, bool multiChain, bool construction,
                                                    EChainingMergeBehavior merge, IChainingValidator* validator,
                                                    Ks::StrongRef<ChainSelection>& analyzed) const;

    /// Sets `analyzed` to the chain of `pick`, or to a pick that is a chain. Does nothing when this chain is stale.
    void createAnalyzedSelection(const Ks::StrongRef<Ks::Selection>& pick, bool grow,
                                 const Ks::StrongRef<ChainConnectivityBehavior>& behavior, bool coplanar,
                                 bool construction, EChainingMergeBehavior merge, IChainingValidator* validator,
                                 Ks::StrongRef<ChainSelection>& analyzed) const;

    /// Joins the other chain to this one (see xChain::join), or with `replace` becomes a copy of it.
    bool merge(const Ks::StrongRef<ChainSelection>& other, bool replace, bool takeOtherSeed, bool appendOnly);

    /// Joins the other chain to this one, and leaves one of the two seeds. `other` may lose its own.
    bool mergeChain(const Ks::StrongRef<ChainSelection>& other, bool otherSeedWins);

    /// Removes a selection, or the members of a chain, and answers the runs that this cuts off: one for each gap.
    [[nodiscard]] ChainSelections removeSelection(const Ks::StrongRef<Ks::Selection>& selection);

    /// The same for one entry or one run of them. `tail` is set only when a run is cut off. A removal that would cut
    /// off several, for which `tail` has no room, changes nothing and answers false.
    bool removeSelection(const Ks::StrongRef<Ks::Selection>& selection, Ks::StrongRef<ChainSelection>& tail);

    /// Whether the other chain is one run of this chain's entries, without the first and the last of them. So it is
    /// for an inner run of a closed loop too, although taking that out only opens the loop.
    bool canRemovalCauseSplit(const Ks::StrongRef<ChainSelection>& other) const;

protected:
    ChainSelection(std::unique_ptr<xChain> chain, const Ks::ObjectPath& path, bool isClone);

    Kv::InterfaceId onSelectionType() const override { return interfaceId(); }
    int onCompare(const Ks::Selection* other) const override;
    std::wstring onTypeName() const override;
    std::wstring onUserNamePlural() const override;

private:
    /// The leaf qualifier of a chain's own path, which names none of the leaf's parts.
    static constexpr Ks::Qualifier kChainQualifier = ~Ks::Qualifier{0};

    static Ks::StrongRefCreator<ChainSelection> makeFromEntity(const Ks::StrongRef<Ks::LogicalSelection>& entity,
                                                               bool reversed);

    const UniqueChainEntryList& entries() const { return m_chain->entries(); }
    Ks::StrongRef<Ks::LogicalSelection> logicalSeed() const;
    std::wstring nameBy(std::wstring (Ks::Selection::*nameOfEntry)() const) const;
    bool isStale() const;
    bool isKeptApartFrom(const Ks::StrongRef<Ks::Selection>& pick, EChainingMergeBehavior merge) const;
    void membersChanged();

    std::unique_ptr<xChain> m_chain;
    bool m_isClone;
    bool m_isForAnalysis = false;
};

} // namespace Kv::Components

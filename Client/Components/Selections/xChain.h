#pragma once

#include "Client/Components/Selections/ChainConnectivityBehavior.h"
#include "Client/Components/Selections/ChainEntry.h"
#include "Client/Components/Selections/IChainingValidator.h"
#include "Platform/Geometry/ZaGeLine3d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Ks::BREP {
class EdgeSelection;
}

namespace Kv {
class SelectionMgr;
}

namespace Kv::Components {

struct EntityEnds;

/// The selection manager of the host's active asset session, which shows the entries of the chains that are selected
/// or highlighted; null while there is none.
SelectionMgr* activeAssetSelectionMgr();

/// How another chain touches this one.
enum class InterChainConnectionType : std::int32_t {
    None = 0,     ///< also when either chain is empty or closed
    AtStart = 1,  ///< at the start only
    AtEnd = 2,    ///< at the end, and perhaps at the start too
    BothEnds = 3, ///< curves: it lies over this chain; faces: it closes this chain
    AtJoint = 4,  ///< where two entries meet
};

/// Some of the two ends of a chain or an entity.
struct FreeEnds {
    bool atStart = false;
    bool atEnd = false;

    bool any() const { return atStart || atEnd; }
};

/// An ordered run of entities: the model behind a ChainSelection.
///
/// Curve-like entries lie end to end from `startPoint` to `endPoint`. Faces have only their place in the order, and a
/// closed curve is a chain all by itself.
class KV_API xChain {
public:
    /// A null behaviour grows nothing. The validator is asked only while selections are added.
    xChain(Ks::StrongRef<ChainConnectivityBehavior> behavior, bool coplanarRequired, IChainingValidator* validator);
    xChain(const xChain&) = delete;
    xChain& operator=(const xChain&) = delete;

    std::unique_ptr<xChain> clone() const;

    UniqueChainEntryList& entries() { return m_entries; }
    const UniqueChainEntryList& entries() const { return m_entries; }
    bool isClosed() const { return m_closed; }

    /// Whether the two points are places. Otherwise both are the origin, and nothing can be attached to them.
    bool hasEnds() const { return !m_entries.empty() && m_entries.front().hasEnds(); }
    const ZaGePoint3d& startPoint() const { return m_start; }
    const ZaGePoint3d& endPoint() const { return m_end; }

    /// The rules by which the chain grows and meets others, shared with whoever made it.
    const Ks::StrongRef<ChainConnectivityBehavior>& behavior() const { return m_behavior; }

    /// Appends one curve for each entry, a null one for an entry that has none.
    void chainCurves(CurveChain& curves) const;

    /// Whether an edge or a sketch curve lies in one plane with the chain. Anything does while the chain knows neither
    /// a line nor a plane, and it looks for them only when it is required to be coplanar.
    bool isCoPlanarWith(const Ks::StrongRef<Ks::Selection>& selection) const;

    /// The selection of the last entry that is marked as seed, or null.
    Ks::StrongRef<Ks::Selection> seedSelection(bool fallbackToFirst) const;

    /// Makes the entries of this very object the only seeds. When it is not in the chain, even as an equal selection,
    /// answers false and keeps the last seed.
    bool setSeed(const Ks::StrongRef<Ks::Selection>& selection);

    /// Marks the entries of this very object as seeds too.
    void markEverySeed(const Ks::StrongRef<Ks::Selection>& selection);

    /// Takes the mark off the first entry that has it.
    void clearSeed();

    /// Starts an empty chain with the shared instance of an edge or a sketch curve, as its seed. Nothing grows.
    void addFirstEntry(const Ks::StrongRef<Ks::Selection>& selection, bool reversed);

    /// Adds the selection, and with `grow` all that the behaviour chains with it. What the validator vetoes, and a
    /// curve that meets neither end of the chain, is left out.
    void addSelection(const Ks::StrongRef<Ks::Selection>& selection, bool grow, bool seed, bool construction);

    InterChainConnectionType connectionType(const xChain& other) const;

    /// Whether an end of the other chain lies on an end of this one, so that the two runs of curves can be joined.
    bool sharesEndWith(const xChain& other) const;

    /// Adds copies of the other chain's entries, turned round where needed. With `appendOnly` they always follow this
    /// chain's, which is itself turned round for that. Answers false, and changes nothing, when the two do not meet.
    bool join(const xChain& other, bool appendOnly);

    /// Removes a selection, or the members of a chain selection. This chain keeps its first run; the other runs, none
    /// or several, are the answer. A loop that is opened once stays in one piece.
    [[nodiscard]] std::vector<std::unique_ptr<xChain>> removeAChainEntry(const Ks::StrongRef<Ks::Selection>& selection);

    /// Whether `removeAChainEntry` would answer more than one run.
    bool cutsOffSeveralRuns(const Ks::StrongRef<Ks::Selection>& selection) const;

private:
    struct FaceNeighbours {
        EChainConnectivityBehavior bits = EChainConnectivityBehavior::None;
        Ks::Selections faces;
    };

    EChainConnectivityBehavior bits() const;
    bool isFaceChain() const;
    void markSeed(const Ks::StrongRef<Ks::Selection>& selection);
    std::unique_ptr<xChain> makeEmptyLikeThis() const;
    void copyContentOf(const xChain& other);

    // Attaching
    FreeEnds appendEntry(const Ks::StrongRef<Ks::Selection>& selection, const EntityEnds& ends, bool seed);
    FreeEnds attach(ChainEntry entry);
    void pushFront(const ChainEntry& entry);
    void pushBack(const ChainEntry& entry);
    void updateClosed();

    // Line and plane
    bool seeksPlane() const { return m_coplanarRequired && !m_plane; }
    void computeLineAndPlane();
    void updateLineAndPlane(const ChainEntry& added);

    // Growth
    void addFound(const Ks::Selections& found);
    void addCurve(const Ks::StrongRef<Ks::Selection>& selection, bool grow, bool seed, bool construction);
    void addFace(const Ks::StrongRef<Ks::Selection>& selection, bool grow, bool seed);
    void addHandlerChain(const Ks::StrongRef<Ks::Selection>& selection);
    void addHandlerEntry(const Ks::StrongRef<Ks::Selection>& selection, bool seed);
    void growEdges(const Ks::BREP::EdgeSelection& pick, FreeEnds ends);

    // Joining
    InterChainConnectionType curveConnectionType(const xChain& other) const;
    InterChainConnectionType faceConnectionType(const xChain& other) const;
    const Ks::Selections& faceNeighbours(const ChainEntry& entry) const;
    bool joinCurves(const xChain& other, bool appendOnly);
    bool joinFaces(const xChain& other);
    void takeContentOf(const xChain& other, bool appendOnly);
    void reverse();

    // Removal
    /// Erases, for each of the selections in turn, the first entry of its own that is left, and tells of its selection
    /// as soon as it has left.
    void eraseEntries(const Ks::Selections& selections, void (*whenErased)(const Ks::StrongRef<Ks::Selection>&));
    std::vector<std::unique_ptr<xChain>> split();
    std::vector<std::unique_ptr<xChain>> splitCurves();
    std::vector<std::unique_ptr<xChain>> splitFaces();
    UniqueChainEntryList::iterator endOfConnectedFaces();
    std::unique_ptr<xChain> splitOff(UniqueChainEntryList::iterator first);
    void takeEndsFromEntries();

    UniqueChainEntryList m_entries;
    bool m_closed = false;
    ZaGePoint3d m_start;
    ZaGePoint3d m_end;
    Ks::StrongRef<ChainConnectivityBehavior> m_behavior;
    bool m_coplanarRequired;
    std::optional<ZaGeLine3d> m_line; ///< that of the first straight entry
    std::optional<ZaGePlane> m_plane; ///< never dropped once it is known
    IChainingValidator* m_validator;
    ZaGeTol m_tolerance;
    mutable std::map<Ks::StrongRef<Ks::Selection>, FaceNeighbours> m_faceNeighbours;
};

} // namespace Kv::Components

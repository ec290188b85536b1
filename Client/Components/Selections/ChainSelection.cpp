/*
 * Presents an xChain as one group selection: it is made from a pick, copied, compared and named
 * here, while questions about its members go to the owned chain. makeFromSelection derives the
 * group's path from the pick's and leaves the growing to xChain. Chains are ordered by their
 * entries first, and by the clone and analysis marks only when the entries agree, so a marked
 * chain can stand beside an equal one. What speaks for the whole chain, such as its hit point or
 * the name of a single entry, comes from the seed.
 */
#include "Client/Components/Selections/ChainSelection.h"

#include "Client/Components/LocalizedText.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/SketchSelections.h"

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;
using Ks::StrongRefCreator;

namespace {

// All bits set, so it matches neither kEdgeClientType (128) nor kFaceClientType (64).
constexpr Ks::ClientType kNoClientType = ~Ks::ClientType{0};

// Direction counts: an entry from P to Q does not match one from Q to P. If either entry lacks
// ends, the selections themselves are compared.
bool passSamePlace(const ChainEntry& a, const ChainEntry& b)
{
    if (a.hasEnds() && b.hasEnds())
        return a.start == b.start && a.end == b.end;
    return a.selection->equals(b.selection.get());
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::ChainSelection, Ks::GroupSelection)

ChainSelection::ChainSelection(std::unique_ptr<xChain> chain, const Ks::ObjectPath& path, bool isClone)
    : GroupSelection(path), m_chain(std::move(chain)), m_isClone(isClone)
{}

StrongRefCreator<ChainSelection> ChainSelection::make(std::unique_ptr<xChain> chain, const Ks::ObjectPath& path)
{
    return chain ? new ChainSelection(std::move(chain), path, /*isClone=*/false) : nullptr;
}

StrongRefCreator<ChainSelection> ChainSelection::makeFromSelection(const StrongRef<Selection>& pick,
                                                                   StrongRef<ChainConnectivityBehavior> behavior,
                                                                   bool grow, bool coplanar, bool construction,
                                                                   EChainingMergeBehavior /*merge*/,
                                                                   IChainingValidator* validator)
{
    return makeFromSelection(pick, std::move(behavior), grow, coplanar, construction, validator);
}

StrongRefCreator<ChainSelection> ChainSelection::makeFromSelection(const StrongRef<Selection>& pick,
                                                                   StrongRef<ChainConnectivityBehavior> behavior,
                                                                   bool grow, bool coplanar, bool construction,
                                                                   IChainingValidator* validator)
{
    const auto logical = Kv::interfaceCast<Ks::LogicalSelection>(pick);
    if (!logical)
        return nullptr;
    // Done before the pick becomes the seed, because localHitPoint later asks the seed for its hit
    // point.
    logical->promoteLatestHitInfoToSelection();

    Ks::ObjectPath path = logical->logicalPath();
    // The path of an edge or face has the body as its leaf. Overwriting qualifier and client type
    // on this copy keeps the way to the body but no longer names the picked part.
    path.leafQualifier(kChainQualifier);
    path.leafClientType(kNoClientType);

    auto chain = std::make_unique<xChain>(std::move(behavior), coplanar, validator);
    // If the pick is not accepted, the chain stays empty and a selection is still returned, so
    // callers must test for no entries as well as for null.
    chain->addSelection(pick, grow, /*seed=*/true, construction);
    return make(std::move(chain), path);
}

StrongRefCreator<ChainSelection> ChainSelection::clone() const
{
    StrongRefCreator<ChainSelection> copy = make(m_chain->clone(), possiblyInvalidLogicalPath());
    // make leaves this mark off. With it set, onCompare ranks the copy after an unmarked chain of
    // the same entries.
    copy->m_isClone = true;
    return copy;
}

StrongRef<ChainSelection> ChainSelection::makeMutable()
{
    // Unlike clone, this copy carries no clone mark. Callers must go on with the returned object,
    // as this one may be the shared instance.
    const StrongRef<ChainSelection> copy = makeIfUnique();
    return copy ? copy : this;
}

StrongRefCreator<ChainSelection> ChainSelection::makeIfUnique() const
{
    return uniqueSelection() == this ? make(m_chain->clone(), possiblyInvalidLogicalPath()) : nullptr;
}

StrongRef<ChainSelection> ChainSelection::forAnalysis(bool marked)
{
    // Asking for the state the chain already has costs no copy and returns the same object.
    if (m_isForAnalysis == marked)
        return this;
    StrongRef<ChainSelection> chain = makeMutable();
    chain->m_isForAnalysis = marked;
    return chain;
}

bool ChainSelection::isCoPlanarWith(const StrongRef<Selection>& selection) const
{
    return m_chain->isCoPlanarWith(selection);
}

Ks::Selections ChainSelection::chainedSelections() const
{
    Ks::Selections selections;
    selections.reserve(entries().size());
    std::ranges::transform(entries(), std::back_inserter(selections), &ChainEntry::selection);
    return selections;
}

ZaGePoint3d ChainSelection::localHitPoint(EHitInfoType type) const
{
    const StrongRef<Ks::LogicalSelection> seed = logicalSeed();
    return seed ? seed->localHitPoint(type) : ZaGePoint3d::kOrigin;
}

ZaGePoint3d ChainSelection::getSuitablePtfromLastEntry() const
{
    const StrongRef<Selection> last = entries().empty() ? nullptr : entries().back().selection;
    // The kind of the last entry only decides whether there is an answer; the point is the end of
    // the chain as a whole.
    const bool isCurve = Kv::isA<Ks::BREP::EdgeSelection>(last) || Kv::isA<Ks::Geometry::SketchCurveSelection>(last);
    return isCurve ? m_chain->endPoint() : ZaGePoint3d::kOrigin;
}

bool ChainSelection::isChainEqual(const StrongRef<Selection>& other) const
{
    const auto chain = Kv::interfaceCast<ChainSelection>(other);
    // Order matters as well as content: the run A, B, C does not equal C, B, A, and chains of
    // different length are never equal.
    return chain && std::ranges::equal(entries(), chain->entries(), passSamePlace);
}

InterChainConnectionType ChainSelection::getConnectionType(const StrongRef<ChainSelection>& other) const
{
    return other ? m_chain->connectionType(*other->m_chain) : InterChainConnectionType::None;
}

int ChainSelection::onCompare(const Selection* other) const
{
    const auto* that = Kv::interfaceCast<ChainSelection>(other);
    if (!that)
        return -1;

    const auto areAlike = [](const ChainEntry& a, const ChainEntry& b) {
        return a.selection->equals(b.selection.get());
    };
    // Stops at the first unlike pair or where the shorter list ends. An unlike pair decides at
    // once, before length or marks are looked at.
    const auto [mine, theirs] = std::ranges::mismatch(entries(), that->entries(), areAlike);
    if (mine != entries().end() && theirs != that->entries().end())
        return theirs->selection->compare(mine->selection.get());

    // Reached when one list begins with the whole of the other. Length decides, then the clone
    // mark, then the analysis mark: (3, false, false) against (3, true, false) gives -1.
    const auto rank = [](const ChainSelection& chain) {
        return std::tuple(chain.entries().size(), chain.m_isClone, chain.m_isForAnalysis);
    };
    const auto order = rank(*this) <=> rank(*that);
    return order < 0 ? -1 : order > 0;
}

std::wstring ChainSelection::onTypeName() const
{
    return nameBy(&Selection::typeName);
}

std::wstring ChainSelection::onUserNamePlural() const
{
    return nameBy(&Selection::userNamePlural);
}

/// A chain of one entry goes by the name of that entry.
std::wstring ChainSelection::nameBy(std::wstring (Selection::*nameOfEntry)() const) const
{
    // A longer chain gets the same text as type name and as plural.
    if (entries().size() > 1)
        return ClientComponents::localizedText("ChainSelectionId", "Chain");
    const StrongRef<Ks::LogicalSelection> seed = logicalSeed();
    // An empty chain has no seed, so its name is empty.
    return seed ? std::invoke(nameOfEntry, *seed) : std::wstring();
}

StrongRef<Ks::LogicalSelection> ChainSelection::logicalSeed() const
{
    // With the fallback, a chain whose seed was removed is represented by its first entry.
    return Kv::interfaceCast<Ks::LogicalSelection>(getPickSelelection(/*fallback=*/true));
}

} // namespace Kv::Components

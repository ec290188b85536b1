/*
 * Creates selections from paths, records where they were hit, and compares and validates them.
 * make() lets the path's leaf build the selection, and the methods that accept or promote a hit
 * store it through hitInfo().
 */
#include "Platform/Data/LogicalSelection.h"

namespace Ks {

KS_DEFINE_INTERFACE(Ks::LogicalSelection, Selection)
KS_DEFINE_INTERFACE(Ks::ILogicalSelectionSource)
KS_DEFINE_INTERFACE(Ks::GroupSelection, LogicalSelection)

StrongRef<LogicalSelection> LogicalSelection::make(const ObjectPath& path)
{
    auto* source = path.isValid() ? interfaceCast<ILogicalSelectionSource>(path.leaf()) : nullptr;
    return source ? source->onCreateLogicalSelection(path) : nullptr;
}

const ObjectPath& LogicalSelection::logicalPath() const
{
    static const ObjectPath nowhere;
    return m_path.isValid() ? m_path : nowhere;
}

void LogicalSelection::hitInfo(const ZaGePoint3d& localPoint, const ZaGeMatrix3d& localToWorld, EHitInfoType type)
{
    // Copied before any slot is replaced, because promoteLatestHitInfoToSelection() passes
    // references into the Latest hit that the loop destroys.
    const Hit newHit{localPoint, localToWorld};
    for (const EHitInfoType slot : {type, EHitInfoType::Latest})
        m_hits[static_cast<std::size_t>(slot)] = std::make_unique<Hit>(newHit);
}

ZaGePoint3d LogicalSelection::localHitPoint(EHitInfoType type) const
{
    return hit(type) ? hit(type)->localPoint : ZaGePoint3d::kOrigin;
}

ZaGeMatrix3d LogicalSelection::localToWorldTransform(EHitInfoType type) const
{
    // Without a hit, the path's own occurrence transform stands in.
    return hit(type) ? hit(type)->localToWorld : m_path.occurrenceTransform();
}

void LogicalSelection::acceptHitInfo(const LogicalSelection* source, EHitInfoType type)
{
    if (const Hit* offered = source ? source->hit(type) : nullptr)
        hitInfo(offered->localPoint, offered->localToWorld, type);
}

void LogicalSelection::promoteLatestHitInfoToSelection()
{
    if (const Hit* latest = hit(EHitInfoType::Latest))
        hitInfo(latest->localPoint, latest->localToWorld, EHitInfoType::Selection);
}

int LogicalSelection::onCompare(const Selection* other) const
{
    // The cast is unchecked, so other must be a LogicalSelection.
    const auto order = m_path <=> static_cast<const LogicalSelection*>(other)->m_path;
    return order < 0 ? -1 : order > 0;
}

void LogicalSelection::onShared(const Selection& equivalent)
{
    // Selection goes first because hitInfo() also writes Latest. In the other order, the selection
    // hit would overwrite the latest one just taken over.
    for (const EHitInfoType type : {EHitInfoType::Selection, EHitInfoType::Latest})
        acceptHitInfo(static_cast<const LogicalSelection*>(&equivalent), type);
}

bool GroupSelection::onValidate() const
{
    const Selections members = groupedSelections();
    // all_of is true for an empty range, so a group without members needs its own test.
    return !isInvalidated() && !members.empty() && std::ranges::all_of(members, &Selection::isValid);
}

} // namespace Ks

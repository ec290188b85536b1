#pragma once

#include "Platform/Data/ObjectPath.h"
#include "Platform/Data/Selection.h"

#include <array>
#include <memory>
#include <optional>

namespace Ks {

/// The selection of whatever an object path names.
class KS_API LogicalSelection : public Selection {
    KS_DECLARE_INTERFACE

public:
    enum class EHitInfoType {
        Selection = 0, ///< where the object was hit when it was selected
        Latest = 1,    ///< where it was last hit, be it by a hover
    };

    /// The selection that the path's leaf makes for it, or null.
    static StrongRef<LogicalSelection> make(const ObjectPath& path);

    /// Empty once an entity on the way is deleted.
    const ObjectPath& logicalPath() const;
    const ObjectPath& possiblyInvalidLogicalPath() const { return m_path; }

    /// Sets a hit: a point in the object's own coordinates and their transform to the model's. A hit that selects is
    /// the latest one too.
    void hitInfo(const ZaGePoint3d& localPoint, const ZaGeMatrix3d& localToWorld, EHitInfoType type);

    /// The origin when there was no such hit.
    virtual ZaGePoint3d localHitPoint(EHitInfoType type) const;

    /// The path's occurrence transform when there was no such hit.
    ZaGeMatrix3d localToWorldTransform(EHitInfoType type) const;

    /// Takes over the hit of that type from `source`, if it has one.
    void acceptHitInfo(const LogicalSelection* source, EHitInfoType type);
    void promoteLatestHitInfoToSelection();

    /// An invalidated selection is not valid, whatever it stands for, until it is revalidated.
    void invalidate() { m_invalidated = true; }
    void revalidate() { m_invalidated = false; }

protected:
    explicit LogicalSelection(ObjectPath path) : m_path(std::move(path)) {}

    int onCompare(const Selection* other) const override;
    std::size_t onHash() const override { return m_path.hash(); }
    bool onValidate() const override { return !m_invalidated && m_path.isValid(); }
    void onShared(const Selection& equivalent) override;

    bool isInvalidated() const { return m_invalidated; }

private:
    struct Hit {
        ZaGePoint3d localPoint;
        ZaGeMatrix3d localToWorld;
    };

    const Hit* hit(EHitInfoType type) const { return m_hits[static_cast<std::size_t>(type)].get(); }

    ObjectPath m_path;
    std::array<std::unique_ptr<Hit>, 2> m_hits; // apart, since most selections are never hit
    bool m_invalidated = false;
};

/// The leaf of a path that can be selected.
class KS_API ILogicalSelectionSource : public Identifiable {
    KS_DECLARE_INTERFACE

public:
    /// Null when the path names nothing that can be selected.
    virtual StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) = 0;
};

/// A selection made of others. Its members may change while it is shared.
class KS_API GroupSelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    virtual Selections groupedSelections() const = 0;

    bool canSort() const override { return false; }

protected:
    using LogicalSelection::LogicalSelection;

    std::size_t onHash() const final { return 0; }

    /// Valid with at least one member, all of them valid. The group's own path plays no part: it may name a member that
    /// has since left.
    bool onValidate() const override;
};

} // namespace Ks

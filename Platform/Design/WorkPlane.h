/*
 * Defines a plane that is a child entity of a component and can be hidden, together with its
 * selection, which refers to it by path.
 */
#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/VisibilityToggle.h"
#include "Platform/Geometry/ZaGePlane.h"

namespace Ks::Geometry {

/// A plane to build on, given in its component's coordinates.
class KS_API WorkPlane : public Entity, public ILogicalSelectionSource, public CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<WorkPlane> make(std::wstring name, const ZaGePlane& plane);

    const ZaGePlane& plane() const { return m_plane; }

    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

protected:
    // Protected, so outside code has to go through make, which returns the new object for a strong
    // reference to take over.
    WorkPlane(std::wstring name, const ZaGePlane& plane) : Entity(std::move(name)), m_plane(plane) {}

private:
    // Set on construction and changed by no member, so moving a work plane means making another.
    ZaGePlane m_plane;
};

/// The selection of a work plane.
class KS_API WorkPlaneSelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<WorkPlaneSelection> make(ObjectPath path);

protected:
    using LogicalSelection::LogicalSelection;

    std::wstring onTypeName() const override { return L"Work Plane"; }
};

} // namespace Ks::Geometry

#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/VisibilityToggle.h"

namespace Ks {

/// An object of a design for which the headless platform has no geometry, such as a joint or a folder. It can be named,
/// selected, shown and hidden, and the class of its selection tells what it is.
class KS_API BrowserItem : public Entity, public ILogicalSelectionSource, public CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    template <class ItemSelection>
    static StrongRefCreator<BrowserItem> make(std::wstring name)
    {
        return new BrowserItem(std::move(name), [](const ObjectPath& path) -> StrongRef<LogicalSelection> {
            return new ItemSelection(path);
        });
    }

    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override { return m_select(path); }

private:
    using Selector = StrongRef<LogicalSelection> (*)(const ObjectPath&);

    BrowserItem(std::wstring name, Selector select) : Entity(std::move(name)), m_select(select) {}

    Selector m_select;
};

/// The selection of a BrowserItem.
class KS_API BrowserItemSelection : public LogicalSelection {
public:
    explicit BrowserItemSelection(ObjectPath path) : LogicalSelection(std::move(path)) {}

protected:
    std::wstring onTypeName() const override { return L"Browser Item"; }
};

namespace Geometry {

/// The selection of a component's origin, with its planes and axes.
class KS_API OriginWorkGeometrySelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of a work point.
class KS_API WorkPointSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of a work axis.
class KS_API WorkAxisSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of the folder of a component's work points, axes and planes.
class KS_API WorkGeometriesSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of the folder of a component's sketches.
class KS_API SketchesSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

} // namespace Geometry

namespace Comp {

/// The selection of a joint origin.
class KS_API JointOriginSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of a coordinate system that the user has placed.
class KS_API UserCoordinateSystemSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of a joint.
class KS_API JointSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of the folder of an assembly's joints and constraints.
class KS_API AssyConstraintsSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

/// The selection of a joint within one occurrence.
class KS_API JointOccurrenceSelection : public BrowserItemSelection {
    KS_DECLARE_INTERFACE

public:
    using BrowserItemSelection::BrowserItemSelection;
};

} // namespace Comp
} // namespace Ks

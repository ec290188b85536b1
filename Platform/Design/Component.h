#pragma once

#include "Platform/Design/Body.h"
#include "Platform/Design/OccurrencePath.h"
#include "Platform/Design/Sketch.h"
#include "Platform/Design/WorkPlane.h"

namespace Ks::Comp {

class ComponentInstance;

/// A part or an assembly: bodies, sketches, work planes and occurrences of other components, in coordinates of its own.
/// It lives as long as it has an instance. It has no parent, so `ObjectPath::to` of what it holds starts within it.
class KS_API Component : public Entity {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<Component> make(std::wstring name);

    /// What is added is named `Body1`, `Sketch1`, `WorkPlane1` and so on.
    BREP::Body* addBody(std::shared_ptr<BODY> kernelBody);
    Geometry::Sketch* addSketch(const ZaGeMatrix3d& transform = {});
    Geometry::WorkPlane* addWorkPlane(const ZaGePlane& plane);

    /// An occurrence of `Arm` is named `Arm:1`. Throws std::invalid_argument when this component would contain itself.
    ComponentInstance* addOccurrence(const StrongRef<Component>& component, const ZaGeMatrix3d& transform);

    /// In order of addition.
    std::vector<BREP::Body*> bodies() const { return childrenOfType<BREP::Body>(*this); }
    std::vector<Geometry::Sketch*> sketches() const { return childrenOfType<Geometry::Sketch>(*this); }
    std::vector<ComponentInstance*> occurrences() const;

    /// An external component belongs to another document, so that its content is read-only here.
    bool isExternal() const { return m_external; }
    void isExternal(bool external) { m_external = external; }

protected:
    using Entity::Entity;

private:
    bool isOrContains(const Component& other) const;

    ChildNamer m_namer;
    bool m_external = false;
};

/// A component put in a place. A path goes on from the instance to what its component holds.
class KS_API ComponentBaseInstance : public Entity, public CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    Component& component() const { return *m_component; }

    Entity* findChild(const std::wstring& name) const override { return m_component->findChild(name); }
    const ZaGeMatrix3d* occurrenceTransform() const override { return &m_transform; }

    /// Whether every occurrence on the way to this one is set visible, and this one too.
    bool isVisible(const BaseOccurrencePath& path) const { return isShown(path.occurrences()); }

    /// Hiding a part of an assembly is a matter of viewing it, not of editing it.
    bool isExemptFromReadOnly(const ObjectPath&) const override { return true; }

protected:
    ComponentBaseInstance(std::wstring name, StrongRef<Component> component, const ZaGeMatrix3d& transform);

private:
    StrongRef<Component> m_component;
    ZaGeMatrix3d m_transform;
};

/// An occurrence of a component within another, or the root of a design.
class KS_API ComponentInstance : public ComponentBaseInstance, public ILogicalSelectionSource {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<ComponentInstance> make(std::wstring name, StrongRef<Component> component,
                                                    const ZaGeMatrix3d& transform);

    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

protected:
    using ComponentBaseInstance::ComponentBaseInstance;
};

/// The selection of a whole occurrence.
class KS_API ComponentInstanceSelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<ComponentInstanceSelection> make(ObjectPath path);

protected:
    using LogicalSelection::LogicalSelection;

    std::wstring onTypeName() const override { return L"Component"; }
};

} // namespace Ks::Comp

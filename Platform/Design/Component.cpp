/*
 * Builds the tree of a design, in which components own bodies, sketches and work planes, and
 * instances place components within one another. What is added gets its name from the component's
 * own ChildNamer and is then kept as a child. As an instance holds a strong reference to its
 * component, one component can stand in many places, but never within itself.
 */
#include "Platform/Design/Component.h"

#include "Platform/Core/Strings.h"

#include <stdexcept>

namespace Ks::Comp {

KS_DEFINE_INTERFACE(Ks::Comp::Component, Entity)
KS_DEFINE_INTERFACE(Ks::Comp::ComponentBaseInstance, Entity, CommonData::IVisibilityToggle)
KS_DEFINE_INTERFACE(Ks::Comp::ComponentInstance, ComponentBaseInstance, ILogicalSelectionSource)
KS_DEFINE_INTERFACE(Ks::Comp::ComponentInstanceSelection, LogicalSelection)

StrongRefCreator<Component> Component::make(std::wstring name)
{
    return new Component(std::move(name));
}

BREP::Body* Component::addBody(std::shared_ptr<BODY> kernelBody)
{
    return addChild(BREP::Body::make(m_namer.next(*this, L"Body"), std::move(kernelBody)));
}

Geometry::Sketch* Component::addSketch(const ZaGeMatrix3d& transform)
{
    return addChild(Geometry::Sketch::make(m_namer.next(*this, L"Sketch"), transform));
}

Geometry::WorkPlane* Component::addWorkPlane(const ZaGePlane& plane)
{
    return addChild(Geometry::WorkPlane::make(m_namer.next(*this, L"WorkPlane"), plane));
}

ComponentInstance* Component::addOccurrence(const StrongRef<Component>& component, const ZaGeMatrix3d& transform)
{
    // If Arm holds Hand, adding Arm to Hand is refused, and so is adding Arm to Arm. A cycle would
    // keep its components alive for good and send walks down the tree round without end.
    if (component->isOrContains(*this))
        throw std::invalid_argument("The component '" + ToHString(name()) + "' cannot contain itself.");
    // The stem includes the colon, so each component name is counted by itself: `Arm:1`, `Arm:2`,
    // then `Hand:1`.
    return addChild(ComponentInstance::make(m_namer.next(*this, component->name() + L':'), component, transform));
}

std::vector<ComponentInstance*> Component::occurrences() const
{
    return childrenOfType<ComponentInstance>(*this);
}

// Searches the occurrences at every depth and stops at the first match.
bool Component::isOrContains(const Component& other) const
{
    return this == &other || std::ranges::any_of(occurrences(), [&](const ComponentInstance* occurrence) {
               return occurrence->component().isOrContains(other);
           });
}

ComponentBaseInstance::ComponentBaseInstance(std::wstring name, StrongRef<Component> component,
                                             const ZaGeMatrix3d& transform)
    : Entity(std::move(name)), m_component(std::move(component)), m_transform(transform)
{}

// The component must not be null, since component() dereferences it unchecked.
StrongRefCreator<ComponentInstance> ComponentInstance::make(std::wstring name, StrongRef<Component> component,
                                                            const ZaGeMatrix3d& transform)
{
    return new ComponentInstance(std::move(name), std::move(component), transform);
}

StrongRef<LogicalSelection> ComponentInstance::onCreateLogicalSelection(const ObjectPath& path)
{
    return ComponentInstanceSelection::make(path);
}

StrongRefCreator<ComponentInstanceSelection> ComponentInstanceSelection::make(ObjectPath path)
{
    return new ComponentInstanceSelection(std::move(path));
}

} // namespace Ks::Comp

/*
 * Shows a point as a marker in the scene while its preview is active. Activation makes a node from
 * m_marker under the active edit node, and deactivation removes it.
 */
#include "Platform/Framework/PointPreview.h"

#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Scene/NodeChange.h"

namespace Kv {

using namespace Ks::Scene;

KS_DEFINE_INTERFACE(Kv::PointPreview, CommandPreview)

Ks::StrongRefCreator<PointPreview> PointPreview::make(const ZaGePoint3d& point, std::string name,
                                                      const Ks::Color& color)
{
    return new PointPreview(point, std::move(name), color);
}

// The radius keeps the marker's own default until it is set.
PointPreview::PointPreview(const ZaGePoint3d& point, std::string name, const Ks::Color& color)
    : CommandPreview(std::move(name), /*transient=*/true), m_marker{.center = point}, m_color(color)
{}

void PointPreview::radius(double value)
{
    // The node is made from the marker on activation, so the radius must be stored before
    // reactivating.
    m_marker.radius = value;
    reactivate();
}

void PointPreview::onActivate()
{
    NodeChange change;
    m_node = change.createGeometryNode(m_marker);
    change.set(Label{name().empty() ? "Point" : name()});
    change.set(Transform{nodeTransform()});
    change.set(ColorEffect{m_color});
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(m_node);
}

void PointPreview::onDeactivate()
{
    removeFromScene(m_node);
}

} // namespace Kv

/*
 * Shows a curve in the scene while its preview is active. Activation builds a geometry node from
 * the shared curve, styles it and hangs it under the active edit node. Deactivation removes the
 * node kept in m_node, which is what links the two calls.
 */
#include "Platform/Framework/CurvePreview.h"

#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Scene/NodeChange.h"

namespace Kv {

using namespace Ks::Scene;

KS_DEFINE_INTERFACE(Kv::CurvePreview, CommandPreview)

Ks::StrongRefCreator<CurvePreview> CurvePreview::make(std::shared_ptr<const ZaGeCurve3d> curve, bool /*ownsCurve*/,
                                                      std::string name, const Ks::Color& color, bool onTop,
                                                      float lineWeight)
{
    return new CurvePreview(std::move(curve), std::move(name), color, onTop, lineWeight);
}

CurvePreview::CurvePreview(std::shared_ptr<const ZaGeCurve3d> curve, std::string name, const Ks::Color& color,
                           bool onTop, float lineWeight)
    : CommandPreview(std::move(name), /*transient=*/true),
      m_curve(std::move(curve)),
      m_color(color),
      m_onTop(onTop),
      m_lineWeight(lineWeight)
{}

void CurvePreview::onActivate()
{
    // Without a curve no node is made, and m_node stays as it was.
    if (!m_curve)
        return;
    NodeChange change;
    // The node gets its label, place and style before it joins the scene.
    m_node = change.createGeometryNode(Curve{m_curve});
    change.set(Label{name().empty() ? "Curve" : name()});
    change.set(Transform{nodeTransform()});
    change.set(ColorEffect{m_color});
    change.set(LineStyle{.weight = m_lineWeight});
    // Without onTop no depth priority is set at all.
    if (m_onTop)
        change.set(DepthPriority{1});
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(m_node);
}

void CurvePreview::onDeactivate()
{
    removeFromScene(m_node);
}

} // namespace Kv

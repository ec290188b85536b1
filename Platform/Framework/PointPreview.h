/*
 * Declares a preview that keeps a point's centre and radius in one marker, from which its scene
 * node is made on activation.
 */
#pragma once

#include "Platform/Framework/CommandPreview.h"
#include "Platform/Scene/Node.h"

namespace Kv {

/// Draws a point as a coloured dot.
class KS_API PointPreview : public CommandPreview {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<PointPreview> make(const ZaGePoint3d& point, std::string name, const Ks::Color& color);

    const ZaGePoint3d& point() const { return m_marker.center; }
    const Ks::Color& color() const { return m_color; }

    double radius() const { return m_marker.radius; }
    // Reactivates the preview, even when the value is the same as before.
    void radius(double value);

protected:
    PointPreview(const ZaGePoint3d& point, std::string name, const Ks::Color& color);

    void onActivate() override;
    void onDeactivate() override;

private:
    Ks::Scene::Marker m_marker;
    Ks::Color m_color;
    // Filled by onActivate and taken out of the scene by onDeactivate.
    Ks::StrongRef<Rhx::Graphics::GeometryNode> m_node;
};

} // namespace Kv

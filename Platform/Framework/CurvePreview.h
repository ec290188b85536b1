#pragma once

#include "Platform/Framework/CommandPreview.h"
#include "Platform/Scene/Node.h"

namespace Kv {

/// Draws a curve in one colour.
class KS_API CurvePreview : public CommandPreview {
    KS_DECLARE_INTERFACE

public:
    /// With `onTop` it shows over an edge or a sketch curve in the same place. A null curve draws nothing. The curve is
    /// shared either way; `ownsCurve` says whether it was made for the preview alone.
    static Ks::StrongRefCreator<CurvePreview> make(std::shared_ptr<const ZaGeCurve3d> curve, bool ownsCurve,
                                                   std::string name, const Ks::Color& color, bool onTop,
                                                   float lineWeight);

    const std::shared_ptr<const ZaGeCurve3d>& curve() const { return m_curve; }
    const Ks::Color& color() const { return m_color; }
    float lineWeight() const { return m_lineWeight; }

protected:
    CurvePreview(std::shared_ptr<const ZaGeCurve3d> curve, std::string name, const Ks::Color& color, bool onTop,
                 float lineWeight);

    void onActivate() override;
    void onDeactivate() override;

private:
    std::shared_ptr<const ZaGeCurve3d> m_curve;
    Ks::Color m_color;
    bool m_onTop;
    float m_lineWeight;
    Ks::StrongRef<Rhx::Graphics::GeometryNode> m_node;
};

} // namespace Kv

#include "Client/Components/Previews/SnapPointPreview.h"

#include "Client/Components/Previews/ImageSymbol.h"
#include "Platform/Design/Resources.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"

namespace Kv::Components {

using namespace Ks::Scene;

namespace {

const Ks::ImageResource& imageFor(Ks::ESnapPointType type, bool fixed)
{
    using namespace Ks::Comp::Resources;
    using enum Ks::ESnapPointType;
    switch (type) {
    case ArcCenter:
    case SketchArcCenter:
        return fixed ? ArcCenterFixedPointImage() : ArcCenterPointImage();
    case EdgeMiddle:
    case ArcMiddle:
    case AxisMiddle:
    case SketchCurveMiddle:
        return fixed ? EdgeMidFixedPointImage() : EdgeMidPointImage();
    case FaceCenter:
    case ProfileCenter:
        return fixed ? FaceCenterFixedPointImage() : FaceCenterPointImage();
    case Cursor:
        return SnapCursorImage();
    default:
        return fixed ? FixedSnapPointImage() : SnapPointImage();
    }
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::SnapPointPreview, CommandPreview)

Ks::StrongRefCreator<SnapPointPreview> SnapPointPreview::make(const Ks::SnapPoint& snapPoint, std::string name)
{
    return new SnapPointPreview(snapPoint, std::move(name));
}

SnapPointPreview::SnapPointPreview(const Ks::SnapPoint& snapPoint, std::string name)
    : CommandPreview(std::move(name), /*transient=*/true), m_snapPoint(snapPoint)
{}

void SnapPointPreview::onActivate()
{
    if (AdornerMgr::getSessionAdornerManager())
        m_symbol = CreateGeometryNode();
}

void SnapPointPreview::onDeactivate()
{
    removeFromScene(m_symbol);
}

Ks::StrongRef<Rhx::Scene::LODGeometryNode> SnapPointPreview::CreateGeometryNode() const
{
    const Ks::ImageResource& image = imageFor(m_snapPoint.snapPointType(), m_fixed);
    NodeChange change;
    auto symbol = ImageSymbol::createQuad(change, image, /*selectable=*/false);
    change.set(Label{name()});
    change.set(Transform{nodeTransform()});
    change.set(ImageSymbol::texture(image, /*visibleOpacity=*/1.0f, /*occludedOpacity=*/0.8f));
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(symbol);
    return symbol;
}

} // namespace Kv::Components

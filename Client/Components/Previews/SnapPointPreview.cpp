#include "Client/Components/Previews/SnapPointPreview.h"

#include "Client/Components/Previews/ImageSymbol.h"
#include "Client/Components/SceneValues.h"
#include "Platform/Design/Resources.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"

namespace Kv::Components {

using namespace SceneValues;

using namespace Ks::Scene;

namespace {

/// A pick goes through the picture where it is transparent.
constexpr int kByImageAlpha = 3;
constexpr int kDepthPriority = 1;

using Picture = const Ks::ImageResource& (*)();

/// The pictures of the kinds of snap point, loose and fixed.
struct Pictures {
    std::vector<int> snapPointTypes;
    Picture loose;
    Picture fixed;
};

const Ks::ImageResource& imageFor(Ks::ESnapPointType type, bool fixed)
{
    using namespace Ks::Comp::Resources;
    static const Pictures kinds[] = {
        {{2, 25}, ArcCenterPointImage, ArcCenterFixedPointImage},
        {{3, 4, 18, 24}, EdgeMidPointImage, EdgeMidFixedPointImage},
        {{6, 7}, FaceCenterPointImage, FaceCenterFixedPointImage},
        {{27}, SnapCursorImage, SnapCursorImage},
    };
    for (const auto& [types, loose, fixedPicture] : kinds) {
        if (std::ranges::find(types, static_cast<int>(type)) != types.end())
            return fixed ? fixedPicture() : loose();
    }
    return fixed ? FixedSnapPointImage() : SnapPointImage();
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
    if (!AdornerMgr::getSessionAdornerManager())
        return;
    m_shownIn = SceneUtilitiesDI::getActiveEditNode();
    m_symbol = CreateGeometryNode();
}

void SnapPointPreview::onDeactivate()
{
    // From where it was shown: another document may be active by now.
    if (m_symbol)
        NodeChange(m_shownIn.get()).removeChild(m_symbol.get());
}

Ks::StrongRef<Rhx::Scene::LODGeometryNode> SnapPointPreview::CreateGeometryNode() const
{
    const Ks::ImageResource& image = imageFor(m_snapPoint.snapPointType(), m_fixed);
    NodeChange change;
    auto symbol = ImageSymbol::createQuad(change, image);
    change.transform(nodeTransform(), kGivesWay, kPlainRank, kNotUndoable);
    change.occludedEffect(image.localPath(/*nativeSeparators=*/false), Ks::Color(1.0f, 1.0f, 1.0f, 1.0f),
                          /*visibleOpacity=*/1.0f, /*occludedOpacity=*/0.8f, kGivesWay, kPlainRank, kNotUndoable);
    change.depthPriority(kDepthPriority, kGivesWay, kPlainRank, kNotUndoable);
    change.selectability(false, kByImageAlpha,
                         IAlphaImageSelectionQualifier::make(image.localPath(/*nativeSeparators=*/false)), kGivesWay,
                         kPlainRank, kNotUndoable);
    change.visibility(true, kGivesWay, kPlainRank);
    ImageSymbol::pixelScale(change);
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(symbol);
    return symbol;
}

} // namespace Kv::Components

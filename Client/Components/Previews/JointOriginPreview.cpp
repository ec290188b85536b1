/*
 * Builds a joint origin symbol from a pickable disc and three coloured rods, and hangs it below
 * the active edit node with the preview's transform. Activation builds the whole tree anew and
 * keeps both the symbol and its parent, which deactivation needs to take it out again. The disc
 * and the triad each hold their size on screen, while the group above them carries the placement.
 */
#include "Client/Components/Previews/JointOriginPreview.h"

#include "Client/Components/Previews/ImageSymbol.h"
#include "Client/Components/SceneValues.h"
#include "Platform/Design/Resources.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"

namespace Kv::Components {

using namespace Ks::Scene;
using namespace SceneValues;
using Rhx::Graphics::ARenderNode;

namespace {

struct Axis {
    ZaGePoint3d start;
    ZaGeVector3d direction;
    Ks::Color color;
};

/// The two axes in the plane of the disc start this far out, to leave it clear.
constexpr double kClearance = 20.0;
constexpr double kAxisLength = 30.0;
constexpr double kAxisRadius = 3.0;

// In symbol units, two to a pixel: the x and y rods run from 20 to 50, which is 10 to 25 pixels
// from the centre, and the z rod from 0 to 30.
constexpr Axis kAxes[] = {
    {{kClearance, 0, 0}, {1, 0, 0}, {0.87f, 0.13f, 0.13f, 1.0f}},
    {{0, kClearance, 0}, {0, 1, 0}, {0.42f, 0.59f, 0.16f, 1.0f}},
    {{0, 0, 0}, {0, 0, 1}, {0.09f, 0.35f, 0.66f, 1.0f}},
};

/// A pick hits the disc where its picture is opaque.
constexpr int kByImageAlpha = 3;
constexpr int kDepthPriority = 1;

Ks::StrongRef<ARenderNode> createDisc()
{
    const auto side = [](const Ks::ImageResource& image) {
        return ImageSymbol::texture(image, /*visibleOpacity=*/0.6f, /*occludedOpacity=*/0.4f);
    };
    // The top image alone sets the quad's size and the alpha that picks go by, so a bottom image
    // of another size is stretched to fit.
    const Ks::ImageResource& top = Ks::Comp::Resources::JointOriginTopImage();

    NodeChange change;
    const auto disc = ImageSymbol::createQuad(change, top);
    change.twoSidedFaceEffect(side(top), side(Ks::Comp::Resources::JointOriginBottomImage()), kGivesWay, kPlainRank,
                              kNotUndoable);
    change.depthPriority(kDepthPriority, kGivesWay, kPlainRank, kNotUndoable);
    change.selectabilityAlphaImage(true, kByImageAlpha, top.localPath(/*nativeSeparators=*/false), kGivesWay,
                                   kPlainRank, kNotUndoable);
    change.visibility(true, kGivesWay, kPlainRank);
    ImageSymbol::pixelScale(change);
    return disc;
}

// Length and radius are in the units of the symbol; the rod has no pixel scale of its own and
// relies on that of the triad it is added to.
Ks::StrongRef<ARenderNode> createAxis(const Axis& axis)
{
    NodeChange change;
    const auto rod =
        change.createCylinderNode(/*source=*/nullptr, axis.start, axis.direction, kAxisLength, kAxisRadius);
    change.clientType(kAxisClientType);
    change.occludedEffect(L"", axis.color, /*visibleOpacity=*/1.0f, /*occludedOpacity=*/0.5f, kGivesWay, kPlainRank,
                          kNotUndoable);
    return rod;
}

Ks::StrongRef<ARenderNode> createTriad()
{
    NodeChange change;
    const auto triad = change.createGroupNode(/*source=*/nullptr, kOwnWorld, /*cached=*/false, /*pickable=*/true);
    for (const Axis& axis : kAxes)
        change.addChild(createAxis(axis));
    // One scale for the whole group keeps the rods and the gap around the disc in proportion.
    ImageSymbol::pixelScale(change);
    change.visibility(true, kGivesWay, kPlainRank);
    return triad;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::JointOriginPreview, CommandPreview)

Ks::StrongRefCreator<JointOriginPreview> JointOriginPreview::make(std::string name)
{
    return new JointOriginPreview(std::move(name));
}

JointOriginPreview::JointOriginPreview(std::string name) : CommandPreview(std::move(name), /*transient=*/true) {}

void JointOriginPreview::onActivate()
{
    if (!AdornerMgr::getSessionAdornerManager())
        return;
    // Read just before `CreateGeometryNode` asks for the active edit node as well, so that this is
    // the parent the symbol really gets.
    m_shownIn = SceneUtilitiesDI::getActiveEditNode();
    m_symbol = CreateGeometryNode();
}

void JointOriginPreview::onDeactivate()
{
    // From where it was shown: another document may be active by now.
    if (m_symbol)
        NodeChange(m_shownIn.get()).removeChild(m_symbol.get());
}

Ks::StrongRef<Rhx::Graphics::GroupNode> JointOriginPreview::CreateGeometryNode() const
{
    NodeChange change;
    auto symbol = change.createGroupNode(/*source=*/nullptr, kOwnWorld, /*cached=*/false, /*pickable=*/true);
    change.addChild(createDisc());
    change.addChild(createTriad());
    // Set before the symbol is added below, so it enters the scene already in its place.
    change.transform(nodeTransform(), kGivesWay, kPlainRank, kNotUndoable);
    NodeChange(SceneUtilitiesDI::getActiveEditNode()).addChild(symbol);
    return symbol;
}

} // namespace Kv::Components

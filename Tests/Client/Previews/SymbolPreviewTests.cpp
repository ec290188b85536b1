/*
 * Puts preview symbols into a session's scene through its adorner manager and compares the text
 * that replay() gives for "Sample.Scene" with an expected outline. The fixture's shown() runs the
 * whole cycle of add, place, replay, reactivate and remove, so most tests need one call per
 * preview. The tests about sessions call add, reactivate and remove themselves, because what they
 * check is the order of those calls against the opening and closing of a second DocumentSession.
 */
#include "Client/Components/Commands/ComponentCommandPreview.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SessionMgr.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using namespace Components;
using Ks::Comp::EJointRotation;
using Ks::Comp::EJointTranslation;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Ks::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);

class SymbolPreviews : public SessionTest {
protected:
    /// The scene with the preview in it, placed at (1 2 3). It must be the same each time, and empty afterwards.
    std::string shown(const Ks::StrongRef<CommandPreview>& preview)
    {
        session().adornerManager()->add(preview);
        // Set after the add, so "at (1 2 3)" in an outline also proves that a preview already in
        // the scene can be moved.
        preview->nodeTransform(ZaGeMatrix3d().setToTranslation({1, 2, 3}));
        const std::string outline = replay("Sample.Scene");
        preview->reactivate();
        // An EXPECT, since the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_EQ(replay("Sample.Scene"), outline);

        session().adornerManager()->remove(preview);
        EXPECT_FALSE(SceneUtilitiesDI::getActiveEditNode()->hasChildren());
        return outline;
    }

    // Takes a plain number so that tests can list kinds in tables. The point is the origin, so the
    // place in an outline comes from nodeTransform() alone.
    static Ks::StrongRef<SnapPointPreview> snapPoint(int type)
    {
        return SnapPointPreview::make({static_cast<Ks::ESnapPointType>(type), ZaGePoint3d::kOrigin}, "Snap");
    }

    // Makes new previews on each call. Both callers take them before they open a second session.
    std::vector<Ks::StrongRef<CommandPreview>> fourPreviews()
    {
        return {JointOriginPreview::make("Origin"), snapPoint(27),
                JointPreview::make(EJointRotation::Z, EJointTranslation::X, "Joint"),
                EntitySelectionPreview::make(selectionOf("Body1/Edge2"), kGreen, "Pick")};
    }
};

TEST_F(SymbolPreviews, AJointOriginIsATwoSidedDiscWithThreeAxes)
{
    // In "0.6/0.4" the first number is the visible opacity and the second the occluded one. All
    // three axes are 30 long, but X and Y start 20 out from the centre while Z starts at it.
    EXPECT_EQ(shown(JointOriginPreview::make("Origin")),
              "Previews\n"
              "  Origin: at (1 2 3)\n"
              "    Geometry: 2 triangles, front JointOriginTop.svg color (1 1 1 1) opacity 0.6/0.4, "
              "back JointOriginBottom.svg color (1 1 1 1) opacity 0.6/0.4, "
              "depth 1, selectable by JointOriginTop.svg, visible, pixel scale 1:2\n"
              "    Group: pixel scale 1:2, visible\n"
              "      Geometry: cylinder from (20 0 0) to (50 0 0) radius 3, color (0.87 0.13 0.13 1) opacity 1/0.5\n"
              "      Geometry: cylinder from (0 20 0) to (0 50 0) radius 3, color (0.42 0.59 0.16 1) opacity 1/0.5\n"
              "      Geometry: cylinder from (0 0 0) to (0 0 30) radius 3, color (0.09 0.35 0.66 1) opacity 1/0.5");
}

TEST_F(SymbolPreviews, ASnapPointIsAQuadOfTheSizeOfItsPicture)
{
    EXPECT_EQ(shown(snapPoint(27)), "Previews\n  Snap: 2 triangles, at (1 2 3), SnapCursor.svg color (1 1 1 1) opacity "
                                    "1/0.8, depth 1, unselectable by SnapCursor.svg, visible, pixel scale 1:2");

    // Added without shown(), which removes the preview before it returns: the mesh has to be read
    // from a node that is still in the scene.
    session().adornerManager()->add(snapPoint(27));
    const auto* node = SceneUtilitiesDI::getActiveEditNode()->children().at(0);
    // The cast to a reference throws on a node of another type, so a wrong node fails the test
    // instead of giving a null pointer.
    const auto& quad = std::get<Ks::Mesh>(*dynamic_cast<const Rhx::Graphics::GeometryNode&>(*node).shape());
    using Ks::Point3f;
    // The corners run counterclockwise as seen from +Z, and the square is 48 wide, centred on the
    // point.
    EXPECT_THAT(quad.vertices,
                ElementsAre(Point3f{-24, -24, 1}, Point3f{24, -24, 1}, Point3f{24, 24, 1}, Point3f{-24, 24, 1}));
}

TEST_F(SymbolPreviews, EachKindOfSnapPointHasItsPicture)
{
    // Each row lists the types that share a picture, then its name before and after fixed(true).
    // Type 27 keeps one picture for both.
    const struct {
        std::vector<int> types;
        std::string loose;
        std::string fixed;
    } cases[] = {
        {{2, 25}, "ArcCenterPoint", "ArcCenterFixedPoint"},  {{3, 4, 18, 24}, "EdgeMidPoint", "EdgeMidFixedPoint"},
        {{6, 7}, "FaceCenterPoint", "FaceCenterFixedPoint"}, {{27}, "SnapCursor", "SnapCursor"},
        {{0, 1, 5, 26, 28}, "SnapPoint", "FixedSnapPoint"},
    };
    for (const auto& [types, loose, fixed] : cases) {
        for (const int type : types) {
            const auto preview = snapPoint(type);
            // The leading space matters: without it "SnapPoint.svg" would also be found inside
            // "FixedSnapPoint.svg". The word "color" ties the match to the picture drawn, not to
            // the one named after "selectable by".
            EXPECT_THAT(shown(preview), HasSubstr(" " + loose + ".svg color")) << type;
            // Changed on a preview that was already shown once, so a picture kept from the first
            // showing would fail the next check.
            preview->fixed(true);
            EXPECT_THAT(shown(preview), HasSubstr(" " + fixed + ".svg color")) << type;
        }
    }
}

TEST_F(SymbolPreviews, AJointShowsOneSymbolForEachMotion)
{
    // With an empty name there is no group: each symbol sits directly under "Previews" with its
    // own place. The rotation symbol starts and ends at the same point, so its curve is closed.
    EXPECT_EQ(shown(JointPreview::make(EJointRotation::Z, EJointTranslation::X, "")), R"(Previews
  Translation X: cylinder from (-20 0 0) to (20 0 0) radius 1.5, at (1 2 3)
  Rotation Z: from (-12 0 0) to (-12 0 0), at (1 2 3))");
    EXPECT_THAT(shown(JointPreview::make(EJointRotation::None, EJointTranslation::None, "")), HasSubstr("Rigid joint"));
}

TEST_F(SymbolPreviews, NoneIsShownWhileTheActiveSessionHasNoAdornerManager)
{
    // Fetched before the second session opens, because the static lookup gives null while that one
    // is active.
    AdornerMgr& manager = *session().adornerManager();
    const auto previews = fourPreviews();
    {
        const DocumentSession unshown(Ks::Comp::makeBuiltInDesign(), /*asset=*/nullptr, EAssetView::Unshown);
        ASSERT_EQ(AdornerMgr::getSessionAdornerManager(), nullptr);
        for (const auto& preview : previews) {
            manager.add(preview);
            EXPECT_FALSE(SceneUtilitiesDI::getActiveEditNode()->hasChildren()) << preview->name();
        }
    }
    // Closing the second session does not bring the previews back by itself; each needs the
    // reactivate() below.
    EXPECT_EQ(replay("Sample.Scene"), "");

    for (const auto& preview : previews)
        preview->reactivate();
    EXPECT_THAT(replay("Sample.Scene"), HasSubstr("Pick"));
    manager.removeAll();
    EXPECT_EQ(replay("Sample.Scene"), "");
}

TEST_F(SymbolPreviews, EachLeavesTheDocumentThatItWasShownInWhicheverIsActiveThen)
{
    AdornerMgr& manager = *session().adornerManager();
    // Remembered now, since getActiveEditNode() answers for the other document once that is open.
    const Rhx::Graphics::GroupNode* shownIn = SceneUtilitiesDI::getActiveEditNode();
    const auto box = prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0);
    auto previews = fourPreviews();
    // The preview gets a raw pointer. The box is declared before the list, so it is destroyed
    // after the previews.
    previews.push_back(BodyPreview::make(box.get(), "Result", /*transient=*/true, /*twoSided=*/false));
    for (const auto& preview : previews) {
        manager.add(preview);
        ASSERT_TRUE(shownIn->hasChildren()) << preview->name();

        // Closes at the end of each turn, so that the next preview is again added with the first
        // session active.
        DocumentSession other(Ks::Comp::makeBuiltInDesign());
        other.assetSession()->adornerManager()->add(JointOriginPreview::make("Other"));
        manager.remove(preview);
        EXPECT_FALSE(shownIn->hasChildren()) << preview->name();
        // The other document's own preview must survive: a removal that worked on the active edit
        // node would clear the wrong scene.
        EXPECT_EQ(SceneUtilitiesDI::getActiveEditNode()->children().size(), 1u) << preview->name();
    }
}

TEST_F(SymbolPreviews, OnlyAnEdgeIsRedrawnWithALineStyle)
{
    rootComponent().addOccurrence(Ks::Comp::Component::make(L"Arm"), ZaGeMatrix3d());
    const auto styled = [&](const std::string& path) {
        const auto preview = EntitySelectionPreview::make(selectionOf(path), kGreen, "Pick");
        preview->dottedline(true);
        preview->thickness(2.0f);
        preview->depthPriority(5);
        preview->visibleOpacity(0.9f);
        preview->occludedOpacity(0.3f);
        return shown(preview);
    };
    // Colour, opacity and depth reach the look of every kind picked below, while weight and dashes
    // appear for the edge alone.
    const std::string look = " as Default: visible, unselectable, color (0 1 0 1) opacity 0.9/0.3, depth 5";

    EXPECT_EQ(styled("Body1/Edge2"),
              "Previews\n  Pick: depth 5, weight 2 dashed 40, at (1 2 3)\n    Body1\n      Body1/Edge2" + look);
    EXPECT_EQ(styled("Body1/Face3"), "Previews\n  Pick: at (1 2 3)\n    Body1\n      Body1/Face3" + look);
    EXPECT_EQ(styled("Arm:1"), "Previews\n  Pick: at (1 2 3)\n    Arm:1" + look);
    // A whole body gives no outline at all, not even the "Previews" line.
    EXPECT_EQ(styled("Body1"), "");
}

TEST_F(SymbolPreviews, AnEdgeIsNoLongerRedrawnOnceItsBodyIsGone)
{
    const auto preview = EntitySelectionPreview::make(selectionOf("Body1/Edge2"), kGreen, "Pick");
    EXPECT_FALSE(preview->isTransient());
    EXPECT_EQ(shown(preview), R"(Previews
  Pick: depth 1, weight 3, at (1 2 3)
    Body1
      Body1/Edge2 as Default: visible, unselectable, color (0 1 0 1), depth 1)");

    click("Body1/Edge2");
    rootComponent().bodies().front()->deleteEntity();
    // The preview made before the deletion is used again, so it has to cope with a selection whose
    // edge has gone. A null selection must behave alike.
    EXPECT_THAT(shown(preview), testing::Not(HasSubstr("Pick")));
    EXPECT_THAT(shown(EntitySelectionPreview::make(nullptr, kGreen, "Pick")), testing::Not(HasSubstr("Pick")));
}

} // namespace
} // namespace Kv::Test

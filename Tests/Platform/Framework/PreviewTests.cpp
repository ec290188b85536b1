/*
 * Adds a curve preview and a point preview to the session's adorner manager and compares what
 * replay returns for the scene with the expected text, before and after removeAll. The second case
 * empties the manager while another document session is alive, then checks that the scene the
 * preview was added to is empty.
 */
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CurvePreview.h"
#include "Platform/Framework/PointPreview.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using Previews = SessionTest;

constexpr Ks::Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);

TEST_F(Previews, CurvesAndPointsAreInTheSceneWhileTheManagerHoldsThem)
{
    const auto line = std::make_shared<ZaGeLineSeg3d>(ZaGePoint3d(0, 0, 0), ZaGePoint3d(1, 2, 3));
    const auto curve = CurvePreview::make(line, /*ownsCurve=*/true, "", kYellow, /*onTop=*/true, /*lineWeight=*/1.2f);
    const auto point = PointPreview::make({4, 5, 6}, "Apex", kYellow);
    session().adornerManager()->add(curve);
    session().adornerManager()->add(point);
    // Radius and transform change after the add, so the expected text holds only if later changes
    // to a held preview reach the scene.
    point->radius(1.5);
    point->nodeTransform(ZaGeMatrix3d().setToTranslation({0, 0, 7}));

    EXPECT_EQ(replay("Sample.Scene"), R"(Previews
  Curve: from (0 0 0) to (1 2 3), at (0 0 0), color (1 1 0 1), weight 1.2, depth 1
  Apex: dot at (4 5 6) radius 1.5, at (0 0 7), color (1 1 0 1))");

    session().adornerManager()->removeAll();
    EXPECT_EQ(replay("Sample.Scene"), "");
}

TEST_F(Previews, LeaveTheirOwnSceneWhileAnotherDocumentIsActive)
{
    session().adornerManager()->add(PointPreview::make({4, 5, 6}, "", kYellow));
    {
        const DocumentSession other(Ks::Comp::makeEmptyDesign());
        session().adornerManager()->removeAll();
    }
    EXPECT_EQ(replay("Sample.Scene"), "");
}

} // namespace
} // namespace Kv::Test

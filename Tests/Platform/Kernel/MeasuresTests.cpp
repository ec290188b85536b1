/*
 * Checks volume, area, centre and box of a solid, a sheet and a wire against hand-worked values,
 * and that the point picked on a concave face lies on the face.
 */
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/Models.h"

namespace Kv::Test {
namespace {

using namespace Ks::GMKInterface;

/// An L, whose box has its middle outside it.
const Points kAngle{{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}};

TEST(Measures, ASolidASheetAndAWireEachHaveTheirSizeAndCentre)
{
    // The L covers 30 x 10 + 10 x 20 = 500, so at height 2 its volume is 1000 and its area 2 x 500
    // + 120 x 2 = 1240. Its centre is (300 x 15 + 200 x 5) / 500 = 11 in x and y.
    const struct {
        std::shared_ptr<BODY> body;
        MassProperties mass;
        ZaGePoint3d center;
        ZaGePoint3d farCorner;
    } cases[] = {
        {prismBody(kAngle, 2.0), {1000.0, 1240.0}, {11, 11, 1}, {30, 30, 2}},
        {wallBody({{0, 5, 0}, {0, 0, 0}, {5, 0, 0}}, 2.0), {0.0, 20.0}, {1.25, 1.25, 1}, {5, 5, 2}},
        {wireBody({{0, 0, 0}, {4, 2, 6}}), {0.0, 0.0}, {2, 1, 3}, {4, 2, 6}},
    };
    for (const auto& [body, mass, expectedCenter, farCorner] : cases) {
        EXPECT_NEAR(getMassProperties(body.get()).volume, mass.volume, 1e-6);
        EXPECT_NEAR(getMassProperties(body.get()).area, mass.area, 1e-6);
        ZaGePoint3d center;
        EXPECT_TRUE(getCenterOfGravityOfBody(body.get(), center, 0.01));
        EXPECT_THAT(center, IsNear(expectedCenter, 1e-6));
        EXPECT_THAT(entityBox(body.get(), EBoxStrategy::Quick).max, IsNear(farCorner, 1e-6));
    }
}

TEST(Measures, TheFacePointOfAConcaveFaceLiesInsideIt)
{
    const auto sheet = sheetBody(kAngle);
    ZaGePoint3d point;
    ASSERT_TRUE(getFacePoint(getFacesFromBody(sheet.get()).front(), point));
    // Within the box, a point is in the L when its smaller coordinate is below 10; the box's
    // middle, (15, 15), fails.
    EXPECT_GT(std::min(point.x, point.y), 0.0);
    EXPECT_LT(std::min(point.x, point.y), 10.0);
}

} // namespace
} // namespace Kv::Test

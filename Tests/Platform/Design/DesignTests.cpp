/*
 * Checks the built-in design through its kernel geometry, its selections and its object paths. The
 * fixture makes a new document for each test, so a test may add or delete bodies, occurrences and
 * curves without affecting the next. Several tests take a selection by its path text, change the
 * model and then ask the selection whether it is still valid. The last test reads a design from a
 * file instead.
 */
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/Designs.h"
#include "Platform/Design/OccurrencePath.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/Models.h"

#include <numbers>

namespace Kv::Test {
namespace {

using namespace Ks;
using namespace Ks::GMKInterface;
using std::numbers::pi;
using testing::ElementsAre;

class Design : public testing::Test {
protected:
    StrongRef<LogicalSelection> select(const std::wstring& text) const
    {
        // The asset's adapter is the root from which the path text is resolved. A text that names
        // nothing gives a null selection, which the tests on bad paths rely on.
        const auto* design = interfaceCast<Comp::ComponentAssetAdapter>(document->primaryAsset()->adapter());
        return LogicalSelection::make(OnkMgr::get()->stringToObjectPath(text, design));
    }

    std::unique_ptr<Document> document = Comp::makeBuiltInDesign();
    // Has to stay below document: members are initialized in the order of their declaration, and
    // this one reads the document.
    Comp::Component& root = *Comp::rootComponentOf(document->primaryAsset());
};

TEST_F(Design, TheBlockHasASmoothRimOfEightEdges)
{
    const BODY* block = root.bodies().front()->kernelBody();
    // The search starts from one known straight edge, 30 long, and extends it in both directions
    // along edges that join smoothly.
    std::vector<EDGE*> rim{edgeBetween(*block, {5, 0, 10}, {35, 0, 10})};
    getSmoothEdges(rim.front(), rim, /*atStart=*/true, /*atEnd=*/true);
    double length = 0.0;
    for (const EDGE* edge : rim)
        length += getEdgeCurve(edge)->length();
    EXPECT_EQ(rim.size(), 8u);
    // Four quarter circles of radius 5 add up to 10 pi, and the straight parts to 30 + 30 + 20 +
    // 20 = 100.
    EXPECT_NEAR(length, 100.0 + 10.0 * pi, 1e-9);
    // The outline is 40 by 30 with rounded corners, so its area is 1200 - 100 + 25 pi, and the
    // height is 10.
    EXPECT_NEAR(getMassProperties(block).volume, 10.0 * (1100.0 + 25.0 * pi), 1e-4);
}

TEST_F(Design, APointOnTheSheetHasItsUVAndAFlatFaceHasNone)
{
    const FACE* sheet = root.bodies().back()->face(1);
    ZaGePoint3d middle;
    ZaGePoint2d uv;
    // The lines below read middle and uv, which these calls fill in, so a failure has to stop the
    // test here.
    ASSERT_TRUE(getFacePoint(sheet, middle) && getUVOnSplineFromPoint(sheet, middle, uv));
    EXPECT_THAT(ZaGePoint3d(uv.x, uv.y, 0), IsNear({0.5, 0.5, 0}, 1e-6));
    ASSERT_TRUE(getUVOnSplineFromPoint(sheet, {100, 0, 0}, uv));
    EXPECT_THAT(ZaGePoint3d(uv.x, uv.y, 0), IsNear({1, 0, 0}, 1e-6));
    EXPECT_FALSE(getUVOnSplineFromPoint(root.bodies().front()->face(1), middle, uv));
}

TEST_F(Design, EveryKindOfObjectIsSelectedByItsPathAndGivesThatPathBack)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Body1", L"Body"},
        {L"Body1/Edge24", L"Edge"},
        {L"Body2/Face1", L"Face"},
        {L"Sketch3", L"Sketch"},
        {L"Sketch1/Curve3", L"Sketch Curve"},
        {L"Sketch4/Point1", L"Sketch Point"},
        {L"WorkPlane1", L"Work Plane"},
    };
    for (const auto& [text, typeName] : cases) {
        const StrongRef<LogicalSelection> selection = select(text);
        ASSERT_TRUE(selection && selection->isValid()) << text;
        EXPECT_EQ(selection->typeName(), typeName);
        EXPECT_EQ(OnkMgr::get()->objectPathToString(selection->logicalPath()), text);
        EXPECT_TRUE(selection->equals(select(text).get()));
    }
    // The block's edges are numbered from 1 to 24. A sign, a leading zero, trailing characters or
    // a number too large to hold are all refused, so that an edge has a single spelling.
    for (const wchar_t* text : {L"Body1/Edge0", L"Body1/Edge25", L"Body1/Edge01", L"Body1/Edge1x", L"Body1/Edge",
                                L"Body1/Edge-1", L"Body1/Edge99999999999999999999999", L"Sketch2/Point1"})
        EXPECT_FALSE(select(text)) << text;
}

TEST_F(Design, APartKnowsItsWholeAndABodyOnlyItsOwnEntities)
{
    EXPECT_TRUE(select(L"Body1/Edge3")->parentSelection()->equals(select(L"Body1").get()));
    EXPECT_TRUE(select(L"Sketch1/Curve2")->parentSelection()->equals(select(L"Sketch1").get()));
    EXPECT_FALSE(select(L"Body1")->parentSelection());

    const auto edge = interfaceCast<BREP::EdgeSelection>(select(L"Body1/Edge3"));
    // An id has a meaning only together with its body: the same edge is 3 in Body1 and unknown to
    // the other body.
    EXPECT_EQ(edge->body()->entityId(edge->edge()), 3u);
    EXPECT_EQ(root.bodies().back()->entityId(edge->edge()), BREP::Body::kNoId);
}

TEST_F(Design, DeletingABodyKillsItsSelectionsAndRetiresItsName)
{
    const auto face = interfaceCast<BREP::FaceSelection>(select(L"Body2/Face1"));
    // This reference keeps the object alive past its deletion, so that it can still be asked for a
    // face and has to answer null.
    const StrongRef<BREP::Body> body = face->body();
    body->deleteEntity();

    EXPECT_FALSE(face->isValid());
    EXPECT_FALSE(face->face() || face->body() || face->parentSelection() || body->face(1));
    // Body2 is free again, yet the new body becomes Body3; otherwise an old path text would lead
    // to a different body.
    EXPECT_EQ(root.addBody(sphereBody(1.0))->name(), L"Body3");
}

TEST_F(Design, APathThroughOccurrencesCarriesTheirTransformsAndDiesWithThem)
{
    const StrongRef<Comp::Component> pin = Comp::Component::make(L"Pin");
    pin->addBody(cylinderBody(1.0, 5.0));
    const StrongRef<Comp::Component> arm = Comp::Component::make(L"Arm");
    arm->addOccurrence(pin, ZaGeMatrix3d().setToTranslation({10, 0, 0}));
    root.addOccurrence(arm, ZaGeMatrix3d::kIdentity);
    Comp::ComponentInstance* turned = root.addOccurrence(arm, ZaGeMatrix3d().setToRotation(pi / 2, {0, 0, 1}));
    // The arm already contains the pin, so placing the arm inside the pin would close a cycle.
    EXPECT_THROW(pin->addOccurrence(arm, {}), std::invalid_argument);

    const StrongRef<LogicalSelection> first = select(L"Arm:1/Pin:1/Body1/Edge1");
    const StrongRef<LogicalSelection> second = select(L"Arm:2/Pin:1/Body1/Edge1");
    EXPECT_FALSE(first->equals(second.get()));
    EXPECT_TRUE(isA<Comp::ComponentInstanceSelection>(select(L"Arm:2/Pin:1")));
    // The pin sits at (10, 0, 0) within the arm, and the quarter turn of the second arm about z
    // takes that to (0, 10, 0).
    EXPECT_THAT(Comp::OccurrencePath(second->logicalPath()).transform(/*inverse=*/false) * ZaGePoint3d::kOrigin,
                IsNear({0, 10, 0}));

    // Both paths lead to the same body through the same components; only the second runs through
    // the instance deleted here.
    turned->deleteEntity();
    EXPECT_TRUE(first->isValid());
    EXPECT_FALSE(second->isValid());
}

TEST_F(Design, SketchCurvesShareThePointsAtWhichTheyMeetUntilTheyAreDeleted)
{
    Geometry::Sketch& sketch = *root.addSketch();
    const auto sides = drawPolyline(sketch, regularPolygon(10000), /*closed=*/true);
    Geometry::Curve3D* guide = sketch.addCurve(ZaGeLineSeg3d({100, 5e-7, 0}, {0, 0, 0}), /*construction=*/true);
    // The guide starts 5e-7 from the corner where the first and last sides meet, close enough to
    // share that point. Only its end at the origin adds a point to the one for each side.
    EXPECT_EQ(sketch.points().size(), sides.size() + 1);
    EXPECT_THAT(guide->startPoint()->curveUses().curves(), ElementsAre(sides.front(), sides.back(), guide));

    const auto selection = interfaceCast<Geometry::SketchCurveSelection>(select(L"Sketch5/Curve1"));
    // The shared point outlives this curve because others still use it; it drops just this one and
    // keeps the order of the rest.
    sides.front()->deleteEntity();
    EXPECT_THAT(guide->startPoint()->curveUses().curves(), ElementsAre(sides.back(), guide));
    EXPECT_FALSE(selection->isValid() || selection->curveOrNull() || selection->parentSelection());
}

TEST(DesignFile, BecomesBody1)
{
    std::string error;
    const auto document = Comp::readDesign(realPartFile("bottle.brep"), error);
    ASSERT_TRUE(document) << error;
    EXPECT_TRUE(isA<BREP::Body>(Comp::rootComponentOf(document->primaryAsset())->findChild(L"Body1")));
    // A file that can't be read gives a null document instead of an exception.
    EXPECT_FALSE(Comp::readDesign("missing.brep", error));
}

} // namespace
} // namespace Kv::Test

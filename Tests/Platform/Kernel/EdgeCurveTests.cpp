/*
 * Compares the curves of kernel edges with the shapes they belong to, on the real parts and on an
 * ellipse of known length. A last case checks the search for the curve in a chain that lies
 * nearest to a point, along with the length it reports.
 */
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/PatternOnPathUtil.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/Models.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>

namespace Kv::Test {
namespace {

using namespace Ks::GMKInterface;
using PatternOnPathUtil::findNearestCurveSpan;

void expectCurveFollowsEdge(const EDGE* edge)
{
    // Works on a copy, because reversing the edge's own curve would change it for later callers.
    // The edge must have a curve; the caller skips those without one.
    const std::unique_ptr<ZaGeCurve3d> curve = getEdgeCurve(edge)->copy();
    if (isReversedEdge(edge))
        curve->reverseParam();
    const double start = curve->interval().lowerBound();
    if (isEdgeClosedCurve(edge)) {
        EXPECT_TRUE(curve->isClosed());
    } else {
        EXPECT_EQ(curve->evalPoint(start), getEdgeStartPos(edge));
        EXPECT_EQ(curve->evalPoint(curve->interval().upperBound()), getEdgeEndPos(edge));
    }

    const BRepAdaptor_Curve original(TopoDS::Edge(shapeOf(*edge)));
    const gp_Pnt middle = original.Value((original.FirstParameter() + original.LastParameter()) / 2.0);
    // Sums how far the kernel curve's two ends lie from their vertices. An open curve here must
    // end exactly on the vertices, so it may stray from the kernel curve where that gap is not
    // zero, and the tolerance grows with it.
    const double gap =
        original.Value(original.FirstParameter()).Distance(BRep_Tool::Pnt(TopExp::FirstVertex(original.Edge()))) +
        original.Value(original.LastParameter()).Distance(BRep_Tool::Pnt(TopExp::LastVertex(original.Edge())));
    EXPECT_TRUE(curve->isOn({middle.X(), middle.Y(), middle.Z()}, ZaGeTol(getResabs() + 10.0 * gap, 0.0)));

    // Goes from length to parameter to point, back to a parameter through isOn, and finally to a
    // length again.
    for (const double share : {0.013, 0.5, 0.98}) {
        const double length = share * curve->length();
        double param = 0.0;
        EXPECT_TRUE(curve->isOn(
            curve->evalPoint(curve->paramAtLength(start, length, /*forward=*/true, ZaGeContext::gTol.equalPoint())),
            param));
        EXPECT_NEAR(curve->length(start, param), length, 1e-8);
    }
}

TEST(EdgeCurve, RunsFromVertexToVertexAndConvertsBothWaysOnEveryRealPart)
{
    for (const std::string& name : realPartNames()) {
        const auto body = realPart(name);
        for (const EDGE* edge : getEdgesFromBody(body.get())) {
            SCOPED_TRACE(name + " Edge" + std::to_string(edge->number()));
            // A curve may be missing only where the kernel marks the edge as degenerated, and must
            // be missing there.
            ASSERT_EQ(!getEdgeCurve(edge), BRep_Tool::Degenerated(TopoDS::Edge(shapeOf(*edge))));
            if (getEdgeCurve(edge))
                expectCurveFollowsEdge(edge);
        }
    }
}

TEST(EdgeCurve, OfAnEllipseIsAnEllipseOfTheRightLength)
{
    const auto body = makeBody(BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(), 5.0, 3.0)).Shape());
    const ZaGeCurve3d& ellipse = *getEdgeCurve(getEdgesFromBody(body.get()).front());
    EXPECT_TRUE(ellipse.isKindOf(ZaGe::kEllipArc3d));
    EXPECT_NEAR(ellipse.length(), 25.526998863398, 1e-10);
    // By symmetry a quarter of the length from the end of the major axis, (5, 0, 0), leads to the
    // end of the minor axis, (0, 3, 0).
    EXPECT_THAT(ellipse.evalPoint(ellipse.paramAtLength(0.0, ellipse.length() / 4.0, /*forward=*/true,
                                                        ZaGeContext::gTol.equalPoint())),
                IsNear({0, 3, 0}));
}

TEST(NearestCurveSpan, IsTheNearestCurveWithinTheToleranceAndTheFirstAtAJoint)
{
    // The null entry is passed over but keeps its index, so the second segment is number 2.
    const CurveChain chain{ZaGeLineSeg3d({0, 0, 0}, {10, 0, 0}).copy(), nullptr,
                           ZaGeLineSeg3d({10, 0, 0}, {10, 10, 0}).copy()};
    // The length counts from the start of the chain: (12, 7, 0) is 7 along the second segment,
    // giving 10 + 7 = 17. With onPathOnly its distance of 2 exceeds the tolerance, so the index is
    // -1 and the length stays untouched at -9. At the joint both segments are equally near and the
    // first wins.
    const struct {
        ZaGePoint3d point;
        bool onPathOnly;
        int index;
        double length;
    } cases[] = {
        {{4, 0.005, 0}, true, 0, 4.0}, {{10, 0, 0}, true, 0, 10.0},  {{10, 0.005, 0}, true, 2, 10.005},
        {{12, 7, 0}, true, -1, -9.0},  {{12, 7, 0}, false, 2, 17.0},
    };
    for (const auto& [point, onPathOnly, index, expectedLength] : cases) {
        double length = -9.0;
        EXPECT_EQ(findNearestCurveSpan(chain, point, ZaGeTol(0.01, 0.01), length, onPathOnly), index);
        EXPECT_NEAR(length, expectedLength, 1e-12);
    }
}

} // namespace
} // namespace Kv::Test

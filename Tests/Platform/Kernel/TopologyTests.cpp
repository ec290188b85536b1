/*
 * Exercises the walks over edges and faces: smooth runs, tangent faces and the free rim of a
 * sheet. Real parts supply known edge numbers and lengths, while small wires, stars and large
 * polygons isolate the rules on kinks, forks and termination. The last cases cover closed and
 * collapsed edges and a pointer that outlives its body.
 */
#include "Platform/Kernel/SafeEntityPtr.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/Models.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gmock/gmock.h>

#include <set>

namespace Kv::Test {
namespace {

using namespace Ks::GMKInterface;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

EDGE* edgeOf(const std::shared_ptr<BODY>& body, int number)
{
    // Entity numbers start at 1 and list positions at 0; at() throws if the body has no such edge.
    return getEdgesFromBody(body.get()).at(number - 1);
}

std::vector<int> numbersOf(const std::vector<EDGE*>& edges)
{
    std::vector<int> numbers;
    std::ranges::transform(edges, std::back_inserter(numbers), &ENTITY::number);
    return numbers;
}

/// `edge`, then the edges that continue it smoothly.
std::vector<EDGE*> smoothRun(EDGE* edge, bool atStart = true, bool atEnd = true)
{
    std::vector<EDGE*> run{edge};
    getSmoothEdges(edge, run, atStart, atEnd);
    return run;
}

double lengthOf(const std::vector<EDGE*>& edges)
{
    double length = 0.0;
    for (const EDGE* edge : edges)
        length += getEdgeCurve(edge)->length();
    return length;
}

std::set<int> tangentFacesFrom(const FACE* first)
{
    std::set<int> found{first->number()};
    // Flood fill over an explicit stack. A face is pushed only when its insertion is new, so rings
    // of tangent faces come to an end.
    for (std::vector<const FACE*> open{first}; !open.empty();) {
        const FACE* face = open.back();
        open.pop_back();
        for (const EDGE* edge : getEdgesFromFace(face)) {
            for (const FACE* neighbour : getFacesFromEntity(edge)) {
                // The tangency test must come first: otherwise a face across a sharp edge would be
                // inserted although it is not reached.
                if (isEdgeTangent(edge) && found.insert(neighbour->number()).second)
                    open.push_back(neighbour);
            }
        }
    }
    return found;
}

TEST(Topology, FindsTheTangentRunsOfRealParts)
{
    const auto bottle = realPart("bottle.brep");
    const std::vector<EDGE*> loop = smoothRun(edgeOf(bottle, 21));
    EXPECT_THAT(numbersOf(loop), UnorderedElementsAre(21, 24, 26, 29, 32, 35, 39, 47, 51, 59));
    EXPECT_NEAR(lengthOf(loop), 172.7511, 5e-5);

    const auto arm = realPart("CrankArm.brep");
    const std::vector<EDGE*> run = smoothRun(edgeOf(arm, 13));
    EXPECT_THAT(numbersOf(run), ElementsAre(13, 15, 17, 19, 21));
    EXPECT_NEAR(lengthOf(run), 29.3718, 5e-5);
    EXPECT_THAT(tangentFacesFrom(getFacesFromBody(arm.get()).at(10)), ElementsAre(11, 13, 15, 17, 19, 31, 32, 34));
}

TEST(Topology, ASmoothWalkGoesOutwardsFromTheEndsAskedForAndStopsAtAKink)
{
    // Edge 4 turns by about 0.009 radians and edge 5 by a further 0.011. The walk accepts the
    // first and stops at the second, so the limit lies between them. Edges met at the start come
    // before those at the end, each nearest first.
    const auto wire = wireBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0.009, 0}, {5, 0.029, 0}});
    EXPECT_THAT(numbersOf(smoothRun(edgeOf(wire, 3))), ElementsAre(3, 2, 1, 4));
    EXPECT_THAT(numbersOf(smoothRun(edgeOf(wire, 3), /*atStart=*/false)), ElementsAre(3, 4));
    EXPECT_TRUE(isVertexOnSheetSmooth_Deprecated(getEdgeEndVertex(edgeOf(wire, 3)), edgeOf(wire, 4), edgeOf(wire, 3)));
    EXPECT_FALSE(isVertexOnSheetSmooth_Deprecated(getEdgeEndVertex(edgeOf(wire, 4)), edgeOf(wire, 4), edgeOf(wire, 5)));
}

TEST(Topology, ASmoothWalkTakesTheStraightestWayAtAFork)
{
    const TopoDS_Vertex fork = BRepBuilderAPI_MakeVertex(gp_Pnt());
    const BRep_Builder builder;
    TopoDS_Compound star;
    builder.MakeCompound(star);
    // Seen from edge 1, the other three turn by about 0.005, 0.001 and 0.004 radians. Each is
    // small enough to pass as smooth, so the choice must fall on the smallest turn, edge 3, and
    // not on the first one found.
    for (const gp_Pnt& tip : {gp_Pnt(-1, 0, 0), gp_Pnt(1, 0.005, 0), gp_Pnt(1, 0.001, 0), gp_Pnt(1, -0.004, 0)})
        builder.Add(star, BRepBuilderAPI_MakeEdge(fork, BRepBuilderAPI_MakeVertex(tip).Vertex()));

    const auto body = makeBody(star);
    EXPECT_THAT(numbersOf(smoothRun(edgeOf(body, 1))), ElementsAre(1, 3));
}

TEST(Topology, WalksGoOnceRoundTenThousandEdges)
{
    // Neighbouring sides turn by 2 pi / 10000, about 0.0006 radians, so the whole outline counts
    // as smooth.
    const Points corners = regularPolygon(10000);
    const auto sheet = sheetBody(corners);
    EXPECT_EQ(getConnectedFreeEdges(edgeOf(sheet, 1)), getEdgesFromBody(sheet.get()));

    const auto prism = prismBody(corners, 5.0);
    EXPECT_EQ(smoothRun(edgeBetween(*prism, corners[0], corners[1])).size(), corners.size());
    // Needs a side face at the front of the list: the caps meet the sides at right angles, so a
    // walk from a cap would find only itself.
    EXPECT_EQ(tangentFacesFrom(getFacesFromBody(prism.get()).front()).size(), corners.size());
}

TEST(Topology, OnlyTheRimOfASheetIsFree)
{
    const auto wall = wallBody({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 5.0);
    const EDGE* fold = edgeBetween(*wall, {10, 0, 0}, {10, 0, 5});
    EXPECT_FALSE(isEdgeFreeEdge(fold));
    EXPECT_FALSE(isEdgeTangent(fold));
    const std::vector<EDGE*> rim = getConnectedFreeEdges(edgeBetween(*wall, {0, 0, 0}, {10, 0, 0}));
    // Two panels of four edges share the fold, which leaves 8 - 2 = 6 on the rim.
    EXPECT_EQ(rim.size(), 6u);
    EXPECT_THAT(rim, testing::Each(testing::Truly(isEdgeFreeEdge)));

    // Neither the edges of closed solids nor an edge without faces count as free. Both walks still
    // return the edge they were given.
    for (const auto& body : {cylinderBody(5, 10), sphereBody(5), wireBody({{0, 0, 0}, {1, 0, 0}})}) {
        for (EDGE* edge : getEdgesFromBody(body.get())) {
            EXPECT_FALSE(isEdgeFreeEdge(edge));
            EXPECT_THAT(getConnectedFreeEdges(edge), ElementsAre(edge));
            EXPECT_THAT(smoothRun(edge), ElementsAre(edge));
        }
    }
}

TEST(Topology, ACircleIsClosedAndAPoleHasNoCurve)
{
    const auto cylinder = cylinderBody(5, 10);
    // Passing the same point twice asks for the edge that starts and ends there.
    const EDGE* circle = edgeBetween(*cylinder, {5, 0, 0}, {5, 0, 0});
    EXPECT_TRUE(isEdgeClosedCurve(circle));
    EXPECT_TRUE(getEdgeCurve(circle)->isClosed());
    EXPECT_FALSE(isEdgeClosedCurve(edgeBetween(*cylinder, {5, 0, 0}, {5, 0, 10})));

    const auto sphere = sphereBody(5);
    // At the pole the edge has shrunk to a point, so callers must expect a null curve.
    EXPECT_EQ(getEdgeCurve(edgeBetween(*sphere, {0, 0, 5}, {0, 0, 5})), nullptr);
}

TEST(SafeEntityPtr, TurnsNullWithItsBodyAndQueriesAcceptThat)
{
    auto body = cylinderBody(5, 10);
    const SafeEntityPtr edge(edgeOf(body, 1));
    EXPECT_EQ(edge.as<EDGE>(), edgeOf(body, 1));
    // Asking for the wrong kind of entity gives null instead of a miscast pointer.
    EXPECT_EQ(edge.as<FACE>(), nullptr);

    // Drops the only owner of the body. The handle must notice this, and the queries below must
    // take the resulting null.
    body.reset();
    EXPECT_FALSE(edge);
    EXPECT_FALSE(isEdgeFreeEdge(edge.as<EDGE>()));
    EXPECT_EQ(getEdgeCurve(edge.as<EDGE>()), nullptr);
    EXPECT_THAT(getConnectedFreeEdges(edge.as<EDGE>()), IsEmpty());
}

} // namespace
} // namespace Kv::Test

/*
 * Joins, splits, analyses, compares, copies and rebuilds chains of sketch curves, edges and faces,
 * and checks the results as text. A test draws a small sketch or body, makes chains from entity
 * numbers, calls an operation and compares an outline such as "-4 -3 1 2 closed", where a minus
 * marks a curve or edge that is run backwards and "closed" a loop. Curves are numbered in the
 * order they are drawn, so a shape added in between shifts the numbers expected after it. Merging
 * and removing change a chain in place, which is why chains are built anew for each variant.
 */
#include "Platform/Design/BodySelections.h"
#include "Platform/Geometry/ZaGeCircArc3d.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/ChainTest.h"

#include <map>
#include <numeric>

namespace Kv::Test {
namespace {

using namespace Components;
using Merge = EChainingMergeBehavior;
using testing::ElementsAre;

// The four corners in order, without a repeat of the first. Opened as a closed sketch they give
// four curves: Curve1 leaves (1,1) and Curve4 comes back to it.
const Points kSquare{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};

class Chains : public ChainTest {
protected:
    static void drawCircle(Ks::Geometry::Sketch& sketch, double radius)
    {
        // Start and end are the same point, which makes the arc a full circle with its seam at (5
        // + radius, 5). Radius 1 puts the seam at (6,5,0), a point that a later test also uses as
        // the start of a line.
        sketch.addCurve(ZaGeCircArc3d({5, 5, 0}, ZaGeVector3d::kZAxis, {5 + radius, 5, 0}, {5 + radius, 5, 0}));
    }

    static Chain emptyChain() { return ChainSelection::make(std::make_unique<xChain>(nullptr, false, nullptr), {}); }

    /// A chain that merely lists the selections, whether or not they meet.
    static Chain bagOf(const Ks::Selections& selections)
    {
        const Chain bag = emptyChain();
        // The entries are pushed straight into the list, past the check for meeting ends that a
        // merge makes. That allows a bag of Curve2 and Curve4, which opens two gaps in one
        // removal.
        for (const auto& selection : selections)
            bag->getChainEntryList().pushBack({.selection = selection->existingEquivalentSelection()});
        return bag;
    }

    /// The outlines of what is left of the chain, and of the runs that are cut off.
    static std::string afterRemoving(const Chain& chain, const Ks::Selections& unwanted)
    {
        // The chain itself shrinks to the run it keeps, and the other runs come back as chains of
        // their own. Taking 3 and 4 out of 1 to 7 leaves "1 2" in the chain and returns "5 6 7",
        // which reads "1 2 | 5 6 7".
        const ChainSelections tails = chain->removeSelection(bagOf(unwanted));
        expectSound(chain);
        std::string text = outline(chain);
        for (const Chain& tail : tails) {
            expectSound(tail);
            text += " | " + outline(tail);
        }
        // With nothing unwanted this holds trivially, so the case with an empty list rests on its
        // outline alone.
        EXPECT_TRUE(std::ranges::none_of(unwanted, [&](const auto& gone) { return chain->contains(gone); }));
        return text;
    }

    Chain ordered(const std::vector<int>& numbers, int pick = 0, IChainingValidator* validator = nullptr)
    {
        // Curve numbers start at 1, so a pick of 0 stands for no pick. Testing it first keeps
        // curve(0) from being looked up and makes every path answer false.
        const auto isPick = [&](const Ks::ObjectPath& path) { return pick && path == curve(pick)->logicalPath(); };
        return ChainSelection::makeOrderedChainFromUnorderedSelection(curvePaths(numbers), validator, isPick);
    }

    void expectMultipleChainsAlert()
    {
        // Exactly one alert must be waiting. Tests call this after each ordering that leaves
        // curves over; a second call finds one alert again only because take() has removed the
        // earlier one.
        EXPECT_THAT(bugAlerts.take(), ElementsAre(testing::Field(&Ks::BugAlert::message, L"Multiple chains found")));
    }
};

// Each case is merged twice: freely, where the other chain may be put in front, and append-only,
// where it must follow and the chain itself is turned if need be. After the cases come a chain met
// by its own double and a loop with a stem.
TEST_F(Chains, AreJoinedAtWhicheverEndsMeet)
{
    // Curve1 and Curve2 run from a over b to c. Each case draws Curve3 and Curve4 through a point of its own.
    const ZaGePoint3d a(1, 1, 0), b(2, 2, 0), c(3, 1, 0), far(9, 9, 0);
    using enum InterChainConnectionType;
    // For {a, far}, Curve3 leaves from a, the start of the chain. Merged freely, the other chain
    // is reversed and put in front, "-4 -3 1 2"; append-only, the chain is reversed to end at a,
    // "-2 -1 3 4". A line between c and a, either way round, closes the loop. Point b is an inner
    // joint, so meeting there joins nothing.
    const struct {
        ZaGePoint3d from, to;
        InterChainConnectionType type;
        std::string joined, appended;
    } cases[] = {
        {c, far, AtEnd, "1 2 3 4", "1 2 3 4"},
        {far, c, AtEnd, "1 2 -4 -3", "1 2 -4 -3"},
        {a, far, AtStart, "-4 -3 1 2", "-2 -1 3 4"},
        {far, a, AtStart, "3 4 1 2", "-2 -1 -4 -3"},
        {c, a, AtEnd, "1 2 3 4 closed", "1 2 3 4 closed"},
        {a, c, AtEnd, "-4 -3 1 2 closed", "1 2 -4 -3 closed"},
        {b, far, AtJoint, "1 2", "1 2"},
        {{8, 8, 0}, far, None, "1 2", "1 2"},
    };
    for (const auto& [from, to, type, joined, appended] : cases) {
        drawPolyline(openSketch({a, b, c}), {from, {2, 7, 0}, to});
        for (const bool appendOnly : {false, true}) {
            const Chain chain = chainOfCurves({1, 2});
            EXPECT_EQ(chain->getConnectionType(chainOfCurves({3, 4})), type) << joined;
            // "1 2" is the chain as it was, so an expected outline that differs from it also says
            // that the merge must succeed.
            EXPECT_EQ(chain->merge(chainOfCurves({3, 4}), /*replace=*/false, /*takeOtherSeed=*/true, appendOnly),
                      joined != "1 2");
            EXPECT_EQ(outline(chain), appendOnly ? appended : joined);
            expectSound(chain);
        }
    }
    // The sketch of the last case is still open here. Two chains of the same curves share both of
    // their ends.
    EXPECT_EQ(chainOfCurves({1, 2})->getConnectionType(chainOfCurves({1, 2})), BothEnds);

    // A stem at the seam of a loop leaves an open chain.
    drawPolyline(openSketch(kSquare, /*closed=*/true), {kSquare.front(), far});
    // Curve5 leaves from (1,1), where Curve1 starts and Curve4 ends. It is reversed to run from
    // far to that corner and goes in front of the loop.
    EXPECT_EQ(outline(chainOfCurves({1, 2, 3, 4, 5})), "-5 1 2 3 4");
}

// Curve1 ends at the origin. If a circle or an empty chain reported a zero point as its end, it
// would seem to meet Curve1 there, and the two would be joined by mistake.
TEST_F(Chains, TheOriginIsNoEndOfACircleOrOfAnEmptyChain)
{
    Ks::Geometry::Sketch& sketch = openSketch({{1, 0, 0}, {0, 0, 0}});
    drawCircle(sketch, 1);
    drawCircle(sketch, 2);
    // Without a true meeting the second curve is left out, so the outline shows whichever was
    // named first.
    EXPECT_EQ(outline(chainOfCurves({1, 2})), "1");
    EXPECT_EQ(outline(chainOfCurves({2, 1})), "2 closed");
    EXPECT_EQ(outline(ordered({2, 3})), "2 closed");
    // One alert stands for all three builds above.
    expectMultipleChainsAlert();

    // The same pairs again, added straight to an xChain without growing: line and circle, circle
    // and line, circle and circle. One entry left means that the second was turned away.
    for (const auto& numbers : {std::pair(1, 2), std::pair(2, 1), std::pair(2, 3)}) {
        xChain chain(nullptr, /*coplanarRequired=*/false, /*validator=*/nullptr);
        for (const int number : {numbers.first, numbers.second})
            chain.addSelection(curve(number), /*grow=*/false, /*seed=*/false, /*construction=*/false);
        EXPECT_EQ(chain.entries().size(), 1u);
    }

    // Merging nothing into a chain reports false, while an empty chain that takes a filled one
    // reports true and holds it reversed, "-1".
    EXPECT_FALSE(chainOfCurves({1})->mergeChain(emptyChain(), /*otherSeedWins=*/false));
    const Chain filled = emptyChain();
    EXPECT_TRUE(filled->mergeChain(chainOfCurves({1}), /*otherSeedWins=*/true));
    EXPECT_EQ(outline(filled), "-1");
    expectSound(filled);
}

// Filling an empty chain is not a plain copy. Open curves arrive reversed unless the merge may
// only append, and a loop of curves arrives reversed in either mode. An open run of faces keeps
// its order.
TEST_F(Chains, AnEmptyChainTakesAnotherTurnedRoundUnlessAnOpenOneIsOnlyAppendedOrOfFaces)
{
    const struct {
        Points polyline;
        bool closed, appendOnly;
        std::string filled;
    } cases[] = {
        {{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}}, false, false, "-2 -1"},
        {{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}}, false, true, "1 2"},
        {kSquare, true, false, "-4 -3 -2 -1 closed"},
        {kSquare, true, true, "-4 -3 -2 -1 closed"},
    };
    for (const auto& [polyline, closed, appendOnly, filled] : cases) {
        openSketch(polyline, closed);
        const Chain chain = emptyChain();
        // The open polyline has two curves and the square four, so the numbers to ask for depend
        // on the shape.
        const Chain other = chainOfCurves(closed ? std::vector{1, 2, 3, 4} : std::vector{1, 2});
        EXPECT_TRUE(chain->merge(other, /*replace=*/false, /*takeOtherSeed=*/false, appendOnly));
        EXPECT_EQ(outline(chain), filled);
        expectSound(chain);
    }

    open(Ks::Comp::makeBuiltInDesign());
    const Chain faces = emptyChain();
    EXPECT_TRUE(faces->mergeChain(grow("Body1/Face1", Bits::TangentFaces), /*otherSeedWins=*/false));
    EXPECT_EQ(outline(faces), outline(grow("Body1/Face1", Bits::TangentFaces)));
}

// The wall has five faces, four in a row and a fifth at a right angle at (4,0). Faces that do not
// touch are kept apart here, so both the order of joining and the removal of a middle face decide
// what holds together.
TEST_F(Chains, FacesAreJoinedClosedAndSplitByTheirNeighbours)
{
    openBody(wallBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}}, /*height=*/1));
    const auto face = [&](int number) { return selectionOf("Body1/Face" + std::to_string(number)); };
    const auto joined = [&](const std::vector<int>& numbers) {
        // The first piece becomes the chain and is then merged with itself, which adds nothing.
        // Results of the merges are ignored, so a face that does not fit is dropped without a
        // word.
        Chain chain;
        for (const int number : numbers) {
            const Chain piece = ChainSelection::makeFromSelection(face(number), ChainConnectivityBehavior::make(),
                                                                  /*grow=*/false, false, false, nullptr);
            chain = chain ? chain : piece;
            chain->mergeChain(piece, /*otherSeedWins=*/false);
        }
        return chain;
    };
    // Face5 comes up while the chain ends at Face3. The two do not touch, so it is dropped, and it
    // is not tried again once Face4 has been added.
    EXPECT_EQ(outline(joined({2, 1, 3, 5, 4})), "1 2 3 4");
    EXPECT_EQ(afterRemoving(joined({2, 1, 3, 4}), {face(2)}), "1 | 3 4");
    EXPECT_EQ(afterRemoving(joined({2, 1, 3, 4}), {face(4)}), "1 2 3");
    // The chain was grown with AllFaces, under which faces need not touch to belong together.
    // Taking out Face2 therefore leaves one chain and cuts nothing off.
    EXPECT_EQ(afterRemoving(grow("Body1/Face1", Bits::AllFaces), {face(2)}), "1 3 4 5");

    openBody(prismBody(regularPolygon(700), /*height=*/1));
    const Chain ring = joined({1, 2});
    // The numbers 3 to 700, since 3 + 698 - 1 = 700. Together with 1 and 2 they are the 700 sides
    // of the prism, so the merge meets at both ends and closes the ring.
    std::vector<int> rest(698);
    std::iota(rest.begin(), rest.end(), 3);
    EXPECT_TRUE(ring->mergeChain(joined(rest), /*otherSeedWins=*/false));
    EXPECT_TRUE(ring->isClosed());
    // An empty chain takes a loop of faces turned round, as it does a loop of curves.
    const Chain loop = emptyChain();
    EXPECT_TRUE(loop->mergeChain(ring, /*otherSeedWins=*/false));
    EXPECT_TRUE(loop->isClosed());
    const Ks::Selections faces = ring->chainedSelections();
    EXPECT_THAT(loop->chainedSelections(), testing::ElementsAreArray(faces.rbegin(), faces.rend()));
    // A loop with one gap is still a single run, so no tail is returned; the ring merely stops
    // being closed.
    EXPECT_THAT(ring->removeSelection(face(5)), testing::IsEmpty());
    EXPECT_FALSE(ring->isClosed());
}

// The chain and the pick are obtained while the body lives, and the body is deleted before the
// split. Both forms of removal must still cut off one run, and raise the alert once rather than
// once for each face. With AllFaces too the chain is cut, unlike on the living wall of the
// previous test.
TEST_F(Chains, SplittingAFaceChainOfADeadBodyRaisesAnAlertWhicheverFacesItTakes)
{
    for (const Bits bits : {Bits::AllFaces, Bits::TangentFaces}) {
        for (const bool withRoomForOneTail : {false, true}) {
            openBody(wallBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, /*height=*/1));
            const Chain chain = grow("Body1/Face1", bits);
            const auto middle = selectionOf("Body1/Face2");
            rootComponent().bodies().front()->deleteEntity();

            // The form with a second argument returns a bool and fills in the tail; the other
            // returns a list. Both should find Face3 cut off from Face1.
            if (Chain tail; withRoomForOneTail) {
                EXPECT_TRUE(chain->removeSelection(middle, tail));
                EXPECT_TRUE(tail);
            } else {
                EXPECT_THAT(chain->removeSelection(middle), testing::SizeIs(1));
            }
            EXPECT_THAT(bugAlerts.take(),
                        ElementsAre(testing::Field(&Ks::BugAlert::message, testing::HasSubstr(L"outdated selection"))))
                << "once, with room for one tail or not";
        }
    }
}

// The chain keeps the run that holds the first entry left, and the later runs become tails. In a
// loop, a run across the seam stays whole: without 2 and 5 the chain is "6 7 1" and the tail "3
// 4". Removing nothing leaves the loop closed, and removing everything leaves an empty chain
// without tails.
TEST_F(Chains, ARemovalKeepsEveryOtherEntryHoweverManyGapsItOpens)
{
    const struct {
        bool loop;
        std::vector<int> unwanted;
        std::string left;
    } cases[] = {
        {false, {1}, "2 3 4 5 6 7"},   {false, {3, 4}, "1 2 | 5 6 7"},     {false, {2, 4, 6}, "1 | 3 | 5 | 7"},
        {true, {3}, "4 5 6 7 1 2"},    {true, {7}, "1 2 3 4 5 6"},         {true, {2, 5}, "6 7 1 | 3 4"},
        {true, {1, 4}, "2 3 | 5 6 7"}, {true, {}, "1 2 3 4 5 6 7 closed"}, {true, {1, 2, 3, 4, 5, 6, 7}, ""},
    };
    for (const auto& [loop, unwanted, left] : cases) {
        openSketch(loop ? regularPolygon(7) : zigzag(7), loop);
        Ks::Selections selections;
        for (const int number : unwanted)
            selections.push_back(curve(number));
        EXPECT_EQ(afterRemoving(chainOfCurves({1, 2, 3, 4, 5, 6, 7}), selections), left);
    }
}

TEST_F(Chains, ARemovalWithRoomForOneTailNeverCutsOffMore)
{
    openSketch(zigzag(7));
    const Chain chain = chainOfCurves({1, 2, 3, 4, 5, 6, 7});
    Chain tail;
    // Without 2 and 4 three runs would remain, 1, 3 and 5 to 7, which is two tails with room for
    // one. The removal is refused whole: the outline that follows lacks only Curve7.
    EXPECT_FALSE(chain->removeSelection(bagOf({curve(2), curve(4)}), tail));
    EXPECT_TRUE(chain->removeSelection(curve(7), tail));
    EXPECT_EQ(outline(chain), "1 2 3 4 5 6");
    EXPECT_FALSE(tail);

    // Curves 3 and 4 are neighbours and open a single gap, so one tail is enough.
    EXPECT_TRUE(chain->removeSelection(chainOfCurves({3, 4}), tail));
    EXPECT_EQ(outline(chain) + " | " + outline(tail), "1 2 | 5 6");
}

TEST_F(Chains, TheAnalysisSaysHowAPickRelatesToAChain)
{
    // Curves 1 to 4 grow into one run, which ends where 5 and 6 fork. Curve7 lies apart.
    const Points p = zigzag(5);
    // The five curves of the zigzag come first, then Curve6 from the joint of 4 and 5, then Curve7
    // on its own. Growth stops at p[4] because two curves lead on from there.
    Ks::Geometry::Sketch& sketch = openSketch(p);
    sketch.addCurve(ZaGeLineSeg3d(p[4], {5, 9, 0}));
    sketch.addCurve(ZaGeLineSeg3d({0, 9, 0}, {1, 9, 0}));
    // Each body is a single edge from p[0], where Curve1 starts. The edges of both thus touch
    // Curve1 and each other, which the checks of the merge behaviours need.
    rootComponent().addBody(wireBody({p[0], {0, 0, 0}}));
    rootComponent().addBody(wireBody({p[0], {0, 1, 0}}));

    // The values are bits: kMulti | kGrow asks for a grown pick in an input that may hold several
    // chains.
    enum Mode { kSingle = 0, kGrow = 1, kMulti = 2 };
    const auto analyze = [&](const Chain& chain, const Ks::StrongRef<Ks::Selection>& pick, int mode, Merge merge = {}) {
        Chain analyzed;
        return chain->analyzeChainingPossibility(
            pick, mode & kGrow, ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves), /*coplanar=*/false,
            mode & kMulti, /*construction=*/false, merge, /*validator=*/nullptr, analyzed);
    };

    using enum EChainingPossibility;
    // The rows work in groups that differ in one thing. Curve1 next to {2, 3} joins at the free
    // end when taken alone, but grown to 1 2 3 4 it swallows the chain. Curve6 meets {4, 5} at
    // their inner joint, which is refused for a single chain and is no concern where several are
    // allowed. Merge::Never turns a touching pick into one that is not concerned, except for the
    // grown pick in a single-chain input.
    const struct {
        std::vector<int> held;
        int pick, mode;
        EChainingPossibility answer;
        Merge merge = {};
    } cases[] = {
        {{1, 2, 3, 4}, 2, kGrow, SameChain},
        {{2, 3}, 1, kGrow, SwallowsChain},
        {{2, 3}, 1, kSingle, JoinsAtFreeEnd},
        {{4, 5}, 6, kSingle, Refused},
        {{4, 5}, 6, kMulti, NotConcerned},
        {{2, 3}, 7, kSingle, Disconnected},
        {{2, 3}, 7, kMulti, NotConcerned},
        {{1, 2, 3}, 1, kSingle, PartlyInChain},
        {{1, 2, 3}, 2, kSingle, CrossesChain},
        {{1, 2, 3}, 2, kMulti, PickInsideChain},
        {{4, 5}, 1, kMulti | kGrow, PartlyInChain},
        {{2, 3}, 1, kSingle, NotConcerned, Merge::Never},
        {{5}, 1, kGrow, JoinsAtFreeEnd, Merge::Never},
        {{5}, 1, kMulti | kGrow, NotConcerned, Merge::Never},
    };
    // c refers into the array, so the pointer difference is the index of the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(analyze(chainOfCurves(c.held), curve(c.pick), c.mode, c.merge), c.answer) << &c - cases;

    const auto edge = selectionOf("Body2/Edge1");
    // SameBodyOnly lets an edge join a sketch curve but not the edge of another body. SameKindOnly
    // is the reverse: edge joins edge across bodies, but not a curve.
    EXPECT_EQ(analyze(chainOfCurves({1}), edge, kMulti, Merge::SameBodyOnly), JoinsAtFreeEnd);
    EXPECT_EQ(analyze(chainOfCurves({1}), edge, kMulti, Merge::SameKindOnly), NotConcerned);
    EXPECT_EQ(analyze(grow("Body1/Edge1"), edge, kMulti, Merge::SameKindOnly), JoinsAtFreeEnd);
    EXPECT_EQ(analyze(grow("Body1/Edge1"), edge, kMulti, Merge::SameBodyOnly), NotConcerned);
    EXPECT_EQ(analyze(chainOfCurves({1}), selectionOf("Body1"), kMulti), Refused);

    // The chain is built first and then loses Curve1. The pick, Curve3, is still alive, so the
    // answer is about the chain and not about the pick.
    const Chain stale = chainOfCurves({1, 2});
    sketch.curves().front()->deleteEntity();
    EXPECT_EQ(analyze(stale, curve(3), kMulti), StaleChain);
}

TEST_F(Chains, AreEqualByTheirPointsOrWhereThereAreNoneByTheirSelections)
{
    Ks::Geometry::Sketch& sketch = openSketch(zigzag(2));
    drawCircle(sketch, 1);
    drawCircle(sketch, 2);
    rootComponent().addBody(wireBody({zigzag(1)}));
    rootComponent().addBody(prismBody(kSquare, /*height=*/1));

    // Curve1 and the wire edge are different entities drawn through the same points, which makes
    // their chains equal. The circles and the faces below are told apart by what is selected
    // instead.
    EXPECT_TRUE(chainOfCurves({1})->isChainEqual(grow("Body1/Edge1")));
    EXPECT_FALSE(chainOfCurves({1})->isChainEqual(chainOfCurves({1, 2})));
    EXPECT_TRUE(chainOfCurves({3})->isChainEqual(chainOfCurves({3})));
    EXPECT_FALSE(chainOfCurves({3})->isChainEqual(chainOfCurves({4})));
    EXPECT_TRUE(grow("Body2/Face1")->isChainEqual(grow("Body2/Face1")));
    EXPECT_FALSE(grow("Body2/Face1")->isChainEqual(grow("Body2/Face2")));
}

// The order of the checks matters. makeMutable() first returns the chain itself; once
// existingEquivalentSelection() has made that chain the shared instance, the same call in the loop
// has to return a copy, or the merge there would change the original.
TEST_F(Chains, CopiesLeaveTheSharedInstanceAlone)
{
    openSketch(zigzag(3));
    const Chain chain = chainOfCurves({1, 2});
    EXPECT_EQ(chain->makeMutable(), chain);
    EXPECT_EQ(chain->existingEquivalentSelection(), chain);
    EXPECT_EQ(chainOfCurves({1, 2})->existingEquivalentSelection(), chain);

    // A copy holds the same curves but is not equal to the original in the ordering: from either
    // side, the copy ranks after it.
    EXPECT_EQ(chain->clone()->compare(chain.get()), 1);
    EXPECT_EQ(chain->compare(chain->forAnalysis(/*marked=*/true).get()), -1);
    for (const Chain& copy : {Chain(chain->clone()), chain->makeMutable(), chain->forAnalysis(/*marked=*/true)}) {
        EXPECT_TRUE(copy->mergeChain(chainOfCurves({3}), /*otherSeedWins=*/true));
        EXPECT_EQ(outline(copy), "1 2 3");
        EXPECT_EQ(pathOf(copy->getPickSelelection(/*fallback=*/false)), "Sketch1/Curve3");
    }
    EXPECT_EQ(outline(chain), "1 2");
    // Curve3 was merged into the copies only, so the original cannot take it as its seed and keeps
    // Curve1.
    EXPECT_FALSE(chain->setSeedSelection(curve(3)));
    EXPECT_EQ(pathOf(chain->getPickSelelection(/*fallback=*/false)), "Sketch1/Curve1");
}

TEST_F(Chains, TheSeedMarkGoesToTheVeryObjectNamed)
{
    drawPolyline(openSketch(zigzag(4)), {{10, 10, 0}, {11, 10, 0}});
    // One character for each entry, "S" for a seed, so "-S" means that the second of two entries
    // is marked.
    const auto seeds = [](const Chain& chain) {
        std::string marked;
        for (const ChainEntry& entry : chain->getChainEntryList())
            marked += entry.seed ? "S" : "-";
        return marked;
    };
    const Chain chain = chainOfCurves({1, 2});
    EXPECT_FALSE(chain->setSeedSelection(curve(2))) << "an equal selection that is not shared";
    EXPECT_EQ(seeds(chain), "S-");
    // The mark is placed by identity: the shared instance is found in the chain, while the equal
    // but separate object above was not.
    EXPECT_TRUE(chain->setSeedSelection(curve(2)->existingEquivalentSelection()));
    EXPECT_EQ(seeds(chain), "-S");

    // Joined as it is, the other chain brings its mark along; taking its seed clears only the first mark.
    EXPECT_TRUE(chain->merge(chainOfCurves({3}), /*replace=*/false, /*takeOtherSeed=*/false, /*appendOnly=*/false));
    EXPECT_EQ(seeds(chain), "-SS");
    EXPECT_TRUE(chain->merge(chainOfCurves({4}), /*replace=*/false, /*takeOtherSeed=*/true, /*appendOnly=*/false));
    EXPECT_EQ(seeds(chain), "--SS");

    // A join that fails leaves the chain with its own seed alone, whichever seed was to win.
    for (const bool otherSeedWins : {false, true}) {
        EXPECT_FALSE(chain->mergeChain(chainOfCurves({5}), otherSeedWins));
        EXPECT_EQ(seeds(chain), "---S") << otherSeedWins;
    }
}

TEST_F(Chains, AnArcOrALineDecidesWhatLiesInTheirPlane)
{
    Ks::Geometry::Sketch& sketch = openSketch({{0, 0, 0}, {1, 0, 0}});
    const auto arc = [&](const ZaGePoint3d& center, const ZaGeVector3d& normal, const ZaGePoint3d& start) {
        // The end point is the start turned by a quarter about the normal. For Curve2, (1,0,0) x
        // (0,0,1) = (0,-1,0), so it ends at (5,4,0).
        sketch.addCurve(ZaGeCircArc3d(center, normal, start, center + (start - center).crossProduct(normal)));
    };
    arc({5, 5, 0}, ZaGeVector3d::kZAxis, {6, 5, 0});      // Curve2, flat
    arc({8, 8, 0}, ZaGeVector3d::kZAxis, {9, 8, 0});      // Curve3, flat
    arc({5, 5, 1}, ZaGeVector3d::kZAxis, {6, 5, 1});      // Curve4, above
    arc({5, 0, 0}, ZaGeVector3d::kYAxis, {6, 0, 0});      // Curve5, upright through Curve1
    sketch.addCurve(ZaGeLineSeg3d({0, 3, 0}, {2, 4, 0})); // Curve6, flat
    sketch.addCurve(ZaGeLineSeg3d({0, 3, 1}, {2, 4, 1})); // Curve7, above
    sketch.addCurve(ZaGeLineSeg3d({0, 0, 0}, {0, 0, 2})); // Curve8, upright from Curve1

    // Lists the numbers of all curves that share a plane with the chain grown from the given one,
    // itself included.
    const auto lyingWith = [&](int number) {
        const Chain chain = grow("Sketch1/Curve" + std::to_string(number), Bits::SingleSketchCurves, /*coplanar=*/true);
        std::string found;
        for (const int other : {1, 2, 3, 4, 5, 6, 7, 8})
            found += chain->isCoPlanarWith(curve(other)) ? std::to_string(other) : "";
        return found;
    };
    // An arc fixes its plane, here z = 0, and only what lies in it qualifies. A single line fixes
    // none, so Curve1 goes with anything it can share some plane with: the upright arc Curve5 and
    // the upright line Curve8 too, but not the arc or the line at height 1.
    EXPECT_EQ(lyingWith(2), "1236") << "with the plane of an arc";
    EXPECT_EQ(lyingWith(1), "123568") << "with a line alone";
}

TEST_F(Chains, NewBitsOfASharedBehaviourDecideHowFacesMeetFromThenOn)
{
    openBody(wallBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, /*height=*/1));
    // Both chains hold this one object, so new bits take effect in chains that already exist.
    // Face1 and Face3 have Face2 between them: with TangentFaces they do not connect, with
    // AllFaces they do.
    const auto behavior = ChainConnectivityBehavior::make(Bits::TangentFaces);
    const auto face = [&](const char* path) {
        return ChainSelection::makeFromSelection(selectionOf(path), behavior, /*grow=*/false, /*coplanar=*/false,
                                                 /*construction=*/false, nullptr);
    };
    const Chain first = face("Body1/Face1");
    const Chain last = face("Body1/Face3");
    EXPECT_EQ(first->getConnectionType(last), InterChainConnectionType::None);

    behavior->setChainConntivityBehavior(Bits::AllFaces);
    EXPECT_EQ(first->getConnectionType(last), InterChainConnectionType::AtStart);
}

TEST_F(Chains, AreRebuiltFromPathsInTheirOrder)
{
    openSketch(zigzag(3));
    rootComponent().addBody(wireBody(zigzag(3)));
    const auto rebuilt = [](const std::vector<Ks::ObjectPath>& paths) {
        const Chain chain =
            ChainSelection::makeFromSelection(paths, /*keepFirstDirection=*/false, /*appendOnly=*/false);
        return chain ? outline(chain) : "null";
    };
    EXPECT_EQ(outline(chainOfCurves({2, 1, 3})), "1 2 3");
    // The first curve is turned towards the second: Curve2 has to end where Curve1 is, hence "-2
    // -1", and Curve3 then goes in front, reversed. Building by numbers keeps the drawn direction
    // instead.
    EXPECT_EQ(rebuilt(curvePaths({2, 1, 3})), "-3 -2 -1");
    // Curve3 does not touch Curve1 when its turn comes, so it is dropped and not tried again after
    // Curve2.
    EXPECT_EQ(rebuilt(curvePaths({1, 3, 2})), "1 2");
    EXPECT_EQ(rebuilt({}), "null");

    // Rewrites the leaf of an existing path into an edge with the given number, so that a test can
    // name an edge that is not there, such as number 99 of a wire with three.
    const auto edge = [&](Ks::Qualifier number, const char* leaf = "Body1") {
        Ks::ObjectPath path = selectionOf(leaf)->logicalPath();
        path.leafClientType(Ks::kEdgeClientType);
        path.leafQualifier(number);
        return path;
    };
    EXPECT_EQ(rebuilt({edge(99), edge(2), edge(99), edge(1)}), "-2 -1");
    EXPECT_EQ(rebuilt({edge(1), edge(2)}), "1 2");
    EXPECT_EQ(rebuilt({edge(1), edge(1), edge(2)}), "1 2") << "a repeat decides nothing";
    // An edge that the body lacks is passed over, as 99 is above. An edge path inside a sketch
    // ends the rebuilding: what came before it is kept, and Edge2 after it is not taken. In first
    // place it leaves nothing, and the result is null.
    EXPECT_EQ(rebuilt({edge(1), edge(2, "Sketch1"), edge(2)}), "1");
    EXPECT_EQ(rebuilt({edge(1, "Sketch1"), edge(1)}), "null");
}

TEST_F(Chains, AreRebuiltFromPathsWithTheFirstEntityTurnedTowardsAClosedSecondToo)
{
    const auto rebuilt = [](const std::vector<Ks::ObjectPath>& paths) {
        return outline(ChainSelection::makeFromSelection(paths, /*keepFirstDirection=*/false, /*appendOnly=*/false));
    };
    drawCircle(openSketch({{6, 5, 0}, {8, 5, 0}}), /*radius=*/1.0);
    // Curve1 runs from (6,5) to (8,5), and the seam of the circle is at (6,5). The line is
    // reversed to end there, although the closed circle itself is not joined to it.
    EXPECT_EQ(rebuilt(curvePaths({1, 2})), "-1") << "the circle starts where the line starts";
    EXPECT_EQ(rebuilt(curvePaths({2, 1})), "-2 closed");

    // The seam of a cylinder and the circle at its foot, which begins and ends where the seam meets it.
    openBody(cylinderBody(/*radius=*/1.0, /*height=*/2.0));
    std::map<bool, std::string> edgesByClosedness;
    for (const int number : {1, 2, 3}) {
        const std::string path = "Body1/Edge" + std::to_string(number);
        const EDGE* edge = Ks::interfaceCast<Ks::BREP::EdgeSelection>(selectionOf(path))->edge();
        const bool closed = Ks::GMKInterface::isEdgeClosedCurve(edge);
        // Keeps the seam, which is open, and of the two circles only the one at height 0, so that
        // the map ends up with one path for each key.
        if (!closed || Ks::GMKInterface::getEdgeStartPos(edge).z == 0.0)
            edgesByClosedness[closed] = path;
    }
    const auto pathOfEdge = [&](bool closed) { return selectionOf(edgesByClosedness.at(closed))->logicalPath(); };
    const auto startOf = [&](bool closed) {
        return Ks::GMKInterface::getEdgeStartPos(
            Ks::interfaceCast<Ks::BREP::EdgeSelection>(selectionOf(edgesByClosedness.at(closed)))->edge());
    };
    // Which way the seam runs is read from the body and not assumed. The first entity must be
    // reversed exactly when the seam starts at the point where the circle does.
    const bool seamRisesFromCircle = startOf(false) == startOf(true);
    EXPECT_EQ(rebuilt({pathOfEdge(false), pathOfEdge(true)}).starts_with('-'), seamRisesFromCircle);
    EXPECT_EQ(rebuilt({pathOfEdge(true), pathOfEdge(false)}).starts_with('-'), seamRisesFromCircle);
}

TEST_F(Chains, TakeAnEntityOnceHoweverOftenItsPathIsListed)
{
    openSketch(zigzag(3));
    for (const auto& [numbers, chain] :
         {std::pair(std::vector{1, 2, 2}, "1 2"), {{1, 1, 2}, "1 2"}, {{1, 2, 1, 3, 2}, "1 2 3"}}) {
        const Chain rebuilt =
            ChainSelection::makeFromSelection(curvePaths(numbers), /*keepFirstDirection=*/false, /*appendOnly=*/false);
        EXPECT_EQ(outline(rebuilt), chain);
        EXPECT_EQ(outline(ordered(numbers)), chain) << "without an alert";
    }
}

TEST_F(Chains, AreOrderedFromShuffledPaths)
{
    drawPolyline(openSketch(kSquare, /*closed=*/true), {{5, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}});
    const Chain square = ordered({3, 1, 4, 2}, /*pick=*/4);
    // The order starts at Curve3, which is listed first, and follows the loop from there. The pick
    // sets the seed without moving the start.
    EXPECT_EQ(outline(square), "3 4 1 2 closed");
    EXPECT_EQ(pathOf(square->getPickSelelection(/*fallback=*/false)), "Sketch1/Curve4");

    // The list holds two separate runs, 1 2 and 5 6. The one with the first listed curve is
    // returned and the alert reports the rest.
    EXPECT_EQ(outline(ordered({1, 5, 2, 6})), "1 2");
    expectMultipleChainsAlert();

    struct : IChainingValidator {
        bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> s) override { return pathOf(s) != "Sketch1/Curve7"; }
    } validator;
    // Curve6 is listed first, Curve7 is refused by the validator, and Curve5 is put in front of
    // Curve6 because it leads into it. The refused curve still brings the alert.
    EXPECT_EQ(outline(ordered({6, 7, 5}, /*pick=*/0, &validator)), "5 6");
    expectMultipleChainsAlert();
}

TEST_F(Chains, AreOrderedThroughAForkByTheBranchThatIsListedFirst)
{
    // Curve3 ends at the joint of Curve1 and Curve2, so following it from Curve1 means running it
    // backwards, "-3". Whichever branch is taken, the other is left over and causes an alert.
    drawPolyline(openSketch(zigzag(2)), {{2, 5, 0}, {2, 2, 0}});
    EXPECT_EQ(outline(ordered({1, 2, 3})), "1 2");
    expectMultipleChainsAlert();
    EXPECT_EQ(outline(ordered({1, 3, 2})), "1 -3");
    expectMultipleChainsAlert();
}

} // namespace
} // namespace Kv::Test

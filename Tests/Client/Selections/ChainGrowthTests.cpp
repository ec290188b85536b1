/*
 * Checks how a picked edge, face, sketch curve or handler's selection grows into a chain, and
 * which members, order, ends and curves that chain has. Some tests build a single chain with
 * grow() or ChainSelection::makeFromSelection(); others start a chain input, send clicks and read
 * the result with held(). The model has to be opened first, because picks are paths such as
 * "Body1/Edge2" into the current document. The last tests register RailHandler objects with the
 * one ChainingManager, and what they expect depends on which handlers are registered and in what
 * order.
 */
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Core/Strings.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/Topology.h"
#include "Tests/Support/ChainTest.h"
#include "Tests/Support/Matchers.h"

namespace Kv::Test {
namespace {

using namespace Components;
using namespace Ks::GMKInterface;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ChainGrowth : public ChainTest {
protected:
    // Gives the number at the end of each member's path, in chain order. Every member must be a
    // LogicalSelection, as the result of the cast is used directly.
    static std::vector<int> numbersOf(const Chain& chain)
    {
        std::vector<int> numbers;
        for (const auto& member : chain->chainedSelections())
            numbers.push_back(Ks::interfaceCast<Ks::LogicalSelection>(member)->logicalPath().leafQualifier());
        return numbers;
    }

    // Finds the edge by its end points, so the tests do not depend on how the kernel numbers the
    // block. The block must be the first body of the root component.
    std::string topRimEdge()
    {
        const BODY& block = *rootComponent().bodies().front()->kernelBody();
        return "Body1/Edge" + std::to_string(edgeBetween(block, {5, 0, 10}, {35, 0, 10})->number());
    }
};

TEST_F(ChainGrowth, ARimEdgeOfTheBlockGivesTheWholeRim)
{
    const Chain rim = grow(topRimEdge());
    expectSound(rim);
    EXPECT_TRUE(rim->isClosed());
    EXPECT_EQ(rim->chainedSelections().size(), 8u);
    // Four straight edges and four quarter arcs of radius 5: 2 * (30 + 20) + 2 * pi * 5 =
    // 131.4159.
    EXPECT_NEAR(lengthOf(rim), 131.4159, 1e-4);
    // The chain still knows which member was picked, wherever that edge stands in the order.
    EXPECT_EQ(pathOf(rim->getPickSelelection(/*fallback=*/false)), topRimEdge());
    EXPECT_EQ(rim->typeName(), L"Chain");
    EXPECT_EQ(grow(topRimEdge(), Bits::TangentFreeEdges)->userNamePlural(), L"Edges");
}

TEST_F(ChainGrowth, RealPartsGiveTheirKnownChains)
{
    openBody(realPart("bottle.brep"));
    const Chain loop = grow("Body1/Edge21");
    // Compared without order, because a closed loop has no natural first member.
    EXPECT_THAT(numbersOf(loop), UnorderedElementsAre(21, 24, 26, 29, 32, 35, 39, 47, 51, 59));
    EXPECT_TRUE(loop->isClosed());
    EXPECT_NEAR(lengthOf(loop), 172.7511, 1e-4);

    openBody(realPart("CrankArm.brep"));
    const Chain run = grow("Body1/Edge13");
    // An open run may be listed from either end, but its members must follow one another along the
    // run.
    EXPECT_THAT(numbersOf(run), testing::AnyOf(ElementsAre(13, 15, 17, 19, 21), ElementsAre(21, 19, 17, 15, 13)));
    EXPECT_FALSE(run->isClosed());
    EXPECT_NEAR(lengthOf(run), 29.3718, 1e-4);
    EXPECT_THAT(numbersOf(grow("Body1/Face11")), UnorderedElementsAre(11, 13, 15, 17, 19, 31, 32, 34));
}

TEST_F(ChainGrowth, EveryEdgeAndFaceOfEveryRealPartCanBePicked)
{
    for (const std::string& name : realPartNames()) {
        SCOPED_TRACE(name);
        const std::shared_ptr<BODY> body = realPart(name);
        openBody(body);
        ChainSelectionCommandInput& chains = startChainInput();
        const auto pickEach = [&](const std::string& kind, std::size_t count) {
            // Numbers start at 1. HasFailure() looks at the whole test, so the first failure also
            // ends the picking on later parts and the log stays short.
            for (std::size_t number = 1; number <= count && !HasFailure(); ++number) {
                const std::string path = "Body1/" + kind + std::to_string(number);
                click(path);
                EXPECT_NE(held(), "") << path;
                EXPECT_TRUE(chains.containsSelection(selectionOf(path))) << path;
                // Without this the next entity could already belong to the held chain, and
                // containsSelection() would say nothing about its own click.
                chains.clearSelections();
            }
        };
        pickEach("Edge", getEdgesFromBody(body.get()).size());
        pickEach("Face", getFacesFromBody(body.get()).size());
    }
}

TEST_F(ChainGrowth, TheBitsSayHowFarEachKindGrows)
{
    // Edges 1 to 3 lie on one line, 4 turns up and 5 closes the outline. Tangent growth from 2
    // therefore stops at 1 and 3, while connected growth goes all the way round.
    openBody(sheetBody({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}, {15, 5, 0}}));
    EXPECT_EQ(outline(grow("Body1/Edge2", Bits::TangentFreeEdges)), "1 2 3");
    EXPECT_EQ(outline(grow("Body1/Edge2", Bits::TangentFreeEdges | Bits::ConnectedFreeEdges)), "2 3 4 5 1 closed");
    // The edges of a lone sheet are free edges, so the bits for model edges leave the pick by
    // itself.
    EXPECT_EQ(outline(grow("Body1/Edge2", Bits::TangentModelEdges | Bits::ConnectedModelEdges)), "2");

    openBody(wallBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}}, /*height=*/1));
    // Faces are listed from the pick outwards, not along the wall. Face 4 stands at a right angle
    // to 3, so it joins only with AllFaces.
    EXPECT_EQ(outline(grow("Body1/Face2", Bits::TangentFaces)), "2 1 3");
    EXPECT_EQ(outline(grow("Body1/Face2", Bits::TangentFaces | Bits::AllFaces)), "2 1 3 4");

    openSketch(zigzag(3));
    EXPECT_EQ(outline(grow("Sketch1/Curve2", Bits::ConnectedSketchCurves)), "1 2 3");
    EXPECT_EQ(outline(grow("Sketch1/Curve2", Bits::SingleSketchCurves)), "2");
}

TEST_F(ChainGrowth, ASketchWalkStopsAtBranchesAndKeepsConstructionCurvesApart)
{
    const Points p = zigzag(4);
    // Curves are numbered in the order they are added: the zigzag takes 1 to 4, and curve n runs
    // from p[n - 1] to p[n].
    Ks::Geometry::Sketch& sketch = openSketch(p);
    sketch.addCurve(ZaGeLineSeg3d(p[3], {4, 9, 0}));                             // 5 branches off
    sketch.addCurve(ZaGeLineSeg3d(p[0], {0, 9, 0}));                             // 6 runs against the others
    sketch.addCurve(ZaGeLineSeg3d(p[1], {2, 9, 0}), /*construction=*/true);      // 7
    sketch.addCurve(ZaGeLineSeg3d({2, 9, 0}, {3, 9, 0}), /*construction=*/true); // 8

    const auto bits = ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves);
    const auto grown = [&](int pick, bool construction) {
        return outline(ChainSelection::makeFromSelection(curve(pick), bits, /*grow=*/true, /*coplanar=*/false,
                                                         construction, /*validator=*/nullptr));
    };
    // Forwards, the walk ends at p[3], where both 4 and 5 go on. Backwards, it passes p[0] into 6,
    // whose minus sign marks a curve that is run through from end to start. Curve 7 also touches
    // p[1], but as a construction curve it does not make that joint a branch.
    EXPECT_EQ(grown(2, /*construction=*/false), "-6 1 2 3");
    EXPECT_EQ(grown(2, /*construction=*/true), "-6 1 2 3");
    EXPECT_EQ(grown(7, /*construction=*/false), "7");
    // The construction flag matters only for a pick that is itself a construction curve: 7 then
    // goes on to 8, but never to 1 or 2.
    EXPECT_EQ(grown(7, /*construction=*/true), "7 8");
}

TEST_F(ChainGrowth, ASketchWalkAsksTheValidatorAboutEveryCurveAtEachPlainJoint)
{
    const Points p = zigzag(6);
    openSketch(p).addCurve(ZaGeLineSeg3d(p[4], {5, 9, 0}), /*construction=*/true); // 7, at the joint of 4 and 5

    // Agrees to everything, so it records the questions without changing the chain.
    struct : IChainingValidator {
        std::vector<std::string> asked;
        bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> selection) override
        {
            const std::string path = pathOf(selection);
            // Keeps only the digits at the end of the path: "Sketch1/Curve7" becomes "7".
            asked.push_back(path.substr(path.find_last_not_of("0123456789") + 1));
            return true;
        }
    } validator;
    const Chain chain =
        ChainSelection::makeFromSelection(curve(3), ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves),
                                          /*grow=*/true, /*coplanar=*/false, /*construction=*/false, &validator);
    // Traced from the pick 3: the joints before it give "2 3" and "1 2", those after it "3 4", "4
    // 5 7" and "5 6", and the found curves "2 1 4 5 6". Curve 7 is asked about at its joint
    // although it is not chained. The two open ends of the zigzag add no questions.
    EXPECT_EQ(outline(chain), "1 2 3 4 5 6");
    // The pick; the joints before it, then those after it, each curve there in turn; last each curve that was found.
    EXPECT_THAT(validator.asked,
                ElementsAre("3", "2", "3", "1", "2", "3", "4", "4", "5", "7", "5", "6", "2", "1", "4", "5", "6"));
}

TEST_F(ChainGrowth, ACoplanarChainGoesBothWaysRoundUpToWhereTheRimLeavesThePlane)
{
    const std::shared_ptr<BODY> wall = wallBody({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, /*height=*/1);
    openBody(wall);
    const std::string pick = "Body1/Edge" + std::to_string(edgeBetween(*wall, {4, 0, 0}, {4, 4, 0})->number());

    // Three walls, each 4 long and 1 high, have a free rim of 12 below, 12 above and 1 at either
    // end, 26 in all.
    EXPECT_NEAR(lengthOf(grow(pick, Bits::ConnectedFreeEdges)), 26.0, 1e-9);
    const Chain flat = grow(pick, Bits::ConnectedFreeEdges, /*coplanar=*/true);
    expectSound(flat);
    // Only the three lower edges lie in the plane. The pick is the middle one, so a walk in just
    // one direction would give 8.
    EXPECT_NEAR(lengthOf(flat), 12.0, 1e-9);
}

TEST_F(ChainGrowth, ChainsLieWhereAMovedAndTurnedOccurrencePutsThem)
{
    const auto arm = Ks::Comp::Component::make(L"Arm");
    arm->addBody(sheetBody({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}));
    drawPolyline(*arm->addSketch(ZaGeMatrix3d().setToTranslation({0, 0, 7})), zigzag(3));
    // Turns first and then moves. The skew axis changes all three coordinates, so a point left in
    // the component's own space cannot match by chance.
    const ZaGeMatrix3d place = ZaGeMatrix3d().setToTranslation({9, 8, 7}) * ZaGeMatrix3d().setToRotation(1, {1, 2, 3});
    rootComponent().addOccurrence(arm, ZaGeMatrix3d::kIdentity);
    // Both occurrences share one component, so the same edge and curve numbers exist twice and
    // only the path tells them apart.
    rootComponent().addOccurrence(arm, place);

    ChainSelectionCommandInput& chains = startChainInput(Bits::ConnectedFreeEdges | Bits::SingleSketchCurves);
    for (const char* pick :
         {"Arm:2/Body1/Edge1", "Arm:2/Sketch1/Curve1", "Arm:2/Sketch1/Curve2", "Arm:1/Sketch1/Curve3"})
        click(pick);
    // Curve 3 of the first occurrence stays a chain of its own, although in the shared sketch it
    // continues 2. This is an ASSERT because the lines below index into the chains.
    ASSERT_EQ(held(), "1 2 3 closed | 1 2 | 3");

    const ChainSelections all = chains.collectSelectionsOfType<ChainSelection>();
    EXPECT_EQ(pathOf(all[0]->chainedSelections().back()), "Arm:2/Body1/Edge3");
    EXPECT_THAT(all[0]->getChainEntryList().front().end, IsNear(place * ZaGePoint3d(4, 0, 0)));
    // The height 7 comes from the plane of the sketch, so this point needs the sketch's transform
    // as well as the occurrence's.
    EXPECT_THAT(all[1]->getSuitablePtfromLastEntry(), IsNear(place * ZaGePoint3d(3, 1, 7)));
}

TEST_F(ChainGrowth, FacesOfTwoOccurrencesAreNoNeighbours)
{
    const auto wall = Ks::Comp::Component::make(L"Wall");
    wall->addBody(wallBody({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, /*height=*/1));
    rootComponent().addOccurrence(wall, ZaGeMatrix3d::kIdentity);
    // The copy has the same body and face numbers. If neighbours were sought without regard to the
    // occurrence, the second click would land in the first chain.
    rootComponent().addOccurrence(wall, ZaGeMatrix3d().setToTranslation({0, 9, 0}));

    startChainInput();
    click("Wall:1/Body1/Face1");
    click("Wall:2/Body1/Face1");
    EXPECT_EQ(held(), "1 2 | 1 2");
}

TEST_F(ChainGrowth, ADeadPickRaisesAnAlertAndDoesNotGrow)
{
    // The selections are made while the body still exists, then outlive it.
    const Ks::Selections picks{selectionOf(topRimEdge()), selectionOf("Body1/Face1")};
    rootComponent().bodies().front()->deleteEntity();
    for (const auto& pick : picks) {
        const Chain chain = ChainSelection::makeFromSelection(pick, ChainConnectivityBehavior::make(), /*grow=*/true,
                                                              /*coplanar=*/true, /*construction=*/false, nullptr);
        EXPECT_EQ(chain->chainedSelections().size(), 1u);
    }
    // One alert for each of the two picks, in the order picked; ElementsAre also fails on any
    // further one.
    EXPECT_THAT(bugAlerts.take(),
                ElementsAre(testing::Field(&Ks::BugAlert::message, L"Trying to fetch a dead entity (edge)."),
                            testing::Field(&Ks::BugAlert::message, testing::HasSubstr(L"outdated selection"))));
}

TEST_F(ChainGrowth, AHandlerOfAnotherModuleChainsItsOwnKind)
{
    const Ks::StrongRef<RailHandler> handler = new RailHandler;
    ChainingManager::getOnlyInstance().registerHandler(handler);
    const auto* track =
        rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"), ZaGeMatrix3d().setToTranslation({0, 5, 0}));
    const auto pick = Rail::make(selectionOf(Ks::ToHString(track->name()))->logicalPath(), 2, handler.get());

    // With no bits set, the click on the block's edge adds nothing. The rail is still chained,
    // because its own handler answers for it.
    ChainSelectionCommandInput& chains = startChainInput(Bits::None);
    click("Body1/Edge1");
    selections().click(pick);
    ASSERT_EQ(chains.value().size(), 1u);
    EXPECT_EQ(chains.getPickSelelection(), pick);

    std::vector<CurveChain> curves;
    chains.getChainCurves(curves);
    Points ends;
    // emplace_back() returns the new point, which hasEndPoint() then fills in.
    for (const auto& curve : curves.at(0))
        curve->hasEndPoint(ends.emplace_back());
    // Rail n runs from x = n to n + 1, so rails 1 to 3 end at 2, 3 and 4. The 5 in Y comes from
    // the occurrence.
    EXPECT_THAT(ends, ElementsAre(IsNear({2, 5, 0}), IsNear({3, 5, 0}), IsNear({4, 5, 0})));
}

TEST_F(ChainGrowth, AChainInAnOccurrenceLeavesTheCurveOfAHandlerAsItWasGiven)
{
    const Ks::StrongRef<RailHandler> handler = new RailHandler;
    handler->keepsCurves = true;
    ChainingManager::getOnlyInstance().registerHandler(handler);
    const auto* track =
        rootComponent().addOccurrence(Ks::Comp::Component::make(L"Track"), ZaGeMatrix3d().setToTranslation({0, 5, 0}));
    const auto pick = Rail::make(selectionOf(Ks::ToHString(track->name()))->logicalPath(), 2, handler.get());

    // Grown twice, because a chain that moved the handler's curve itself would shift it again each
    // time: Y would be 5 after the first growth and 10 after the second.
    for (const int growth : {1, 2}) {
        SCOPED_TRACE(growth);
        const Chain chain = ChainSelection::makeFromSelection(pick, ChainConnectivityBehavior::make(Bits::None),
                                                              /*grow=*/true, /*coplanar=*/false,
                                                              /*construction=*/false, /*validator=*/nullptr);
        Points ends;
        for (const ChainEntry& entry : chain->getChainEntryList())
            ends.insert(ends.end(), {entry.start, entry.end});
        // Each entry gives its start and its end, so the joints between rails appear twice.
        EXPECT_THAT(ends, ElementsAre(IsNear({1, 5, 0}), IsNear({2, 5, 0}), IsNear({2, 5, 0}), IsNear({3, 5, 0}),
                                      IsNear({3, 5, 0}), IsNear({4, 5, 0})));
        for (const auto& [x, curve] : handler->kept) {
            ZaGePoint3d start;
            ZaGePoint3d end;
            ASSERT_TRUE(curve->hasStartPoint(start) && curve->hasEndPoint(end));
            // The kept curves must still lie at Y = 0, where the handler made them. Their
            // direction is left open.
            EXPECT_THAT((Points{start, end}), testing::UnorderedElementsAre(IsNear({x, 0, 0}), IsNear({x + 1, 0, 0})));
        }
    }
}

TEST_F(ChainGrowth, AHandlerThatClaimsACurveAndGivesNoneHasTheSelectionLeftOut)
{
    const Ks::StrongRef<RailHandler> handler = new RailHandler;
    handler->curveless = 3;
    ChainingManager::getOnlyInstance().registerHandler(handler);

    const Chain chain =
        ChainSelection::makeFromSelection(Rail::make(selectionOf("Body1")->logicalPath(), 1, handler.get()),
                                          ChainConnectivityBehavior::make(Bits::None), /*grow=*/true,
                                          /*coplanar=*/false, /*construction=*/false, nullptr);

    CurveChain curves;
    chain->getChainCurves(curves);
    // Three rails are in reach and the third has no curve, so two curves remain. The missing one
    // must not show up as a null entry either.
    EXPECT_EQ(curves.size(), 2u);
    EXPECT_THAT(curves, testing::Each(testing::NotNull()));
}

TEST_F(ChainGrowth, TheFirstHandlerThatCanHandleASelectionAnswersForItAndEachRegistrationIsAsked)
{
    ChainingManager& manager = ChainingManager::getOnlyInstance();
    const Ks::StrongRef<RailHandler> first = new RailHandler;
    const Ks::StrongRef<RailHandler> second = new RailHandler;
    const Ks::StrongRef<Ks::Selection> rail = Rail::make(selectionOf("Body1")->logicalPath(), 1, first.get());
    // A selection that no registered handler claims gives null, not a default handler.
    EXPECT_EQ(manager.getHandlerForSelection(rail), nullptr);

    // The list need not be empty at this point, so only what is added after this count is
    // compared.
    const std::size_t before = manager.getChainingHandlers().size();
    // The later handler is registered twice, so that a search from either end would find it first.
    for (const auto& handler : {first, second, second}) {
        // The rail was made for the first handler. Giving all of them that kind lets each one
        // claim it, so the order of registration has to decide.
        handler->kind = first.get();
        // A handler that declines does not end the questioning, so a click reaches every
        // registration.
        handler->interested = false;
        manager.registerHandler(handler);
    }
    const auto& handlers = manager.getChainingHandlers();
    EXPECT_THAT(std::vector(handlers.begin() + before, handlers.end()), ElementsAre(first, second, second));
    EXPECT_EQ(manager.getHandlerForSelection(rail), first);

    const ChainSelectionCommandInput& chains = startChainInput(Bits::None);
    selections().click(rail);
    EXPECT_TRUE(chains.value().empty());
    EXPECT_EQ(first->timesAskedForInterest, 1);
    // Registered twice, therefore asked twice: registrations are not merged. The counts also show
    // that getHandlerForSelection() does not ask for interest.
    EXPECT_EQ(second->timesAskedForInterest, 2);
}

} // namespace
} // namespace Kv::Test

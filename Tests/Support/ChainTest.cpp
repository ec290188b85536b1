/*
 * Supplies what tests of chains need: designs with a sketch or a body, chains made from listed
 * curves or grown from a pick, and a command with a chain input. It also plays a foreign module,
 * whose handler answers for three rails that it makes up from their numbers. Chains are turned
 * into short outlines for comparison, and `held` puts each chain of the input through
 * `expectSound` before it adds the outline.
 */
#include "Tests/Support/ChainTest.h"

#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Tests/Support/Matchers.h"

#include <set>

namespace Kv::Test {

using namespace Components;

// The number becomes the leaf qualifier of the path, from which the handler and `outline` read it
// back. The answer is what the new rail names as its existing equivalent, which need not be the
// object made here.
Ks::StrongRef<Ks::Selection> Rail::make(Ks::ObjectPath path, Ks::Qualifier number, const void* kind)
{
    path.leafQualifier(number);
    return Ks::StrongRef<Rail>(new Rail(std::move(path), kind))->existingEquivalentSelection();
}

// False for a null pick and for selections of other classes. Kinds are compared by address, so two
// handlers tell their rails apart even when the numbers agree.
bool RailHandler::handles(const Pick& pick) const
{
    const auto* rail = dynamic_cast<Rail*>(pick.get());
    return rail && rail->kind() == kind;
}

void RailHandler::asked(std::string_view question) const
{
    if (whenAsked)
        whenAsked(question);
}

bool RailHandler::canHandleSelection(Pick pick, Context)
{
    asked("whether it handles a selection");
    return handles(pick);
}

bool RailHandler::isInterestedInSelection(const Pick& pick, Ks::StrongRef<ChainConnectivityBehavior>, Context)
{
    // Counted before the answer is worked out, so a refusal counts as well.
    ++timesAskedForInterest;
    asked("whether a pick interests it");
    return interested && handles(pick);
}

bool RailHandler::getChainedSelections(const Pick& pick, Ks::Selections& chained, Context)
{
    asked("for the chain of a rail");
    // The cast is unchecked: the pick has to be a rail. Whichever of the three is picked, the
    // chain lists 1, 2 and 3 in that order, the pick included.
    const Ks::ObjectPath& path = static_cast<Rail&>(*pick).logicalPath();
    for (const Ks::Qualifier number : {1, 2, 3})
        chained.push_back(Rail::make(path, number, kind));
    return true;
}

bool RailHandler::getSelectionCurve(const Pick& pick, std::shared_ptr<ZaGeCurve3d>& curve, Context)
{
    asked("for the curve of a rail");
    // A rail's number is also its place: rail 1 runs from x = 1 to x = 2, and rail 3 from 3 to 4.
    const double x = static_cast<double>(static_cast<Rail&>(*pick).logicalPath().leafQualifier());
    if (x == static_cast<double>(curveless))
        return true;
    if (keepsCurves && kept.contains(x)) {
        curve = kept.at(x);
        return true;
    }
    // Rail 2 is first made from x = 2 to x = 3 and then reversed, so it starts at 3 and ends at 2.
    // A chain through the rails must take it backwards to stay connected.
    curve = std::make_shared<ZaGeLineSeg3d>(ZaGePoint3d(x, 0, 0), ZaGePoint3d(x + 1, 0, 0));
    if (x == 2)
        curve->reverseParam();
    // Kept after the reversal, so a later query gets the curve with its direction already turned.
    if (keepsCurves)
        kept.emplace(x, curve);
    return true;
}

Ks::Geometry::Sketch& ChainTest::openSketch(const Points& points, bool closed)
{
    open(Ks::Comp::makeEmptyDesign());
    Ks::Geometry::Sketch& sketch = *rootComponent().addSketch();
    drawPolyline(sketch, points, closed);
    return sketch;
}

void ChainTest::openBody(std::shared_ptr<BODY> body)
{
    open(Ks::Comp::makeEmptyDesign());
    rootComponent().addBody(std::move(body));
}

Ks::StrongRef<Ks::LogicalSelection> ChainTest::curve(int number)
{
    return selectionOf("Sketch1/Curve" + std::to_string(number));
}

std::vector<Ks::ObjectPath> ChainTest::curvePaths(const std::vector<int>& numbers)
{
    std::vector<Ks::ObjectPath> paths;
    for (const int number : numbers)
        paths.push_back(curve(number)->logicalPath());
    return paths;
}

Chain ChainTest::chainOfCurves(const std::vector<int>& numbers)
{
    return ChainSelection::makeFromSelection(curvePaths(numbers), /*keepFirstDirection=*/true, /*appendOnly=*/false);
}

Chain ChainTest::grow(const std::string& pick, Bits bits, bool coplanar)
{
    return ChainSelection::makeFromSelection(selectionOf(pick), ChainConnectivityBehavior::make(bits), /*grow=*/true,
                                             coplanar, /*construction=*/false, /*validator=*/nullptr);
}

ChainSelectionCommandInput& ChainTest::startChainInput(Bits bits, std::function<void(CommandInputEvent&)> hear,
                                                       bool selectWholeChain)
{
    // Copies its values, because the script that holds this function lives on after this method
    // returns.
    const auto createInput = [=, this](CommandInputSet& inputs) {
        ChainSelectionCommandInput::make(&inputs, /*id=*/0, info(L"Chains"), selectWholeChain)
            ->connectedBehavior(ChainConnectivityBehavior::make(bits));
    };
    startCommand({.createInputs = createInput, .hear = std::move(hear)});
    return input<ChainSelectionCommandInput>(L"Chains");
}

std::string ChainTest::held()
{
    std::string text;
    for (const Chain& chain : input<ChainSelectionCommandInput>(L"Chains").collectSelectionsOfType<ChainSelection>()) {
        expectSound(chain);
        text += (text.empty() ? "" : " | ") + outline(chain);
    }
    return text;
}

// Gives one point more than lines: for a count of 2, the points (1, 1, 0), (2, 2, 0) and (3, 1,
// 0).
Points zigzag(int count)
{
    Points points;
    for (int i = 0; i <= count; ++i)
        points.emplace_back(1.0 + i, 1.0 + i % 2, 0.0);
    return points;
}

std::string outline(const Chain& chain)
{
    std::string text;
    for (const ChainEntry& entry : chain->getChainEntryList()) {
        const std::string path = pathOf(entry.selection);
        text += text.empty() ? "" : " ";
        text += entry.reversed ? "-" : "";
        // Rails are numbered by their qualifier. Other entries take the digits at the end of their
        // path, so "Sketch1/Curve12" gives "12".
        if (const auto* rail = dynamic_cast<const Rail*>(entry.selection.get()))
            text += "r" + std::to_string(rail->logicalPath().leafQualifier());
        else
            text += path.substr(path.find_last_not_of("0123456789") + 1);
    }
    return chain->isClosed() ? text + " closed" : text;
}

double lengthOf(const Chain& chain)
{
    CurveChain curves;
    chain->getChainCurves(curves);
    return CurveChainUtil::getTotalPathLength(curves);
}

void expectSound(const Chain& chain)
{
    const UniqueChainEntryList& entries = chain->getChainEntryList();
    const Ks::Selections members = chain->chainedSelections();
    // A set drops duplicates, so its size matches the number of entries only if no member occurs
    // twice and none is missing.
    EXPECT_EQ(std::set(members.begin(), members.end()).size(), entries.size()) << outline(chain);
    EXPECT_TRUE(std::ranges::all_of(members, [&](const auto& member) { return chain->contains(member); }));
    // Without ends there is nothing to walk along, so the checks of geometry and of the closed
    // flag are left out.
    if (entries.empty() || !entries.front().hasEnds())
        return;

    constexpr double kResolution = 1e-6;
    CurveChain curves;
    chain->getChainCurves(curves);
    ZaGePoint3d reached = entries.front().start;
    // Walks entries and curves in step, which relies on one curve per entry in the same order.
    // Each start must meet the end reached before it. The assertions leave the function at the
    // first break, since later comparisons would only repeat it.
    for (auto curve = curves.begin(); const ChainEntry& entry : entries) {
        ZaGePoint3d start;
        ZaGePoint3d end;
        ASSERT_TRUE(*curve && (*curve)->hasStartPoint(start) && (*curve)->hasEndPoint(end)) << outline(chain);
        ASSERT_THAT((Points{entry.start, start}), testing::Each(IsNear(reached, kResolution))) << outline(chain);
        ASSERT_THAT(end, IsNear(entry.end, kResolution)) << outline(chain);
        reached = entry.end;
        ++curve;
    }
    const auto& last = entries.back().selection;
    // Edges and sketch curves are expected to offer the chain's end as the next point, other kinds
    // a default-constructed point.
    const bool isEntity = Ks::isA<Ks::BREP::EdgeSelection>(last) || Ks::isA<Ks::Geometry::SketchCurveSelection>(last);
    EXPECT_THAT(chain->getSuitablePtfromLastEntry(), IsNear(isEntity ? reached : ZaGePoint3d())) << outline(chain);
    // Closed must mean that the last end lies within 1e-6 of the first start. This holds for a
    // single full circle too.
    EXPECT_EQ(chain->isClosed(), reached.distanceTo(entries.front().start) <= kResolution) << outline(chain);
}

} // namespace Kv::Test

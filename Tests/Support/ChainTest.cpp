#include "Tests/Support/ChainTest.h"

#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Tests/Support/Matchers.h"

#include <set>

namespace Kv::Test {

using namespace Components;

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
    EXPECT_EQ(std::set(members.begin(), members.end()).size(), entries.size()) << outline(chain);
    EXPECT_TRUE(std::ranges::all_of(members, [&](const auto& member) { return chain->contains(member); }));
    if (entries.empty() || !entries.front().hasEnds())
        return;

    constexpr double kResolution = 1e-6;
    CurveChain curves;
    chain->getChainCurves(curves);
    ZaGePoint3d reached = entries.front().start;
    for (auto curve = curves.begin(); const ChainEntry& entry : entries) {
        ZaGePoint3d start;
        ZaGePoint3d end;
        ASSERT_TRUE(*curve && (*curve)->hasStartPoint(start) && (*curve)->hasEndPoint(end)) << outline(chain);
        ASSERT_THAT((Points{entry.start, start}), testing::Each(IsNear(reached, kResolution))) << outline(chain);
        ASSERT_THAT(end, IsNear(entry.end, kResolution)) << outline(chain);
        reached = entry.end;
        ++curve;
    }
    EXPECT_THAT(chain->getSuitablePtfromLastEntry(), IsNear(reached)) << outline(chain);
    EXPECT_EQ(chain->isClosed(), reached.distanceTo(entries.front().start) <= kResolution) << outline(chain);
}

} // namespace Kv::Test

// The library at work, on the road that a user's gestures take, with the edge and face adorners drawing.

#include "Benchmarks/Workbench.h"
#include "Benchmarks/Workload.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Platform/Design/Body.h"

#include <malloc.h>

#include <map>

namespace Kv::Benchmarks {
namespace {

using namespace Components;
using enum EChainConnectivityBehavior;
using benchmark::State;

constexpr wchar_t kFirstEdge[] = L"Body1/Edge1";
constexpr wchar_t kFirstFace[] = L"Body1/Face1";
constexpr wchar_t kFirstCurve[] = L"Sketch1/Curve1";

/// Its two halves are sheared against each other, so that they meet in corners.
Test::Points kinked(const Test::Points& polygon)
{
    constexpr double kShear = 0.1;
    Test::Points corners = polygon;
    for (ZaGePoint3d& corner : corners)
        corner.x += kShear * std::abs(corner.y);
    return corners;
}

std::shared_ptr<BODY> kinkedSheet(const Test::Points& polygon)
{
    return Test::sheetBody(kinked(polygon));
}

std::shared_ptr<BODY> prism(const Test::Points& polygon)
{
    return Test::prismBody(polygon, /*height=*/10.0);
}

std::shared_ptr<BODY> kinkedPrism(const Test::Points& polygon)
{
    return prism(kinked(polygon));
}

std::size_t sizeOf(const State& state)
{
    return static_cast<std::size_t>(state.range());
}

/// A body takes far longer to build than a case to run, so each is built once.
template <std::shared_ptr<BODY> (*build)(const Test::Points&)>
void addBody(Workbench& bench, const State& state)
{
    static std::map<std::size_t, std::shared_ptr<BODY>> bodies;
    std::shared_ptr<BODY>& body = bodies[sizeOf(state)];
    if (!body)
        body = build(polygonOf(state));
    bench.design().addBody(body);
}

std::vector<Ks::Geometry::Curve3D*> addSketch(Workbench& bench, const State& state)
{
    return Test::drawPolyline(*bench.design().addSketch(), polygonOf(state), /*closed=*/true);
}

void growBy(Workbench& bench, EChainConnectivityBehavior bits)
{
    bench.chainInput().connectedBehavior(ChainConnectivityBehavior::make(bits));
}

template <class Work>
void untimed(State& state, const Work& work)
{
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// Each hover starts from nothing, and the time includes leaving the chain again.
void timeHovers(State& state, Workbench& bench, const wchar_t* pick, std::size_t entries, std::size_t overlays)
{
    // The kernel works out once for each body which of its faces meet smoothly.
    bench.hover(pick);
    bench.leave();

    for (auto _ : state) {
        untimed(state, [&] { require(bench.highlightedEntries() == 0 && bench.highlightOverlays() == 0); });
        bench.hover(pick);
        untimed(state,
                [&] { require(bench.highlightedEntries() == entries && bench.highlightOverlays() == overlays); });
        bench.leave();
    }
}

void growEdgeChain(State& state)
{
    Workbench bench;
    addBody<Test::sheetBody>(bench, state);
    timeHovers(state, bench, kFirstEdge, /*entries=*/sizeOf(state), /*overlays=*/sizeOf(state));
}
BENCHMARK(growEdgeChain)->Arg(kSmall)->Arg(kLarge);

void growFaceChain(State& state)
{
    Workbench bench;
    addBody<prism>(bench, state);
    timeHovers(state, bench, kFirstFace, /*entries=*/sizeOf(state), /*overlays=*/sizeOf(state));
}
BENCHMARK(growFaceChain)->Arg(kSmall)->Arg(kLarge);

void growSketchChain(State& state)
{
    Workbench bench;
    addSketch(bench, state);
    growBy(bench, ConnectedSketchCurves);
    timeHovers(state, bench, kFirstCurve, /*entries=*/sizeOf(state), /*overlays=*/0);
}
BENCHMARK(growSketchChain)->Arg(kSmall)->Arg(kLarge);

/// The pick grows into half of the chain, which is highlighted as what a click would remove.
void hoverOverHalfOfHeldChain(State& state)
{
    Workbench bench;
    addBody<kinkedSheet>(bench, state);
    growBy(bench, ConnectedFreeEdges);
    bench.click(kFirstEdge);
    growBy(bench, TangentFreeEdges);
    timeHovers(state, bench, kFirstEdge, /*entries=*/sizeOf(state) / 2, /*overlays=*/sizeOf(state) / 2);
    require(bench.heldEntries() == sizeOf(state));
}
BENCHMARK(hoverOverHalfOfHeldChain)->Arg(kSmall)->Arg(kLarge);

/// The pick grows into the very chain that is held, which leaves nothing to highlight.
void hoverOverHeldChain(State& state)
{
    Workbench bench;
    addBody<Test::sheetBody>(bench, state);
    bench.click(kFirstEdge);
    timeHovers(state, bench, kFirstEdge, /*entries=*/0, /*overlays=*/0);
    require(bench.heldEntries() == sizeOf(state));
}
BENCHMARK(hoverOverHeldChain)->Arg(kSmall)->Arg(kLarge);

/// The chain grows from `pick` by `whole` into `entries` entries. The timed click grows by `half` into one half of it,
/// which it removes.
void timeRemovingHalf(State& state, Workbench& bench, const wchar_t* pick, EChainConnectivityBehavior whole,
                      EChainConnectivityBehavior half, std::size_t entries)
{
    const auto requireHeld = [&](std::size_t held) {
        require(bench.heldEntries() == held && bench.selectionOverlays() == held);
    };

    for (auto _ : state) {
        untimed(state, [&] {
            bench.chainInput().clearSelections();
            growBy(bench, whole);
            bench.click(pick);
            requireHeld(entries);
            growBy(bench, half);
        });
        bench.click(pick);
        untimed(state, [&] { requireHeld(entries - sizeOf(state) / 2); });
    }
}

void removeHalfOfChain(State& state)
{
    Workbench bench;
    addBody<kinkedSheet>(bench, state);
    timeRemovingHalf(state, bench, kFirstEdge, ConnectedFreeEdges, TangentFreeEdges, /*entries=*/sizeOf(state));
}
BENCHMARK(removeHalfOfChain)->Arg(kSmall)->Arg(kLarge);

/// The chain holds all faces of the body, and the pick grows into the faces of one half of its side.
void removeHalfOfFaceChain(State& state)
{
    Workbench bench;
    addBody<kinkedPrism>(bench, state);
    timeRemovingHalf(state, bench, kFirstFace, AllFaces, TangentFaces, /*entries=*/sizeOf(state) + 2);
}
BENCHMARK(removeHalfOfFaceChain)->Arg(kSmall)->Arg(kLarge);

void orderShuffledCurves(State& state)
{
    Workbench bench;
    std::vector<Ks::ObjectPath> paths;
    for (Ks::Geometry::Curve3D* curve : shuffled(addSketch(bench, state)))
        paths.push_back(Ks::ObjectPath::to(*curve));

    for (auto _ : state) {
        const auto chain =
            ChainSelection::makeOrderedChainFromUnorderedSelection(paths, /*validator=*/nullptr, /*isPick=*/{});
        require(chain && chain->isClosed() && chain->getChainEntryList().size() == paths.size());
    }
}
BENCHMARK(orderShuffledCurves)->Arg(kSmall)->Arg(kLarge);

/// A new value moves the handle, whose report comes back to the input.
void moveHandle(State& state)
{
    Workbench bench(Workbench::kPathCommand);
    addSketch(bench, state);
    bench.click(kFirstCurve);
    auto& position = bench.input<PointOnPathCommandInput>(L"Position");

    // The handle stands at the corner where the loop starts.
    Test::Points corners = polygonOf(state);
    std::ranges::rotate(corners, std::ranges::find(corners, position.getCurrentPointPosition()));
    Stops stops(corners);
    for (auto _ : state) {
        const Stops::Stop stop = stops.next();
        position.value(stop.param, /*silent=*/false);
        require(stop.isAt(position.getCurrentPointPosition()));
    }
}
BENCHMARK(moveHandle)->Arg(kLarge);

double heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// With its selections and their overlays.
void heapOfHeldChain(State& state)
{
    Workbench bench;
    addBody<Test::sheetBody>(bench, state);

    const double before = heapInUse();
    for (auto _ : state)
        bench.click(kFirstEdge);
    state.counters["bytes"] = heapInUse() - before;
    require(bench.heldEntries() == sizeOf(state) && bench.selectionOverlays() == sizeOf(state));
}
BENCHMARK(heapOfHeldChain)->Arg(kLarge)->Iterations(1);

void heapAfterHovers(State& state)
{
    Workbench bench;
    addBody<Test::sheetBody>(bench, state);
    const auto hoverOver = [&](int edge) {
        bench.hover(L"Body1/Edge" + std::to_wstring(edge));
        require(bench.highlightedEntries() == sizeOf(state));
        bench.leave();
    };

    // The first hover sizes the hash tables.
    int edge = 1;
    hoverOver(edge);
    const double before = heapInUse();
    for (auto _ : state)
        hoverOver(++edge);
    state.counters["bytes"] = heapInUse() - before;
}
BENCHMARK(heapAfterHovers)->Arg(kLarge)->Iterations(100)->Repetitions(1);

} // namespace
} // namespace Kv::Benchmarks

// Open CASCADE doing the nearest thing to what the cases do, as a yardstick that runs on the same machine.

#include "Benchmarks/Workload.h"
#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace Kv::Benchmarks {
namespace {

using namespace Ks::GMKInterface;
using benchmark::State;

/// With `shared`, edges connect by their common vertices; otherwise by the places of their ends.
void timeConnecting(State& state, const std::vector<TopoDS_Shape>& edges, bool shared)
{
    Handle(TopTools_HSequenceOfShape) sequence = new TopTools_HSequenceOfShape;
    for (const TopoDS_Shape& edge : edges)
        sequence->Append(edge);

    for (auto _ : state) {
        Handle(TopTools_HSequenceOfShape) wires;
        ShapeAnalysis_FreeBounds::ConnectEdgesToWires(sequence, getResabs(), shared, wires);
        require(wires->Length() == 1 && wires->First().NbChildren() == state.range());
    }
}

void occtConnectEdges(State& state)
{
    const std::shared_ptr<BODY> sheet = Test::sheetBody(polygonOf(state));
    std::vector<TopoDS_Shape> edges;
    for (const EDGE* edge : getEdgesFromBody(sheet.get()))
        edges.push_back(shapeOf(*edge));
    timeConnecting(state, edges, /*shared=*/true);
}
BENCHMARK(occtConnectEdges)->Arg(kLarge);

/// Walks the wire that a grown edge chain amounts to, edge by edge in order: the least that such a hover can cost.
void occtExploreWire(State& state)
{
    const std::shared_ptr<BODY> sheet = Test::sheetBody(polygonOf(state));
    const TopoDS_Wire wire = TopoDS::Wire(TopExp_Explorer(shapeOf(*sheet), TopAbs_WIRE).Current());

    for (auto _ : state) {
        int edges = 0;
        for (BRepTools_WireExplorer edge(wire); edge.More(); edge.Next())
            ++edges;
        require(edges == state.range());
    }
}
BENCHMARK(occtExploreWire)->Arg(kLarge);

void occtConnectShuffledCurves(State& state)
{
    const Test::Points corners = polygonOf(state);
    std::vector<TopoDS_Shape> lines;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const ZaGePoint3d& next = corners[(i + 1) % corners.size()];
        lines.push_back(BRepBuilderAPI_MakeEdge(Ks::Occt::from(corners[i]), Ks::Occt::from(next)).Shape());
    }
    timeConnecting(state, shuffled(lines), /*shared=*/false);
}
BENCHMARK(occtConnectShuffledCurves)->Arg(kSmall);

void occtFindPoint(State& state)
{
    const std::shared_ptr<BODY> sheet = Test::sheetBody(polygonOf(state));
    const TopoDS_Wire wire = TopoDS::Wire(TopExp_Explorer(shapeOf(*sheet), TopAbs_WIRE).Current());

    Stops stops(polygonOf(state));
    for (auto _ : state) {
        const Stops::Stop stop = stops.next();
        const BRepAdaptor_CompCurve path(wire);
        const GCPnts_AbscissaPoint found(path, stop.param * GCPnts_AbscissaPoint::Length(path), path.FirstParameter());
        require(found.IsDone() && stop.isAt(Ks::Occt::toPoint(path.Value(found.Parameter()))));
    }
}
BENCHMARK(occtFindPoint)->Arg(kLarge);

} // namespace
} // namespace Kv::Benchmarks

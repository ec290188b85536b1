#include "Platform/Geometry/MeasuredCurve.h"
#include "Platform/Geometry/Occt.h"
#include "Platform/Geometry/ZaGeCircArc3d.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Geometry/ZaGeNurbCurve3d.h"
#include "Platform/Kernel/Records.h"
#include "Platform/Kernel/Topology.h"

#include <BRepAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <numbers>

namespace Ks::GMKInterface {
namespace {

using CurvePtr = std::unique_ptr<const ZaGeCurve3d>;

/// Where the curve of an edge has to start and end, in the curve's own direction.
struct Ends {
    ZaGePoint3d start;
    ZaGePoint3d end;
};

Ends endsOf(const EdgeRecord& edge, const BRepAdaptor_Curve& curve)
{
    if (isEdgeClosedCurve(&edge)) {
        const ZaGePoint3d joint = Occt::toPoint(curve.Value(curve.FirstParameter()));
        return {joint, joint};
    }
    const ZaGePoint3d start = getEdgeStartPos(&edge);
    const ZaGePoint3d end = getEdgeEndPos(&edge);
    return edge.isReversed() ? Ends{end, start} : Ends{start, end};
}

/// The circle of `curve`, tilted and shifted just enough to pass through both ends.
CurvePtr makeArc(const BRepAdaptor_Curve& curve, const Ends& ends)
{
    const gp_Circ circle = curve.Circle();
    ZaGePoint3d center = Occt::toPoint(circle.Location());
    ZaGeVector3d normal = Occt::toVector(circle.Axis().Direction());
    if (ends.start != ends.end) {
        const ZaGeVector3d chord = ends.end - ends.start;
        const ZaGePoint3d middle = ends.start + chord / 2.0;
        const ZaGeVector3d across = normal.crossProduct(chord).normal();
        normal = chord.crossProduct(across).normal();
        center = middle + across * (center - middle).dotProduct(across);
    }
    return std::make_unique<ZaGeCircArc3d>(center, normal, ends.start, ends.end);
}

CurvePtr makeEllipse(const BRepAdaptor_Curve& curve)
{
    const ZaGeInterval range(curve.FirstParameter(), curve.LastParameter());
    return std::make_unique<ZaGeEllipArc3d>(
        std::make_shared<Occt::MeasuredCurve>(new Geom_Ellipse(curve.Ellipse()), range));
}

/// A spline of its own that is exactly the curve where there is one, and else within the kernel's resolution of it.
Handle(Geom_BSplineCurve) toSpline(const BRepAdaptor_Curve& curve)
{
    if (curve.Is3DCurve() && curve.GetType() != GeomAbs_OffsetCurve) {
        const Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(
            new Geom_TrimmedCurve(curve.Curve().Curve(), curve.FirstParameter(), curve.LastParameter()));
        spline->Transform(curve.Trsf());
        return spline;
    }
    constexpr int kMaxSegments = 1000;
    constexpr int kMaxDegree = 9;
    return GeomConvert_ApproxCurve(curve.ShallowCopy(), getResabs(), GeomAbs_C1, kMaxSegments, kMaxDegree).Curve();
}

CurvePtr makeSpline(const BRepAdaptor_Curve& curve, const Ends& ends)
{
    const Handle(Geom_BSplineCurve) spline = toSpline(curve);
    if (!spline)
        return nullptr;

    // Once it is cut to its range, a spline starts and ends on its outer poles.
    const ZaGeInterval range(spline->FirstParameter(), spline->LastParameter());
    spline->Segment(range.lowerBound(), range.upperBound());
    spline->SetPole(1, Occt::from(ends.start));
    spline->SetPole(spline->NbPoles(), Occt::from(ends.end));
    return std::make_unique<ZaGeNurbCurve3d>(std::make_shared<Occt::MeasuredCurve>(spline, range));
}

CurvePtr makeCurve(const EdgeRecord& edge)
{
    if (edge.degenerate || !edge.start.vertex || !edge.end.vertex)
        return nullptr;

    const BRepAdaptor_Curve curve(edge.shape);
    const Ends ends = endsOf(edge, curve);
    const bool meetsEnds = Occt::toPoint(curve.Value(curve.FirstParameter())) == ends.start &&
                           Occt::toPoint(curve.Value(curve.LastParameter())) == ends.end;

    // The short chord of a nearly full circle would magnify what it misses its vertices by.
    constexpr double kWidestMendableArc = 1.9 * std::numbers::pi;
    const bool nearlyFull =
        !isEdgeClosedCurve(&edge) && curve.LastParameter() - curve.FirstParameter() > kWidestMendableArc;

    if (curve.GetType() == GeomAbs_Line)
        return std::make_unique<ZaGeLineSeg3d>(ends.start, ends.end);
    if (curve.GetType() == GeomAbs_Circle && (meetsEnds || !nearlyFull))
        return makeArc(curve, ends);
    if (curve.GetType() == GeomAbs_Ellipse && meetsEnds)
        return makeEllipse(curve);
    return makeSpline(curve, ends);
}

} // namespace

const ZaGeCurve3d* getEdgeCurve(const EDGE* edge)
{
    if (!edge)
        return nullptr;
    const EdgeRecord& record = recordOf(*edge);
    if (!record.curve)
        record.curve = Occt::attempt([&] { return makeCurve(record); });
    return record.curve->get();
}

} // namespace Ks::GMKInterface

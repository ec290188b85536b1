/*
 * Measures and searches a curve by means of a table of nodes, built once in the constructor, that
 * pairs each node's parameter, point and derivative with the arc length up to it. Lengths,
 * parameters and closest points are found by picking a cell from the table and then integrating or
 * solving for a root inside that cell. The two vectors run in parallel, and their order is what
 * the binary searches rest on. Outside the range, positions and lengths are extrapolated from the
 * end derivatives.
 */
#include "Platform/Geometry/MeasuredCurve.h"

#include "Platform/Geometry/Occt.h"

#include <CPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_BracketedRoot.hxx>
#include <math_Function.hxx>

#include <algorithm>
#include <functional>
#include <limits>

namespace Ks::Occt {
namespace {

constexpr int kMinCells = 32;
constexpr int kMinCellsPerSpan = 4;

/// The share of a span by which extra nodes stand inside its ends, where the curve may have a corner or stand still.
constexpr double kSpanInset = 1e-6;

/// The zero of `function` between two parameters at which its signs differ.
double rootBetween(double lower, double upper, std::function<double(double)> function)
{
    struct Adapter final : math_Function {
        bool Value(const double x, double& y) override
        {
            y = function(x);
            return true;
        }
        std::function<double(double)> function;
    } adapter;
    adapter.function = std::move(function);

    constexpr int kMaxIterations = 200;
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    // The tolerance shrinks with the bracket, so a narrow cell is solved as finely, in proportion,
    // as a wide one.
    const math_BracketedRoot root(adapter, lower, upper, kEpsilon * (upper - lower), kMaxIterations, kEpsilon);
    if (root.IsDone())
        return root.Root();

    // Rounding hid the change of sign, so the zero is at an end.
    return std::abs(adapter.function(lower)) <= std::abs(adapter.function(upper)) ? lower : upper;
}

} // namespace

MeasuredCurve::MeasuredCurve(const Handle(Geom_Curve) & curve, const ZaGeInterval& range)
    : m_curve(curve), m_range(range)
{
    const GeomAdaptor_Curve adaptor(curve, range.lowerBound(), range.upperBound());
    // The curve is cut where it stops being infinitely smooth, so that no cell integrates across a
    // known break.
    const int spanCount = adaptor.NbIntervals(GeomAbs_CN);
    TColStd_Array1OfReal breaks(1, spanCount + 1);
    adaptor.Intervals(breaks, GeomAbs_CN);

    const int degree = adaptor.GetType() == GeomAbs_BSplineCurve ? adaptor.Degree() : 0;
    // A smooth curve of one span and low degree gets 32 cells; a cubic spline of 10 spans gets
    // max(4, 4, 3) = 4 in each.
    const int cellsPerSpan = std::max({kMinCellsPerSpan, degree + 1, kMinCells / spanCount});

    // The first node is pushed by hand because addNode compares with the last node and adds to the
    // last length.
    m_nodes.push_back(sampleAt(range.lowerBound()));
    m_lengths.push_back(0.0);
    for (int span = 1; span <= spanCount; ++span) {
        const auto paramAtShare = [&](double share) { return std::lerp(breaks(span), breaks(span + 1), share); };
        addNode(paramAtShare(kSpanInset));
        for (int cell = 1; cell < cellsPerSpan; ++cell)
            addNode(paramAtShare(static_cast<double>(cell) / cellsPerSpan));
        addNode(paramAtShare(1.0 - kSpanInset));
        addNode(breaks(span + 1));
    }
    // Does nothing if the last break already reached the upper bound; otherwise it closes the gap
    // that rounding left.
    addNode(range.upperBound());
}

MeasuredCurve::Sample MeasuredCurve::sampleAt(double param) const
{
    const double inside = m_range.clamp(param);
    gp_Pnt point;
    gp_Vec derivative;
    m_curve->D1(inside, point, derivative);
    // Inside the range the added term is zero. On a range of 0 to 10, parameter 12 gives the end
    // point plus twice the end derivative, and the sample keeps 12 as its parameter.
    return {param, toPoint(point) + toVector(derivative) * (param - inside), toVector(derivative)};
}

std::vector<MeasuredCurve::Sample> MeasuredCurve::samplesOf(const ZaGeInterval& part) const
{
    std::vector<Sample> samples{sampleAt(part.lowerBound())};
    std::ranges::copy_if(m_nodes, std::back_inserter(samples), [&](const Sample& node) {
        // Both comparisons are strict, so a node at an end of the part is not listed twice.
        return part.lowerBound() < node.param && node.param < part.upperBound();
    });
    samples.push_back(sampleAt(part.upperBound()));
    return samples;
}

double MeasuredCurve::lengthAt(double param) const
{
    const double inside = m_range.clamp(param);
    // The last node at or before the parameter. Clamping keeps the parameter from falling below
    // the first node, so stepping back by one is valid.
    const auto node = std::ranges::upper_bound(m_nodes, inside, {}, &Sample::param) - 1;
    return m_lengths[node - m_nodes.begin()] + integrate(node->param, inside) +
           (param - inside) * node->derivative.length();
}

double MeasuredCurve::paramAt(double length) const
{
    const auto alongTangent = [](const Sample& end, double distance) {
        return end.derivative.isZeroLength() ? end.param : end.param + distance / end.derivative.length();
    };
    // Written as a negation so that NaN also leaves here and never reaches the search.
    if (!(length > 0.0))
        return alongTangent(m_nodes.front(), length);
    if (length >= m_lengths.back())
        return alongTangent(m_nodes.back(), length - m_lengths.back());

    // The two exits above guarantee a node on either side. Among equal lengths the last is taken,
    // so the cell has a length to search: with lengths 0, 4 and 9, a request for 6 picks the cell
    // from 4 to 9 and leaves a rest of 2.
    const auto cell = std::ranges::upper_bound(m_lengths, length) - m_lengths.begin() - 1;
    const double start = m_nodes[cell].param;
    const double rest = length - m_lengths[cell];
    return rootBetween(start, m_nodes[cell + 1].param, [&](double param) { return integrate(start, param) - rest; });
}

MeasuredCurve::Sample MeasuredCurve::closestTo(const ZaGePoint3d& point, const ZaGeInterval& part) const
{
    // The library's own projections miss the ends of real edges, or stop short of the global tolerance.
    const auto distance = [&](const Sample& sample) { return sample.point.distanceTo(point); };
    // Half the rate of change of the squared distance: negative while the curve approaches the
    // point, positive while it moves away.
    const auto recession = [&](const Sample& sample) { return (sample.point - point).dotProduct(sample.derivative); };

    const std::vector<Sample> samples = samplesOf(part);
    Sample closest = std::ranges::min(samples, {}, distance);
    for (size_t i = 1; i < samples.size(); ++i) {
        // Only a change from approaching to receding encloses a nearest point; the opposite change
        // encloses a farthest one. A sample where the value is exactly zero needs no search, as it
        // has already competed as a candidate.
        if (recession(samples[i - 1]) < 0.0 && recession(samples[i]) > 0.0) {
            const double foot = rootBetween(samples[i - 1].param, samples[i].param,
                                            [&](double param) { return recession(sampleAt(param)); });
            closest = std::ranges::min(sampleAt(foot), closest, {}, distance);
        }
    }
    return closest;
}

void MeasuredCurve::addNode(double param)
{
    const double previous = m_nodes.back().param;
    // Keeps the parameters strictly increasing, which lets the constructor offer nodes that
    // coincide after rounding.
    if (param <= previous || !m_range.contains(param))
        return;
    m_lengths.push_back(m_lengths.back() + integrate(previous, param));
    m_nodes.push_back(sampleAt(param));
}

double MeasuredCurve::integrate(double fromParam, double toParam) const
{
    if (toParam <= fromParam)
        return 0.0;

    // An adaptor keeps a cache, so a shared one would bar readers on other threads.
    return attempt([&] {
        return CPnts_AbscissaPoint::Length(GeomAdaptor_Curve(m_curve), fromParam, toParam,
                                           ZaGeContext::gTol.equalPoint());
    });
}

} // namespace Ks::Occt

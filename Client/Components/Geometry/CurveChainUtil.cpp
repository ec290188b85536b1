/*
 * Converts between points, normalised params and arc lengths on a chain by adding up the lengths
 * of its curves in order. placeOfParam turns a param into a curve and a length along it, which the
 * lookups by param share; getParamFromPosition goes the other way. Nothing is cached, so each call
 * measures the curves again.
 */
#include "Client/Components/Geometry/CurveChainUtil.h"

#include "Client/Components/Geometry/CurveMeasure.h"
#include "Platform/Core/Utility.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Kv::Components {
namespace {

using CurveMeasure::wholeLength;

/// Wide enough for the gaps that real models leave between a curve and its vertex.
constexpr ZaGeTol kOnChainTolerance(0.001, 1e-12);

struct ChainPlace {
    int index;
    double lengthOnCurve;
};

// With curves of lengths 2 and 3, param 0.6 gives a target of 3: the first curve ends at 2, the
// second at 5, so the answer is index 1 and length 1. Param 0.4 gives 2, which the first curve
// still holds because the comparison includes its end.
std::optional<ChainPlace> placeOfParam(const CurveChain& chain, double param)
{
    const double target = CurveChainUtil::getTotalPathLength(chain) * param;
    double lengthBefore = 0.0;
    for (int index = 0; index < std::ssize(chain); ++index) {
        if (!chain[index])
            continue;
        const double lengthAfter = lengthBefore + wholeLength(*chain[index]);
        if (lengthAfter >= target)
            return ChainPlace{index, target - lengthBefore};
        lengthBefore = lengthAfter;
    }
    return std::nullopt;
}

} // namespace

double CurveChainUtil::getTotalPathLength(const CurveChain& chain)
{
    double total = 0.0;
    for (const auto& curve : chain) {
        if (curve)
            total += wholeLength(*curve);
    }
    return total;
}

// With curves of lengths 2 and 3, a point 1.5 along the second answers 3.5. A chain with only null
// entries answers kNotOnChain, unlike an empty one.
double CurveChainUtil::getPathLengthUptoPosition(const CurveChain& chain, const ZaGePoint3d& point)
{
    if (chain.empty())
        return 0.0;

    double lengthBefore = 0.0;
    for (const auto& curve : chain) {
        if (!curve)
            continue;
        if (double param = 0.0; curve->isOn(point, param, kOnChainTolerance))
            return lengthBefore + CurveMeasure::lengthUpTo(*curve, param);
        lengthBefore += wholeLength(*curve);
    }
    return kNotOnChain;
}

// The total is tested first because it is the divisor; this also turns away empty chains.
bool CurveChainUtil::getParamFromPosition(const CurveChain& chain, const ZaGePoint3d& point, double& param)
{
    const double total = getTotalPathLength(chain);
    if (Ks::Utility::essentiallyZero(total))
        return false;

    const double length = getPathLengthUptoPosition(chain, point);
    if (length == kNotOnChain)
        return false;
    param = length / total;
    return true;
}

bool CurveChainUtil::getPositionFromParamValue(const CurveChain& chain, double param, ZaGePoint3d& point)
{
    const auto place = placeOfParam(chain, param);
    if (!place)
        return false;
    // The entry is not null, since placeOfParam passes over null ones.
    const ZaGeCurve3d& curve = *chain[place->index];
    point = curve.evalPoint(CurveMeasure::paramAtLength(curve, place->lengthOnCurve));
    return true;
}

bool CurveChainUtil::getCurveIndexFromParamValue(const CurveChain& chain, double param, int& index)
{
    const auto place = placeOfParam(chain, param);
    if (place)
        index = place->index;
    return place.has_value();
}

bool CurveChainUtil::getCurveChainStartAndEndPoint(const CurveChain& chain, ZaGePoint3d& start, ZaGePoint3d& end)
{
    // Local points take the results, so the outputs stay untouched if the second call fails. The
    // ends that are not needed go to inner.
    ZaGePoint3d first;
    ZaGePoint3d last;
    ZaGePoint3d inner;
    if (chain.empty() || !CurveUtil::getCurveStartAndEndPoint(chain.front(), first, inner) ||
        !CurveUtil::getCurveStartAndEndPoint(chain.back(), inner, last))
        return false;
    start = first;
    end = last;
    return true;
}

bool CurveChainUtil::isClosedChain(const CurveChain& chain)
{
    if (chain.empty() || !chain.front() || !chain.back())
        return false;

    ZaGePoint3d start;
    ZaGePoint3d end;
    const bool hasStart = chain.front()->hasStartPoint(start);
    const bool hasEnd = chain.back()->hasEndPoint(end);
    // When an end is missing, the chain counts as closed only if both are: a start without an end
    // answers false.
    return hasStart && hasEnd ? start.isEqualTo(end, ZaGeContext::gTol) : hasStart == hasEnd;
}

bool CurveChainUtil::getCurveParamFromPosition(const std::vector<CurveChain>& chains, const ZaGePoint3d& point,
                                               double& curveParam, std::shared_ptr<ZaGeCurve3d>& curve)
{
    for (const CurveChain& chain : chains) {
        for (const auto& candidate : chain) {
            if (double param = 0.0; candidate && candidate->isOn(point, param, ZaGeContext::gTol)) {
                curveParam = param;
                curve = candidate;
                return true;
            }
        }
    }
    return false;
}

// Each curve gets a list, so a chain of three with two point lists yields an empty third. Lists
// beyond the chain are dropped.
void CurveChainUtil::filterPointsOnCurveChain(const CurveChain& chain, const PointLists& points, PointLists& filtered)
{
    PointLists kept(chain.size());
    for (std::size_t i = 0; i < std::min(chain.size(), points.size()); ++i) {
        std::ranges::copy_if(points[i], std::back_inserter(kept[i]), [&](const ZaGePoint3d& point) {
            return CurveUtil::isPointOnParametricRangeOfCurve(chain[i], point);
        });
    }
    filtered = std::move(kept);
}

} // namespace Kv::Components

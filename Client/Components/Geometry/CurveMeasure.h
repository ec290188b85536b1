#pragma once

#include "Client/Components/Geometry/CurveUtil.h"

/// How the library measures one curve along its own parameter direction, wherever it walks a path by arc length.

namespace Kv::Components::CurveMeasure {

/// The curve's interval, as received by an interval of the tolerance that every such interval has.
inline ZaGeInterval intervalOf(const ZaGeCurve3d& curve)
{
    ZaGeInterval interval(CurveUtil::kIntervalTolerance);
    curve.getInterval(interval);
    return interval;
}

/// The arc length from the start of the curve to `param`.
inline double lengthUpTo(const ZaGeCurve3d& curve, double param)
{
    return curve.length(intervalOf(curve).lowerBound(), param, CurveUtil::kLengthTolerance);
}

/// The arc length from the start of the curve to its end.
inline double wholeLength(const ZaGeCurve3d& curve)
{
    const ZaGeInterval interval = intervalOf(curve);
    return curve.length(interval.lowerBound(), interval.upperBound(), CurveUtil::kLengthTolerance);
}

/// The parameter that lies `length` along the curve from its start.
inline double paramAtLength(const ZaGeCurve3d& curve, double length)
{
    return curve.paramAtLength(intervalOf(curve).lowerBound(), length, /*forward=*/true, CurveUtil::kLengthTolerance);
}

} // namespace Kv::Components::CurveMeasure

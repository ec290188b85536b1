#pragma once

#include "Client/Components/Export.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <memory>

namespace Kv::Components {

/// Questions about one curve. A null curve answers false, or the zero vector; outputs are written only on true.
class KV_API CurveUtil {
public:
    /// Of every interval that receives the interval of a curve.
    static constexpr double kIntervalTolerance = 1e-12;

    /// Of every length along a curve, and of every parameter that is found by its length.
    static constexpr double kLengthTolerance = ZaGeContext::gTol.equalPoint();

    CurveUtil() = delete;

    /// False for a curve without ends.
    static bool getCurveStartAndEndPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& start,
                                         ZaGePoint3d& end);

    static bool isClosed(const std::shared_ptr<ZaGeCurve3d>& curve);

    /// The point at the middle of the parameter interval, which need not halve the length. False when unbounded.
    static bool getCurveMidPoint(const std::shared_ptr<ZaGeCurve3d>& curve, ZaGePoint3d& midPoint);

    /// A unit vector, unless the curve stands still there.
    static ZaGeVector3d getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, double param);

    /// The tangent at the projection of `point`, which need not lie on the curve.
    static ZaGeVector3d getCurveTangent(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point);

    /// Whether `point` projects between the ends of the curve, however far from it the point is.
    static bool isPointOnParametricRangeOfCurve(const std::shared_ptr<ZaGeCurve3d>& curve, const ZaGePoint3d& point);
};

} // namespace Kv::Components

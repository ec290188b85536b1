/*
 * Presents a shared measured shape as a curve through two mappings: m_offset and m_sense turn a
 * parameter into one of the shape, and m_placement carries the point found there into space.
 * Moving or reversing therefore changes only this object, never the shape.
 */
#include "Platform/Geometry/ZaGeFreeformCurve3d.h"

#include "Platform/Geometry/MeasuredCurve.h"

#include <algorithm>

ZaGeFreeformCurve3d::ZaGeFreeformCurve3d(std::shared_ptr<const Ks::Occt::MeasuredCurve> shape)
    : ZaGeCurve3d(shape->range()), m_shape(std::move(shape))
{}

ZaGePoint3d ZaGeFreeformCurve3d::evalPoint(double param) const
{
    return m_placement * m_shape->sampleAt(toShapeParam(param)).point;
}

ZaGeVector3d ZaGeFreeformCurve3d::evalDerivative(double param) const
{
    return m_placement * m_shape->sampleAt(toShapeParam(param)).derivative * m_sense;
}

double ZaGeFreeformCurve3d::length(double fromParam, double toParam) const
{
    // The placement is rigid, so lengths measured on the shape hold in space.
    return std::abs(m_shape->lengthAt(toShapeParam(toParam)) - m_shape->lengthAt(toShapeParam(fromParam)));
}

double ZaGeFreeformCurve3d::paramAtDistance(double datumParam, double distance) const
{
    return fromShapeParam(m_shape->paramAt(m_shape->lengthAt(toShapeParam(datumParam)) + m_sense * distance));
}

ZaGeFreeformCurve3d& ZaGeFreeformCurve3d::transformBy(const ZaGeMatrix3d& matrix)
{
    m_placement = matrix * m_placement;
    return *this;
}

double ZaGeFreeformCurve3d::project(const ZaGePoint3d& point) const
{
    const ZaGePoint3d local = m_placement.inverse() * point;
    const ZaGeInterval part = shapeInterval();
    const auto [param, foot, derivative] = m_shape->closestTo(local, part);

    // Beyond an open end the curve follows its tangent: 3 units ahead with a derivative of length
    // 2 adds 1.5 to the shape parameter.
    const double ahead = (local - foot).dotProduct(derivative.normal());
    const double slack = ZaGeContext::gTol.equalPoint();
    const bool beyondAnEnd =
        (param == part.lowerBound() && ahead < -slack) || (param == part.upperBound() && ahead > slack);
    return fromShapeParam(beyondAnEnd && !isClosed() ? param + ahead / derivative.length() : param);
}

void ZaGeFreeformCurve3d::mirrorParams(double boundSum)
{
    // The offset comes first because it needs the old sense. From offset 0 and sense 1, a sum of 7
    // takes parameter 2 to 7 - 2 = 5.
    m_offset = toShapeParam(boundSum);
    m_sense = -m_sense;
}

std::vector<ZaGePoint3d> ZaGeFreeformCurve3d::spanningPoints() const
{
    std::vector<ZaGePoint3d> points;
    for (const auto& sample : m_shape->samplesOf(shapeInterval()))
        points.push_back(m_placement * sample.point);
    if (m_sense < 0.0)
        std::ranges::reverse(points);
    return points;
}

ZaGeInterval ZaGeFreeformCurve3d::shapeInterval() const
{
    // The interval sorts its bounds, which a negative sense would swap.
    return {toShapeParam(interval().lowerBound()), toShapeParam(interval().upperBound())};
}

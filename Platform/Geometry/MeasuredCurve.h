#pragma once

// For the platform's own sources: no header that an add-in includes may include this one.

#include "Platform/Geometry/ZaGeInterval.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <Geom_Curve.hxx>

#include <vector>

namespace Ks::Occt {

/// A stretch of an Open CASCADE curve with a table of its arc length, which confines every later measurement and
/// search to one short cell. Beyond the stretch it goes on along its end tangents. It never changes once made.
class MeasuredCurve {
public:
    /// Throws what Open CASCADE throws for a curve that cannot be evaluated.
    MeasuredCurve(const Handle(Geom_Curve) & curve, const ZaGeInterval& range);

    struct Sample {
        double param = 0.0;
        ZaGePoint3d point;
        ZaGeVector3d derivative;
    };

    const ZaGeInterval& range() const { return m_range; }

    Sample sampleAt(double param) const;

    /// The ends of `part` and the nodes of the table between them.
    std::vector<Sample> samplesOf(const ZaGeInterval& part) const;

    /// The arc length from the start of the stretch; negative before it.
    double lengthAt(double param) const;
    double paramAt(double length) const;

    /// Where `part` comes nearest to `point`.
    Sample closestTo(const ZaGePoint3d& point, const ZaGeInterval& part) const;

private:
    void addNode(double param);
    double integrate(double fromParam, double toParam) const;

    Handle(Geom_Curve) m_curve;
    ZaGeInterval m_range;
    std::vector<Sample> m_nodes;
    std::vector<double> m_lengths; ///< Up to each node.
};

} // namespace Ks::Occt

/*
 * Fits splines through points and trims them by narrowing the interval, which leaves the measured
 * shape and its other users untouched.
 */
#include "Platform/Geometry/ZaGeNurbCurve3d.h"

#include "Platform/Geometry/MeasuredCurve.h"
#include "Platform/Geometry/Occt.h"

#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <TColgp_HArray1OfPnt.hxx>

std::unique_ptr<ZaGeNurbCurve3d> ZaGeNurbCurve3d::interpolate(const std::vector<ZaGePoint3d>& points)
{
    if (points.size() < 2)
        return nullptr;

    return Ks::Occt::attempt([&] {
        // The kernel's array counts from 1, hence the shifted index into the points.
        const Handle(TColgp_HArray1OfPnt) fitPoints = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
        for (int i = 1; i <= fitPoints->Length(); ++i)
            fitPoints->SetValue(i, Ks::Occt::from(points[i - 1]));

        GeomAPI_Interpolate fit(fitPoints, /*PeriodicFlag=*/false, Precision::Confusion());
        fit.Perform();
        const ZaGeInterval range(fit.Curve()->FirstParameter(), fit.Curve()->LastParameter());
        return std::make_unique<ZaGeNurbCurve3d>(std::make_shared<Ks::Occt::MeasuredCurve>(fit.Curve(), range));
    });
}

ZaGeNurbCurve3d& ZaGeNurbCurve3d::hardTrimByParams(double fromParam, double toParam)
{
    // Clamping means a trim can never widen the curve, and the interval sorts the two: 0 to 10
    // trimmed by 12 and 4 becomes 4 to 10.
    setInterval({interval().clamp(fromParam), interval().clamp(toParam)});
    return *this;
}

#pragma once

// For the platform's own sources: no header that an add-in includes may include this one.

#include "Platform/Geometry/ZaGePoint3d.h"

#include <Standard_Failure.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <type_traits>

namespace Ks::Occt {

inline gp_Pnt from(const ZaGePoint3d& p)
{
    return {p.x, p.y, p.z};
}
inline gp_Vec from(const ZaGeVector3d& v)
{
    return {v.x, v.y, v.z};
}
inline ZaGePoint3d toPoint(const gp_Pnt& p)
{
    return {p.X(), p.Y(), p.Z()};
}
inline ZaGeVector3d toVector(const gp_Vec& v)
{
    return {v.X(), v.Y(), v.Z()};
}

/// The result of `work`, or the default value of its type (null, false, empty) when Open CASCADE gives up on it.
template <class Work>
std::invoke_result_t<Work> attempt(Work work)
{
    try {
        return work();
    } catch (const Standard_Failure&) {
        return {};
    }
}

} // namespace Ks::Occt

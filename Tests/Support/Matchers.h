/*
 * Prints points and vectors by their coordinates in test failures, and matches them by their
 * distance from an expected point.
 */
#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

#include <gmock/gmock.h>

#include <iomanip>
#include <ostream>

// Outside the namespace below, because GoogleTest looks for `PrintTo` where the printed type is
// declared.
inline void PrintTo(const ZaGeVector3d& v, std::ostream* out)
{
    *out << std::setprecision(15) << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline void PrintTo(const ZaGePoint3d& p, std::ostream* out)
{
    PrintTo(p.asVector(), out);
}

namespace Kv::Test {

// The tolerance itself still matches.
MATCHER_P2(IsWithin, tolerance, expected, "")
{
    return std::hypot(arg.x - expected.x, arg.y - expected.y, arg.z - expected.z) <= tolerance;
}

/// Matches a point, or a vector with the same coordinates.
inline auto IsNear(const ZaGePoint3d& expected, double tolerance = 1e-9)
{
    return IsWithin(tolerance, expected);
}

} // namespace Kv::Test

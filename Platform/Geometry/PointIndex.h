#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

#include <map>
#include <ranges>

namespace Ks {

/// Values that each belong to a place, and are found by it without a look at all the others.
template <class Value>
class PointIndex {
public:
    void add(const ZaGePoint3d& place, Value value) { m_values.emplace(keyOf(place), std::move(value)); }

    /// The values within `distance` of `place`, and perhaps a few from farther away.
    auto around(const ZaGePoint3d& place, double distance) const
    {
        const double key = keyOf(place);
        return std::views::values(
            std::ranges::subrange(m_values.lower_bound(key - distance), m_values.upper_bound(key + distance)));
    }

private:
    /// Places are sorted along this axis. It is oblique, so that the rows of a drawing do not fall on one spot of it,
    /// and shorter than 1, so that it never makes two places seem farther apart than they are.
    static constexpr ZaGeVector3d kSortAxis{0.7548776662, 0.5698402910, 0.3141592654};

    static double keyOf(const ZaGePoint3d& place) { return place.asVector().dotProduct(kSortAxis); }

    std::multimap<double, Value> m_values;
};

} // namespace Ks

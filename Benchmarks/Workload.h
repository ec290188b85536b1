#pragma once

#include "Tests/Support/Models.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <source_location>
#include <stdexcept>

// What the cases and their peers have in common.
namespace Kv::Benchmarks {

/// The numbers of edges of the polygons.
constexpr int kSmall = 1'000;
constexpr int kLarge = 10'000;

inline Test::Points polygonOf(const benchmark::State& state)
{
    return Test::regularPolygon(static_cast<int>(state.range()));
}

/// Ends the run unless a case got the right result: the time of a wrong one means nothing.
inline void require(bool isRight, const std::source_location& check = std::source_location::current())
{
    if (!isRight)
        throw std::runtime_error(check.file_name() + (':' + std::to_string(check.line())) + ": wrong result");
}

/// Always in the same order for the same number of items.
template <class Item>
std::vector<Item> shuffled(std::vector<Item> items)
{
    std::ranges::shuffle(items, std::mt19937());
    return items;
}

/// Places on the way round a regular polygon, each far from the one before.
class Stops {
public:
    struct Stop {
        double param;
        ZaGePoint3d point;

        bool isAt(const ZaGePoint3d& found) const { return found.distanceTo(point) < 1e-6; }
    };

    explicit Stops(Test::Points corners) : m_corners(std::move(corners)) {}

    Stop next()
    {
        constexpr double kStride = 0.618033988749895; // the golden ratio spreads the stops evenly
        m_param = std::fmod(m_param + kStride, 1.0);

        const double sides = m_param * static_cast<double>(m_corners.size());
        const auto side = static_cast<std::size_t>(sides);
        const ZaGePoint3d& from = m_corners[side];
        const ZaGePoint3d& to = m_corners[(side + 1) % m_corners.size()];
        return {m_param, from + (to - from) * (sides - std::floor(sides))};
    }

private:
    Test::Points m_corners;
    double m_param = 0.0;
};

} // namespace Kv::Benchmarks

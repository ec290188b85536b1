#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"

#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <utility>
#include <vector>

namespace Kv::Components {

/// Values that each belong to a place, and are found by it in time that grows with the logarithm of their number,
/// however the places lie.
///
/// The tree is packed from all places at once when it is first looked at after places were added: inserted one by one,
/// the places of a drawing, which share one plane, would make boxes without volume, between which the tree could not
/// choose.
template <class Value>
class PointIndex {
public:
    void add(const ZaGePoint3d& place, Value value) { m_added.emplace_back(pointOf(place), std::move(value)); }

    /// Calls `visit` with each place within `distance` of `place` along each axis, and its value.
    template <class Visit>
    void visitAround(const ZaGePoint3d& place, double distance, Visit&& visit)
    {
        pack();
        const Box box(pointOf({place.x - distance, place.y - distance, place.z - distance}),
                      pointOf({place.x + distance, place.y + distance, place.z + distance}));
        const auto visitEntry = [&](const Entry& entry) { visit(placeOf(entry.first), entry.second); };
        m_tree.query(boost::geometry::index::intersects(box),
                     boost::iterators::make_function_output_iterator(visitEntry));
    }

private:
    using Point = boost::geometry::model::point<double, 3, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using Entry = std::pair<Point, Value>;

    /// Nodes of up to this many children keep the tree shallow without making a node slow to search.
    static constexpr std::size_t kNodeCapacity = 16;

    static Point pointOf(const ZaGePoint3d& place) { return {place.x, place.y, place.z}; }

    static ZaGePoint3d placeOf(const Point& point)
    {
        return {point.template get<0>(), point.template get<1>(), point.template get<2>()};
    }

    using Tree = boost::geometry::index::rtree<Entry, boost::geometry::index::quadratic<kNodeCapacity>>;

    void pack()
    {
        if (m_added.empty())
            return;
        m_added.insert(m_added.end(), m_tree.begin(), m_tree.end());
        m_tree = Tree(m_added);
        m_added.clear();
    }

    std::vector<Entry> m_added; ///< not yet in the tree
    Tree m_tree;
};

} // namespace Kv::Components

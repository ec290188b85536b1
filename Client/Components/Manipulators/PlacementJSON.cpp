#include "Client/Components/Manipulators/PlacementJSON.h"

#include "Platform/Geometry/PointText.h"

namespace Kv::PlacementJSON {
namespace {

constexpr const char* kEmptyNode = "{}";

} // namespace

void write(Ks::JSONNode& node, const char* key, const ZaGePoint3d& point)
{
    Ks::Types::Point3dToJSON(point, node, key);
}

void read(const Ks::JSONNode& node, const char* key, ZaGePoint3d& member)
{
    Ks::Types::JSONToPoint3d(node, member, key);
}

void write(Ks::JSONNode& node, const char* key, const std::vector<ZaGePoint3d>& points)
{
    Ks::JSONNode array(kEmptyNode);
    array.makeEmptyArray();
    for (const ZaGePoint3d& point : points) {
        Ks::JSONNode element(kEmptyNode);
        Ks::Types::Point3dToJSON(point, element);
        array.push_back(element);
    }
    node[key] = array;
}

void read(const Ks::JSONNode& node, const char* key, std::vector<ZaGePoint3d>& member)
{
    if (!node.exists(key))
        return;
    const Ks::JSONRef array = node[key];
    std::vector<ZaGePoint3d> points(array.size(), ZaGePoint3d::kOrigin);
    for (std::size_t i = 0; i < points.size(); ++i)
        Ks::Types::JSONToPoint3d(Ks::JSONNode(array[i]), points[i]);
    member = std::move(points);
}

} // namespace Kv::PlacementJSON

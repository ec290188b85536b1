/*
 * Converts points and vectors to text and JSON and back. The readers gather all three coordinates
 * in locals and assign the result last, which is how a failed read leaves the caller's value
 * alone. Vectors go through the point functions as the tip of an arrow from the origin.
 */
#include "Platform/Geometry/PointText.h"

#include "Platform/Core/Strings.h"

namespace Ks::Types {

std::wstring Point3dToString(const ZaGePoint3d& point)
{
    return Strings::fromNumber(point.x) + L',' + Strings::fromNumber(point.y) + L',' + Strings::fromNumber(point.z);
}

bool StringToPoint3d(std::wstring_view text, ZaGePoint3d& point)
{
    const std::size_t firstComma = text.find(L',');
    const std::size_t lastComma = text.rfind(L',');
    // Equal positions mean a single comma or, when both are npos, none at all.
    if (firstComma == lastComma)
        return false;

    const auto x = Strings::toNumber(text.substr(0, firstComma));
    // Everything between the outer commas: for "1,2,3,4" this is "2,3", and it is left to toNumber
    // to refuse it.
    const auto y = Strings::toNumber(text.substr(firstComma + 1, lastComma - firstComma - 1));
    const auto z = Strings::toNumber(text.substr(lastComma + 1));
    if (!x || !y || !z)
        return false;
    point = {*x, *y, *z};
    return true;
}

void Point3dToJSON(const ZaGePoint3d& point, JSONNode& node, const char* key)
{
    JSONNode coordinates;
    for (const double coordinate : {point.x, point.y, point.z}) {
        JSONNode element;
        element.value() = coordinate;
        coordinates.push_back(element);
    }
    (key ? node[key] : node.value()) = coordinates;
}

bool JSONToPoint3d(const JSONNode& node, ZaGePoint3d& point, const char* key)
{
    const JSONRef coordinates = key ? node[key] : node.value();
    ZaGePoint3d read;
    // The size is tested first, so a shorter array is never indexed past its end and a longer one
    // is refused, not cut.
    if (coordinates.size() != 3 || !coordinates[0].get(read.x) || !coordinates[1].get(read.y) ||
        !coordinates[2].get(read.z))
        return false;
    point = read;
    return true;
}

void Vector3dToJSON(const ZaGeVector3d& vector, JSONNode& node, const char* key)
{
    Point3dToJSON(ZaGePoint3d::kOrigin + vector, node, key);
}

bool JSONToVector3d(const JSONNode& node, ZaGeVector3d& vector, const char* key)
{
    ZaGePoint3d tip;
    if (!JSONToPoint3d(node, tip, key))
        return false;
    vector = tip.asVector();
    return true;
}

} // namespace Ks::Types

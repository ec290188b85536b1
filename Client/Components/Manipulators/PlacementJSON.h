#pragma once

#include "Platform/Core/JSON.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <type_traits>
#include <vector>

/// How the members of every placement record go to JSON and back. An absent key leaves its member as it is.
namespace Kv::PlacementJSON {

/// A flag, a number or an enumeration.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Scalar T>
using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

template <Scalar T>
void write(Ks::JSONNode& node, const char* key, T value)
{
    node[key] = static_cast<Stored<T>>(value);
}

/// A value of another type resets the member to zero.
template <Scalar T>
void read(const Ks::JSONNode& node, const char* key, T& member)
{
    if (!node.exists(key))
        return;
    Stored<T> value{};
    member = node[key].get(value) ? static_cast<T>(value) : T{};
}

void write(Ks::JSONNode& node, const char* key, const ZaGePoint3d& point);

/// Anything but a point leaves the member as it is. Reads without asking whether the key is there: a record that takes
/// a point only when its key is there asks `exists` first.
void read(const Ks::JSONNode& node, const char* key, ZaGePoint3d& member);

void write(Ks::JSONNode& node, const char* key, const std::vector<ZaGePoint3d>& points);

/// Replaces the whole list. An element that is no point reads as the origin.
void read(const Ks::JSONNode& node, const char* key, std::vector<ZaGePoint3d>& member);

} // namespace Kv::PlacementJSON

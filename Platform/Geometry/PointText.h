#pragma once

#include "Platform/Core/JSON.h"
#include "Platform/Geometry/ZaGePoint3d.h"

#include <string>
#include <string_view>

namespace Ks::Types {

/// `x,y,z`, written so that it reads back exactly.
KS_API std::wstring Point3dToString(const ZaGePoint3d& point);

/// False, with `point` untouched, unless `text` is three finite numbers parted by commas.
KS_API bool StringToPoint3d(std::wstring_view text, ZaGePoint3d& point);

/// Writes `[x,y,z]` under `key`, or as the node itself when the key is null.
KS_API void Point3dToJSON(const ZaGePoint3d& point, JSONNode& node, const char* key = nullptr);

/// False, with `point` untouched, unless an array of three numbers stands there.
KS_API bool JSONToPoint3d(const JSONNode& node, ZaGePoint3d& point, const char* key = nullptr);

/// A vector has the form of a point.
KS_API void Vector3dToJSON(const ZaGeVector3d& vector, JSONNode& node, const char* key);
KS_API bool JSONToVector3d(const JSONNode& node, ZaGeVector3d& vector, const char* key);

} // namespace Ks::Types

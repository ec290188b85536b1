#pragma once

#include "Platform/Geometry/ZaGePoint3d.h"
#include "Platform/Kernel/Entity.h"

#include <vector>

namespace Ks::GMKInterface {

/// The solid that a flat polygon sweeps along `offset`. Null when the corners bound no flat face or it sweeps no
/// volume.
KS_API std::shared_ptr<BODY> extrudePolygon(const std::vector<ZaGePoint3d>& corners, const ZaGeVector3d& offset);

} // namespace Ks::GMKInterface

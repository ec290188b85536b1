#pragma once

// The way between kernel entities and Open CASCADE, for the platform's own sources and its tests, never for an add-in.

#include "Platform/Kernel/Entity.h"

#include <TopoDS_Shape.hxx>

namespace Ks::GMKInterface {

/// The body of `shape`, with its entities numbered in the order of `TopExp::MapShapes`; null for a null or broken one.
KS_API std::shared_ptr<BODY> makeBody(const TopoDS_Shape& shape);

KS_API const TopoDS_Shape& shapeOf(const ENTITY& entity);

} // namespace Ks::GMKInterface

#pragma once

#include "Platform/Design/ComponentAssetAdapter.h"

namespace Ks::Comp {

/// A document whose primary asset is a design with nothing in it.
KS_API std::unique_ptr<Document> makeEmptyDesign();

/// A design to try things on:
///
///     Body1       a block from the origin to (40, 30, 10), its upright edges filleted with radius 5
///     Body2       a spline sheet, from x = 60 to 100 with U and from y = 0 to 30 with V
///     Sketch1     an open profile in z = 0, from (0, -40): a line of 20, a tangent quarter arc of radius 10, a spline
///     Sketch2     a circle of radius 10 about (20, 15, 20)
///     Sketch3     a slot about (20, 15, 40): two lines of 20 and two half circles of radius 5
///     Sketch4     a point at (20, 15, 60)
///     WorkPlane1  the plane z = 15
KS_API std::unique_ptr<Document> makeBuiltInDesign();

/// A design whose `Body1` is the model in a .brep file. On failure, null and a message in `error` that names the file.
KS_API std::unique_ptr<Document> readDesign(const std::string& fileName, std::string& error);

/// Null when the asset is null or no design.
KS_API Component* rootComponentOf(const Asset* asset);

} // namespace Ks::Comp

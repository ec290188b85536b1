#pragma once

#include "Platform/Design/Sketch.h"
#include "Platform/Kernel/Entity.h"

#include <string>
#include <vector>

namespace Kv::Test {

using Points = std::vector<ZaGePoint3d>;

/// The file of a part that comes with Open CASCADE, by a name such as "bottle.brep".
std::string realPartFile(const std::string& name);

/// The names of all those parts.
std::vector<std::string> realPartNames();

/// Throws when the part cannot be read.
std::shared_ptr<BODY> realPart(const std::string& name);

/// Anticlockwise about the origin in z = 0, from the X axis on. From 629 corners on, the sides meet smoothly.
Points regularPolygon(int corners, double radius = 100.0);

/// Straight edges through `points` that bound no face. Edge n starts at the nth point.
std::shared_ptr<BODY> wireBody(const Points& points);

/// One flat face, whose edges are all free. Edge n starts at the nth corner.
std::shared_ptr<BODY> sheetBody(const Points& corners);

/// The solid that this face sweeps along Z.
std::shared_ptr<BODY> prismBody(const Points& corners, double height);

/// The open sheet that a wire through `points` sweeps along Z.
std::shared_ptr<BODY> wallBody(const Points& points, double height);

/// About the Z axis, from z = 0 up: two circles and a seam.
std::shared_ptr<BODY> cylinderBody(double radius, double height);

/// About the origin: a seam and two degenerate edges.
std::shared_ptr<BODY> sphereBody(double radius);

/// The edge between two points, in either direction. Throws when there is none.
EDGE* edgeBetween(const BODY& body, const ZaGePoint3d& a, const ZaGePoint3d& b);

/// A line from each point to the next, and with `closed` one from the last to the first.
std::vector<Ks::Geometry::Curve3D*> drawPolyline(Ks::Geometry::Sketch& sketch, const Points& points,
                                                 bool closed = false);

} // namespace Kv::Test

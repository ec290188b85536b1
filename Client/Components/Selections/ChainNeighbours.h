#pragma once

#include "Client/Components/Selections/xChain.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/SketchSelections.h"

// The searches by which a pick grows. Each answers whole runs, as shared instances within the pick's occurrence, and
// takes time in proportion to what it finds. An edge or a face that has died raises a bug alert and yields nothing.
namespace Kv::Components {

/// The leaf client types of the paths of edges and faces, whose leaf is their body.
constexpr Ks::ClientType kEdgeClientType = 128;
constexpr Ks::ClientType kFaceClientType = 64;

/// The free edges that continue the pick at any angle: those before it, the nearest first, then those after it.
Ks::Selections getFreeConnectedEdge(const Ks::BREP::EdgeSelection& pick);

/// The edges that continue the pick smoothly: those beyond its start, then those beyond its end. A free edge is
/// continued by free edges only.
Ks::Selections getTangentConnectedEdge(const Ks::BREP::EdgeSelection& pick, FreeEnds ends);

/// The curves that continue the pick from joint to joint, up to an open end, a branch or a veto. A construction curve
/// is continued only with `construction`, and by its like.
Ks::Selections getConnectedSketchCurves(const Ks::Geometry::SketchCurveSelection& pick, FreeEnds ends,
                                        bool construction, IChainingValidator* validator);

/// Whether the face still exists. One that has died raises a bug alert.
bool isLiveFaceOrAlert(const Ks::BREP::FaceSelection& face);

/// The faces that chain with the pick under `bits`: all those of its body, itself included, or else the tangent ones,
/// which unless `recursive` are only those next to it.
Ks::Selections computeFaceNeighbours(EChainConnectivityBehavior bits, const Ks::BREP::FaceSelection& pick,
                                     bool recursive);

} // namespace Kv::Components

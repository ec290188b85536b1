#pragma once

#include "Platform/Scene/Node.h"

namespace Ks::Scene {

/// The nodes below `root`, one to a line and indented by depth, each with its shape and attributes:
///
///     Selected
///       Edges
///         Body1: object id
///           Body1/Edge2 as Default: depth 1, visible, color (0.1 0.4 0.9 1) opacity 1/0.4
///
/// A reference goes by the name of its target. Groups that have a label and nothing else to show are left out, and the
/// roots of single adorners show their content in their place.
KS_API std::string outlineBelow(const Rhx::Graphics::GroupNode& root);

} // namespace Ks::Scene

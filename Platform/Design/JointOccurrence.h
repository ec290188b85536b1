#pragma once

#include "Platform/Scene/NodeChange.h"

namespace Ks::Comp {

/// The axes of a joint about which it turns, and those along which it slides: one bit each.
enum class EJointRotation { None = 0, X = 1, Y = 2, Z = 4, XYZ = 7 };
enum class EJointTranslation { None = 0, X = 1, Y = 2, XY = 3, Z = 4 };

/// The symbols of a joint: a ring for each rotation, a rod for each translation, and a dot when it is rigid.
class KS_API JointOccurrence {
public:
    using Nodes = std::vector<RenderNodePassiveRef<Rhx::Graphics::GeometryNode>>;

    /// Adds the symbols where the change stands, and appends them to `nodes`.
    static void createChildNodes(Scene::NodeChange& change, EJointTranslation translation, EJointRotation rotation,
                                 Nodes& nodes);

    static void transformChildNodesForPreview(Scene::NodeChange& change, const ZaGeMatrix3d& placement,
                                              EJointTranslation translation, EJointRotation rotation,
                                              const Nodes& nodes);
};

} // namespace Ks::Comp

#pragma once

#include "Platform/Scene/NodeChange.h"

namespace Ks::Scene {

/// The object behind a node, which knows what belongs below it and where it lies.
class KS_API INodeSource : public Identifiable {
    KS_DECLARE_INTERFACE

public:
    /// Null before it has one.
    virtual Rhx::Graphics::ARenderNode* sceneNode() const = 0;

    /// The change stands on that node.
    virtual void realizeChildNodes(NodeChange& change) = 0;
    virtual void realizeTransform(NodeChange& change) = 0;
};

} // namespace Ks::Scene

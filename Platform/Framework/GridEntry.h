#pragma once

#include "Platform/Scene/NodeChange.h"

namespace Kv {

/// A mark in the scene that stands for one entry of a command's grid, such as one copy of a pattern.
class KS_API GridEntry {
public:
    GridEntry(const GridEntry&) = delete;
    GridEntry& operator=(const GridEntry&) = delete;
    virtual ~GridEntry() { removeEntryDisplay(); }

    /// Tells the command which entry this is.
    virtual std::uint64_t entryQualifierId() const = 0;

    /// Puts the mark where the change stands, in place of an earlier one.
    void realizeEntryDisplay(Ks::Scene::INodeSource* source, Ks::Scene::NodeChange& change);
    void removeEntryDisplay() { Ks::Scene::removeFromScene(m_node); }

    /// Takes the mark out of the scene, wherever the change stands.
    void removeEntryDisplay(Ks::Scene::NodeChange& /*change*/) { removeEntryDisplay(); }

    /// Null while the mark is not in the scene.
    Rhx::Graphics::GeometryNode* geometryNode() const { return m_node.get(); }

    /// The mark of a suppressed entry is hidden. Without `updateDisplay` that waits until it is next realized.
    void setSuppressed(bool suppressed, bool updateDisplay);

protected:
    GridEntry() = default;

private:
    Ks::StrongRef<Rhx::Graphics::GeometryNode> m_node;
    bool m_suppressed = false;
};

} // namespace Kv

#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/Selection.h"
#include "Platform/Scene/Node.h"

#include <optional>

namespace Ks::Scene {

/// A selected object as the scene knows it.
class SceneSelection {
public:
    explicit SceneSelection(NodePath path) : m_path(std::move(path)) {}

    /// A group for each entity on the way, and a geometry node at the end for a face or an edge. Never empty.
    const NodePath& scenePath() const { return m_path; }
    Rhx::Graphics::ARenderNode& leaf() const { return *m_path.back(); }

private:
    NodePath m_path;
};

/// Finds the nodes of a document's objects. Such a node exists only while something refers to it, so a model costs the
/// scene nothing until a part of it is drawn over.
class KS_API LogicalToSceneSelectionFilter {
public:
    /// Nothing for a selection that is not that of one object. An invalid selection gets no new nodes, but still finds
    /// those that it has, so that its overlays can be taken away.
    static std::optional<SceneSelection> filter(const StrongRef<Selection>& selection);
};

/// What a pick of `node` selects: the answer of the nearest node source on the way up from it that makes logical
/// selections, asked for the object path of what the pick hit. Null when there is none.
KS_API StrongRef<LogicalSelection> logicalSelectionAt(const Rhx::Graphics::ARenderNode& node, const ObjectPath& hit);

} // namespace Ks::Scene

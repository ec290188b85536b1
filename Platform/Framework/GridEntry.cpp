/*
 * Builds, replaces and hides the mark of a grid entry in the scene.
 */
#include "Platform/Framework/GridEntry.h"

namespace Kv {

using namespace Ks::Scene;

void GridEntry::realizeEntryDisplay(INodeSource* source, NodeChange& change)
{
    // Keeps hold of the old mark, since m_node is overwritten before that mark is removed.
    Ks::StrongRef<Rhx::Graphics::GeometryNode> earlier = m_node;
    NodeChange mark;
    m_node = mark.createGeometryNode(Marker());
    mark.source(source);
    mark.set(Label{"Grid entry " + std::to_string(entryQualifierId())});
    mark.set(Visibility{!m_suppressed});
    change.addChild(m_node);
    removeFromScene(earlier);
}

void GridEntry::setSuppressed(bool suppressed, bool updateDisplay)
{
    // Stored even without a display update, because realizeEntryDisplay reads it.
    m_suppressed = suppressed;
    if (updateDisplay)
        NodeChange(m_node.get()).set(Visibility{!suppressed});
}

} // namespace Kv

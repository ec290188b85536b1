#pragma once

#include "Platform/Geometry/Mesh.h"
#include "Platform/Kernel/Entity.h"

namespace Ks::GMKInterface {

/// The triangles of a body's faces and the polylines of its edges, which meet without gaps.
class KS_API BodyFacets {
public:
    /// The facets stray from the body by about `chordHeight` at most. The body is left as it is.
    BodyFacets(const BODY& body, double chordHeight);

    /// Of one of the body's own faces or edges. Without vertices when that is degenerate or cannot be faceted.
    const Mesh& of(const FACE& face) const { return m_faces.at(face.number() - 1); }
    const Mesh& of(const EDGE& edge) const { return m_edges.at(edge.number() - 1); }

private:
    std::vector<Mesh> m_faces;
    std::vector<Mesh> m_edges;
};

} // namespace Ks::GMKInterface

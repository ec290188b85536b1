/*
 * Turns the faces and edges of a kernel body into meshes and puts them in the scene nodes that a
 * client supplies. Both faceters end up in the private facet overload, which facets the body once
 * and then hands out the meshes entity by entity. Entities without vertices are gathered on the
 * way and reach the client only through endFaceting, so that call has to come last.
 */
#include "Platform/Design/BodyFaceter.h"

#include "Platform/Kernel/Facets.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/NodeChange.h"

namespace Ks::BREP {

using namespace GMKInterface;
using Rhx::Scene::ELevelOfDetail;

namespace {

/// How far facets may stray, as a share of the object's size.
double relativeChordHeight(ELevelOfDetail level)
{
    constexpr double kFinest = 0.0005;
    constexpr double kMedium = 0.002;
    return level == ELevelOfDetail::Finest ? kFinest : kMedium;
}

} // namespace

void BodyFaceter2::facet(double size)
{
    const BODY* body = m_client.body();
    if (!body)
        return;
    BodyFaceter faceter(m_client, getFacesFromBody(body), getEdgesFromBody(body), /*cached=*/true,
                        /*onlyVisible=*/false,
                        /*withNormals=*/false);
    faceter.facet(*body, m_level, m_chordHeight, size);
    faceter.endFaceting();
}

void BodyFaceter::beginFaceting()
{
    // Without this, a second run would report the degenerate entities of the first one again.
    m_degenerateFaces.clear();
    m_degenerateEdges.clear();
}

void BodyFaceter::facet(ELevelOfDetail level, double chordHeight)
{
    if (m_faces.empty() && m_edges.empty())
        return;
    // The first entity's owner stands for them all, so the lists must not mix bodies.
    const BODY& body = m_faces.empty() ? m_edges.front()->owner() : m_faces.front()->owner();
    facet(body, level, chordHeight, 2.0 * entityBox(&body, EBoxStrategy::Quick).radius());
}

void BodyFaceter::endFaceting()
{
    m_client.removeDegenerateNodes(m_degenerateFaces, m_degenerateEdges);
}

void BodyFaceter::facet(const BODY& body, ELevelOfDetail level, double chordHeight, double size)
{
    // Without a chord height, a body 100 across gets 100 * 0.0005 = 0.05 at Finest and 0.2 at any
    // other level.
    const BodyFacets facets(body, chordHeight == 0.0 ? size * relativeChordHeight(level) : chordHeight);
    const auto fillNodes = [&](const auto& entities, auto& degenerate) {
        for (auto* entity : entities) {
            if (const Mesh& mesh = facets.of(*entity); mesh.vertices.empty())
                degenerate.push_back(entity);
            else
                Scene::NodeChange(m_client.entityNode(entity)).geometry(mesh, level);
        }
    };
    fillNodes(m_faces, m_degenerateFaces);
    fillNodes(m_edges, m_degenerateEdges);
}

} // namespace Ks::BREP

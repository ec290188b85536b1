#pragma once

#include "Platform/Kernel/Entity.h"
#include "Platform/Scene/Node.h"

namespace Ks::BREP {

/// Gives a faceter the scene nodes to fill.
class KS_API IBodyFaceterClient {
public:
    virtual ~IBodyFaceterClient() = default;

    /// Null when there is nothing to facet.
    virtual BODY* body() const = 0;

    /// The node for the facets of a face or an edge; null to leave it out.
    virtual Rhx::Scene::LODGeometryNode* entityNode(ENTITY* entity) const = 0;

    /// These have nothing to draw, and the faceter asked for no node for them.
    virtual void removeDegenerateNodes(std::vector<FACE*>& faces, std::vector<EDGE*>& edges) = 0;
};

/// Facets the whole of its client's body. A chord height of 0, which is how far facets may stray from the body, leaves
/// that to the level of detail. The flags are for a renderer that this scene does not have.
class KS_API BodyFaceter2 {
public:
    BodyFaceter2(IBodyFaceterClient& client, Rhx::Scene::ELevelOfDetail level, double chordHeight, bool /*cached*/,
                 bool /*onlyVisible*/)
        : m_client(client), m_level(level), m_chordHeight(chordHeight)
    {}

    /// The level of detail is that of an object that is `size` across.
    void facet(double size);

private:
    IBodyFaceterClient& m_client;
    Rhx::Scene::ELevelOfDetail m_level;
    double m_chordHeight;
};

/// The legacy faceter, for chosen faces and edges of one body.
class KS_API BodyFaceter {
public:
    BodyFaceter(IBodyFaceterClient& client, std::vector<FACE*> faces, std::vector<EDGE*> edges, bool /*cached*/,
                bool /*onlyVisible*/, bool /*withNormals*/)
        : m_client(client), m_faces(std::move(faces)), m_edges(std::move(edges))
    {}

    void beginFaceting();

    /// The level of detail is that of an object of the body's size.
    void facet(Rhx::Scene::ELevelOfDetail level, double chordHeight);

    /// Tells the client what turned out degenerate.
    void endFaceting();

private:
    friend class BodyFaceter2;

    void facet(const BODY& body, Rhx::Scene::ELevelOfDetail level, double chordHeight, double size);

    IBodyFaceterClient& m_client;
    std::vector<FACE*> m_faces;
    std::vector<EDGE*> m_edges;
    std::vector<FACE*> m_degenerateFaces;
    std::vector<EDGE*> m_degenerateEdges;
};

} // namespace Ks::BREP

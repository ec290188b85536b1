#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Data/ObjectPath.h"
#include "Platform/Design/SnapPoint.h"
#include "Platform/Framework/CommandPreview.h"
#include "Platform/Scene/Node.h"

namespace Kv::Components {

/// Shows, at the preview's placement, the picture for a kind of snap point.
class KV_API SnapPointPreview : public CommandPreview {
    KV_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<SnapPointPreview> make(const Ks::SnapPoint& snapPoint, std::string name);

    Ks::SnapPoint snapPoint() const { return m_snapPoint; }

    /// A fixed point has another picture, which shows from the next activation on.
    bool fixed() const { return m_fixed; }
    void fixed(bool isFixed) { m_fixed = isFixed; }

    /// Always empty: the symbol belongs to no object.
    Ks::ObjectPath parentObjectPath() const { return m_parentObjectPath; }

protected:
    SnapPointPreview(const Ks::SnapPoint& snapPoint, std::string name);

    void onActivate() override;
    void onDeactivate() override;

    /// Builds the symbol below the active edit node.
    Ks::StrongRef<Rhx::Scene::LODGeometryNode> CreateGeometryNode() const;

private:
    Ks::StrongRef<Rhx::Scene::LODGeometryNode> m_symbol;
    bool m_fixed = false;
    Ks::ObjectPath m_parentObjectPath;
    Ks::SnapPoint m_snapPoint;

    /// The edit node that the last activation put the symbol in.
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_shownIn;
};

} // namespace Kv::Components

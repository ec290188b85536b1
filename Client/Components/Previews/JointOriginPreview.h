#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/CommandPreview.h"
#include "Platform/Scene/Node.h"

namespace Kv::Components {

/// Shows a joint origin at the preview's placement: a disc with a top and a bottom side, and the three axes.
class KV_API JointOriginPreview : public CommandPreview {
    KV_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<JointOriginPreview> make(std::string name);

protected:
    explicit JointOriginPreview(std::string name = {});

    void onActivate() override;
    void onDeactivate() override;

    /// Builds the symbol below the active edit node.
    Ks::StrongRef<Rhx::Graphics::GroupNode> CreateGeometryNode() const;

private:
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_symbol;

    /// The edit node that the last activation put the symbol in.
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_shownIn;
};

} // namespace Kv::Components

#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Design/JointOccurrence.h"
#include "Platform/Framework/CommandPreview.h"

namespace Kv::Components {

/// Shows the symbols of a joint's motions at the preview's placement.
class KV_API JointPreview : public CommandPreview {
    KV_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<JointPreview> make(Ks::Comp::EJointRotation rotation,
                                                   Ks::Comp::EJointTranslation translation, std::string name);

protected:
    JointPreview(Ks::Comp::EJointRotation rotation, Ks::Comp::EJointTranslation translation, std::string name);

    void onActivate() override;
    void onDeactivate() override;

private:
    Ks::Comp::EJointRotation m_rotation;
    Ks::Comp::EJointTranslation m_translation;
    std::vector<Ks::RenderNodePassiveRef<Rhx::Graphics::GeometryNode>> m_symbols;

    /// The edit node that the last activation put the symbols in.
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_shownIn;
};

} // namespace Kv::Components

/*
 * Has `JointOccurrence` build the symbols for the joint's rotation and translation straight below
 * the active edit node, with no group around them, and removes them one by one on deactivation.
 * `m_symbols` links the two: activation fills it and deactivation empties it.
 */
#include "Client/Components/Previews/JointPreview.h"

#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/SceneUtilities.h"

namespace Kv::Components {

using namespace Ks::Comp;

KV_DEFINE_INTERFACE(Kv::Components::JointPreview, CommandPreview)

Ks::StrongRefCreator<JointPreview> JointPreview::make(EJointRotation rotation, EJointTranslation translation,
                                                      std::string name)
{
    return new JointPreview(rotation, translation, std::move(name));
}

JointPreview::JointPreview(EJointRotation rotation, EJointTranslation translation, std::string name)
    : CommandPreview(std::move(name), /*transient=*/true), m_rotation(rotation), m_translation(translation)
{}

void JointPreview::onActivate()
{
    if (!AdornerMgr::getSessionAdornerManager())
        return;
    m_shownIn = SceneUtilitiesDI::getActiveEditNode();
    Ks::Scene::NodeChange change(m_shownIn.get());
    JointOccurrence::createChildNodes(change, m_translation, m_rotation, m_symbols);
    // Works on the symbols that `createChildNodes` has just listed, so it has to come second and
    // with the same motions.
    JointOccurrence::transformChildNodesForPreview(change, nodeTransform(), m_translation, m_rotation, m_symbols);
}

void JointPreview::onDeactivate()
{
    if (m_symbols.empty())
        return;
    // From where they were shown: another document may be active by now.
    Ks::Scene::NodeChange change(m_shownIn.get());
    // The exchange leaves the member empty, so a second deactivation returns early.
    for (const auto& symbol : std::exchange(m_symbols, {}))
        change.removeChild(symbol.get());
}

} // namespace Kv::Components

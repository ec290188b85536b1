/*
 * Gives a new design a root component and one occurrence of it, placed at identity.
 */
#include "Platform/Design/ComponentAssetAdapter.h"

namespace Ks::Comp {

KS_DEFINE_INTERFACE(Ks::Comp::ComponentAssetAdapter, Scene::SceneAssetAdapter)

ComponentAssetAdapter::ComponentAssetAdapter()
    : m_root(ComponentInstance::make(L"Root", Component::make(L"Root"), ZaGeMatrix3d::kIdentity))
{}

} // namespace Ks::Comp

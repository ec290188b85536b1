/*
 * Supplies the definitions that the INodeSource interface declares by macro.
 */
#include "Platform/Scene/NodeSource.h"

namespace Ks::Scene {

KS_DEFINE_INTERFACE(Ks::Scene::INodeSource)

} // namespace Ks::Scene

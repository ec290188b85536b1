#include "Platform/Scene/BatchNodeChangeManager.h"

namespace Ks::Scene {
namespace {

BatchNodeChangeManager* current = nullptr;

} // namespace

BatchNodeChangeManager::BatchNodeChangeManager() : m_current(current, this) {}

BatchNodeChangeManager* BatchNodeChangeManager::get()
{
    return current;
}

NodeChange& BatchNodeChangeManager::Acquire(Rhx::Graphics::ARenderNode* root)
{
    NodeChange& change = m_changes.try_emplace(root, root).first->second;
    change.popToRootNode();
    return change;
}

} // namespace Ks::Scene

/*
 * Managers nest: each remembers the one before it and puts it back when it ends, so they must end
 * in reverse order of creation.
 */
#include "Platform/Scene/BatchNodeChangeManager.h"

namespace Ks::Scene {
namespace {

BatchNodeChangeManager* current = nullptr;

} // namespace

BatchNodeChangeManager::BatchNodeChangeManager() : m_outer(std::exchange(current, this)) {}

BatchNodeChangeManager::~BatchNodeChangeManager()
{
    current = m_outer;
}

BatchNodeChangeManager* BatchNodeChangeManager::get()
{
    return current;
}

NodeChange& BatchNodeChangeManager::Acquire(Rhx::Graphics::ARenderNode* root)
{
    NodeChange& change = m_changes.try_emplace(root, root).first->second;
    // A change found again may still stand where its last user left it.
    change.popToRootNode();
    return change;
}

} // namespace Ks::Scene

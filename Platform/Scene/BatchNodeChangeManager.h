#pragma once

#include "Platform/Scene/NodeChange.h"

#include <map>

namespace Ks::Scene {

/// While one lives, a run of edits below the same root goes through one change.
class KS_API BatchNodeChangeManager {
public:
    BatchNodeChangeManager();
    BatchNodeChangeManager(const BatchNodeChangeManager&) = delete;
    BatchNodeChangeManager& operator=(const BatchNodeChangeManager&) = delete;
    ~BatchNodeChangeManager();

    /// The youngest one alive, or null.
    static BatchNodeChangeManager* get();

    /// The change kept for `root`, standing on it.
    NodeChange& Acquire(Rhx::Graphics::ARenderNode* root);

private:
    BatchNodeChangeManager* m_outer;
    std::map<Rhx::Graphics::ARenderNode*, NodeChange> m_changes;
};

} // namespace Ks::Scene

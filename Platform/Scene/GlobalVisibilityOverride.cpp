/*
 * Overrides enter a shared list when made and strike themselves out when destroyed, wherever they
 * stand in it. They may therefore end in any order, and the last entry is still the youngest
 * alive.
 */
#include "Platform/Scene/GlobalVisibilityOverride.h"

#include "Platform/Core/LiveInstances.h"

namespace Ks::Scene {

GlobalVisibilityOverride::GlobalVisibilityOverride(std::set<Kind> hiddenKinds) : m_hiddenKinds(std::move(hiddenKinds))
{
    liveInstances<GlobalVisibilityOverride>().push_back(this);
}

GlobalVisibilityOverride::~GlobalVisibilityOverride()
{
    std::erase(liveInstances<GlobalVisibilityOverride>(), this);
}

const GlobalVisibilityOverride* GetActiveGlobalVisibilityOverride()
{
    const auto& overrides = liveInstances<GlobalVisibilityOverride>();
    return overrides.empty() ? nullptr : overrides.back();
}

} // namespace Ks::Scene

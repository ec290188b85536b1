#pragma once

#include "Platform/Design/Component.h"
#include "Platform/Scene/SceneAssetAdapter.h"

namespace Ks::Comp {

/// The content of a design: one root component, which starts out empty.
class KS_API ComponentAssetAdapter : public Scene::SceneAssetAdapter {
    KS_DECLARE_INTERFACE

public:
    ComponentAssetAdapter();

    const StrongRef<ComponentInstance>& rootComponentInstance() const { return m_root; }
    Entity* rootEntity() const override { return m_root.get(); }

private:
    StrongRef<ComponentInstance> m_root;
};

} // namespace Ks::Comp

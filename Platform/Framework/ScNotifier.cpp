#include "Platform/Framework/ScNotifier.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::ScCompanionBase, Ks::RefCounted)

void ScNotifier::runDeferredActions()
{
    while (!m_deferredActions.empty()) {
        const std::function<void()> action = std::move(m_deferredActions.front());
        m_deferredActions.pop_front();
        action();
    }
}

} // namespace Kv

/*
 * Keeps the process-wide list of chaining handlers and finds one for a selection by asking them in
 * the order of their registration.
 */
#include "Client/Components/Selections/ChainingManager.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::ChainingContext, Ks::RefCounted)
KV_DEFINE_INTERFACE(Kv::Components::IChainingHandler, Ks::RefCounted)

ChainingManager& ChainingManager::getOnlyInstance()
{
    static ChainingManager instance;
    return instance;
}

void ChainingManager::registerHandler(Ks::StrongRef<IChainingHandler> handler)
{
    if (handler)
        m_handlers.push_back(std::move(handler));
}

Ks::StrongRef<IChainingHandler> ChainingManager::getHandlerForSelection(Ks::StrongRef<Ks::Selection> selection) const
{
    // The first handler that accepts wins, so of two that accept the same selection, the one
    // registered earlier gets it.
    const auto found = std::ranges::find_if(
        m_handlers, [&](const auto& handler) { return handler->canHandleSelection(selection, /*context=*/{}); });
    return found != m_handlers.end() ? *found : nullptr;
}

} // namespace Kv::Components

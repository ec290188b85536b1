#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Selections/ChainConnectivityBehavior.h"
#include "Platform/Data/Selection.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

#include <memory>
#include <vector>

namespace Kv::Components {

/// Reserved for the calls of a chaining handler, which so far are all given a null one.
class KV_API ChainingContext : public Ks::RefCounted {
    KV_DECLARE_INTERFACE

    ChainingContext() = default;
    ~ChainingContext() override = default;
};

/// Makes another module's kind of selection chainable. Edges, sketch curves and faces never reach a handler.
class KV_API IChainingHandler : public Ks::RefCounted {
    KV_DECLARE_INTERFACE

public:
    /// Whether this handler is the one to ask for the selection's chain and curve.
    virtual bool canHandleSelection(Ks::StrongRef<Ks::Selection> selection, Ks::StrongRef<ChainingContext> context) = 0;

    /// Whether the selection may start or join a chain. Every handler is asked, also about kinds that are not its own.
    virtual bool isInterestedInSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                         Ks::StrongRef<ChainConnectivityBehavior> behavior,
                                         Ks::StrongRef<ChainingContext> context) = 0;

    /// Gives the chain that grows from the selection, in chain order and with that very object in it.
    virtual bool getChainedSelections(const Ks::StrongRef<Ks::Selection>& selection, Ks::Selections& chained,
                                      Ks::StrongRef<ChainingContext> context) = 0;

    /// Gives the selection's curve in the coordinates of its component, or answers false when it has none. The caller
    /// changes the curve in place, so it must be a new one each time.
    virtual bool getSelectionCurve(const Ks::StrongRef<Ks::Selection>& selection, std::shared_ptr<ZaGeCurve3d>& curve,
                                   Ks::StrongRef<ChainingContext> context) = 0;

protected:
    IChainingHandler() = default;
    ~IChainingHandler() override = default;
};

/// The chaining handlers of the process. A handler stays registered until the library is unloaded.
class KV_API ChainingManager {
public:
    ChainingManager(const ChainingManager&) = delete;
    ChainingManager& operator=(const ChainingManager&) = delete;

    static ChainingManager& getOnlyInstance();

    /// A null handler is passed over.
    void registerHandler(Ks::StrongRef<IChainingHandler> handler);

    /// In order of registration.
    const std::vector<Ks::StrongRef<IChainingHandler>>& getChainingHandlers() const { return m_handlers; }

    /// The first handler that can handle the selection, or null.
    Ks::StrongRef<IChainingHandler> getHandlerForSelection(Ks::StrongRef<Ks::Selection> selection) const;

private:
    ChainingManager() = default;
    ~ChainingManager() = default;

    std::vector<Ks::StrongRef<IChainingHandler>> m_handlers;
};

} // namespace Kv::Components

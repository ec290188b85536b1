#pragma once

#include "Platform/Framework/Adorner.h"

#include <vector>

namespace Kv {

class AssetSession;

/// Holds the active adorners of an asset session.
class KS_API AdornerMgr {
public:
    explicit AdornerMgr(AssetSession& session) : m_session(session) {}
    AdornerMgr(const AdornerMgr&) = delete;
    AdornerMgr& operator=(const AdornerMgr&) = delete;

    /// That of the active asset session, or null.
    static AdornerMgr* getSessionAdornerManager();

    AssetSession* assetSession() const { return &m_session; }

    /// In order of addition.
    const std::vector<Ks::StrongRef<Adorner>>& adorners() const { return m_adorners; }

    /// The adorner with this id, or null.
    Ks::StrongRef<Adorner> find(const Ks::UniqueString* id) const;

    /// Holds and activates an adorner, unless it is active already.
    void add(const Ks::StrongRef<Adorner>& adorner);

    /// Deactivates and drops an adorner, if it is held.
    void remove(Ks::StrongRef<Adorner> adorner);
    void removeAll();

    /// Whether overlays that are written straight onto an occurrence are drawn over everything else.
    bool drawsOnTop() const { return m_drawsOnTop; }
    void drawsOnTop(bool onTop) { m_drawsOnTop = onTop; }

private:
    AssetSession& m_session;
    std::vector<Ks::StrongRef<Adorner>> m_adorners;
    bool m_drawsOnTop = false;
};

} // namespace Kv

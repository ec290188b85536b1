#pragma once

#include "Platform/Core/RefCounted.h"

namespace Kv {

class AdornerMgr;

/// Draws something into the scene while it is active, which is while an adorner manager holds it.
class KS_API Adorner : public Ks::RefCounted {
    KS_DECLARE_INTERFACE

public:
    AdornerMgr* adornerManager() const { return m_manager; }

    /// The name under which its manager finds it; null for none.
    const Ks::UniqueString* id() const { return m_id; }
    void id(const Ks::UniqueString* name) { m_id = name; }

    bool isActive() const { return m_active; }

    /// Takes an active adorner out of the scene and draws it anew.
    void reactivate();

protected:
    explicit Adorner(AdornerMgr* manager) : m_manager(manager) {}

    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;

private:
    friend class AdornerMgr;

    void activate();
    void deactivate();

    AdornerMgr* m_manager;
    const Ks::UniqueString* m_id = nullptr;
    bool m_active = false;
};

} // namespace Kv

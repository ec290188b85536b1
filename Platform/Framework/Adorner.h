#pragma once

#include "Platform/Core/RefCounted.h"
#include "Platform/Geometry/Color.h"
#include "Platform/Scene/Node.h"

#include <map>

namespace Kv {

class AdornerMgr;

/// The roots of the scene below which adorners draw.
enum class AdormentScene { Selection = 3, Highlight = 4, Error = 7 };

/// Draws something into the scene while it is active, which is while an adorner manager holds it.
class KS_API Adorner : public Ks::RefCounted {
    KS_DECLARE_INTERFACE

public:
    AdornerMgr* adornerManager() const { return m_manager; }

    /// The name under which its manager finds it; null for none.
    const Ks::UniqueString* id() const { return m_id; }
    void id(const Ks::UniqueString* name) { m_id = name; }

    bool isActive() const { return m_active; }

    /// Takes an active adorner out of the scene and draws it anew, unless taking it away took it out of its manager.
    void reactivate();

    /// The colour of an adornment that has not been given one.
    static Ks::Color colorUnspecified() { return {}; }

protected:
    explicit Adorner(AdornerMgr* manager) : m_manager(manager) {}
    ~Adorner() override;

    /// In the scene of its manager's session; null when there is none. Each adorner has roots of its own, so what one
    /// draws never takes the place of what another draws. A direct change of the root's kind made after this call
    /// draws below it.
    Rhx::Graphics::GroupNode* adornmentSceneRoot(AdormentScene which) const;

    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;

private:
    friend class AdornerMgr;

    void activate();
    void deactivate();

    AdornerMgr* m_manager;
    const Ks::UniqueString* m_id = nullptr;
    bool m_active = false;
    mutable std::map<AdormentScene, Ks::StrongRef<Rhx::Graphics::GroupNode>> m_roots;
};

} // namespace Kv

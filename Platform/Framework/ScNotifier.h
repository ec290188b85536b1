#pragma once

#include "Platform/Core/RefCounted.h"

#include <deque>
#include <functional>
#include <vector>

namespace Kv {

/// What another module attaches to an input or a handle in order to draw it, drag it or show its widget.
class KS_API ScCompanionBase : public Ks::RefCounted {
    KS_DECLARE_INTERFACE
};

/// Owns an object's companions, and the work that must wait until the object is fully constructed.
class KS_API ScNotifier {
public:
    virtual ~ScNotifier() = default;

    void deferUntilCreated(std::function<void()> action) { m_deferredActions.push_back(std::move(action)); }

    std::size_t expectedCompanionCount() const { return m_expectedCompanionCount; }
    void expectedCompanionCount(std::size_t count) { m_expectedCompanionCount = count; }

    /// In order of attachment.
    const std::vector<Ks::StrongRef<ScCompanionBase>>& companions() const { return m_companions; }
    void attachCompanion(Ks::StrongRef<ScCompanionBase> companion) { m_companions.push_back(std::move(companion)); }

    /// The first companion that is a T, or null.
    template <class T>
    T* findCompanion() const
    {
        for (const auto& companion : m_companions) {
            if (T* found = Ks::interfaceCast<T>(companion.get()))
                return found;
        }
        return nullptr;
    }

protected:
    /// Runs each deferred action once, in order.
    void runDeferredActions();

private:
    std::deque<std::function<void()>> m_deferredActions;
    std::size_t m_expectedCompanionCount = 0;
    std::vector<Ks::StrongRef<ScCompanionBase>> m_companions;
};

} // namespace Kv

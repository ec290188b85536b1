#pragma once

#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/Manipulator.h"

#include <memory>
#include <vector>

namespace Kv {

using ManipulatorList = std::vector<std::unique_ptr<Manipulator>>;

/// The mix-in of a command input that has handles. It owns them, hears them, and passes their placement queries on to
/// the input's listeners.
class KS_API UsesManipulator : public Ks::Identifiable, public ManipulatorEventSite {
    KS_DECLARE_INTERFACE

public:
    std::vector<Manipulator*> getManipulators() const;

    /// The first handle that answers for T's id, or null.
    template <class T>
    T* findManipulator() const
    {
        for (const auto& manipulator : m_manipulators) {
            if (T* found = Ks::interfaceCast<T>(manipulator.get()))
                return found;
        }
        return nullptr;
    }

    /// Whether the command wants a handle for this input. To be set before the input is begun.
    bool getUseManipulator() const { return m_useManipulator; }
    void setUseManipulator(bool use) { m_useManipulator = use; }

    /// Has every handle ask for its placement again. The changes of value that follow are not recorded.
    void requeryManipulatorPlacementData();

    void onManipulatorEvent(ManipulatorEvent* event) final;

protected:
    UsesManipulator() = default;

    /// The copy has no handles until it is begun.
    UsesManipulator(const UsesManipulator& other);

    /// Has the handles made, unless they exist. They are shown once the input is enabled, if `showWhenEnabled`.
    void beginUsingManipulator(bool showWhenEnabled);

    /// Deletes the handles. A handle that lets go of what it holds may run code that destroys this input meanwhile, so
    /// the list is taken out of it first.
    void endUsingManipulator() { ManipulatorList(std::move(m_manipulators)).clear(); }

    /// For the input's own hooks of the same names.
    void onEnabled(bool requeryPlacement);
    void onDisabled() { updateManipulatorVisibility(); }
    void updateManipulatorVisibility();

    virtual void createManipulators(ManipulatorList& list) = 0;

    /// Hears every event of the handles but their placement queries.
    virtual void onManipulatorEventSink(ManipulatorEvent* event) = 0;

    /// Begins and ends a change of the input when `event` says that a drag begins or ends.
    void bracketChange(const ManipulatorEvent* event);

private:
    CommandInputBase& input() { return dynamic_cast<CommandInputBase&>(*this); }

    ManipulatorList m_manipulators;
    bool m_useManipulator = true;
    bool m_showWhenEnabled = true;
};

} // namespace Kv

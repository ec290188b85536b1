#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Core/SubscriberMap.h"
#include "Platform/Framework/ManipulatorEvent.h"
#include "Platform/Framework/ManipulatorPlacementData.h"
#include "Platform/Framework/ScNotifier.h"

#include <memory>

namespace Kv {

class InteractiveCommandBase;

/// A handle on the canvas. It holds a position; its companions draw it and move it.
class KS_API Manipulator : public Ks::Object, public ScNotifier {
    KS_DECLARE_INTERFACE

public:
    using PlacementQuerySubscribers = Ks::SubscriberMap<ManipulatorPlacementQueryEvent&>;

    Manipulator& operator=(const Manipulator&) = delete;
    ~Manipulator() override;

    InteractiveCommandBase* command() const { return m_command; }
    Ks::Lifetime::Watch watch() const { return m_lifetime.watch(); }

    bool visible() const { return m_visible; }
    void visible(bool isVisible) { m_visible = isVisible; }

    /// Whether the last record that it took described a usable place.
    bool hasPlacement() const { return m_hasPlacement; }

    /// Asks the owning command where the handle belongs, and goes there when it answers.
    virtual void requeryPlacementData() = 0;

    /// Those who would answer a placement query in the command's stead. Not every kind of handle asks them.
    std::shared_ptr<PlacementQuerySubscribers> placementQuerySubscribers() const { return m_placementQuerySubscribers; }

    /// Bracket the moves of one drag.
    void beginChange();
    void endChange();

    /// Tells the listeners that the handle has moved, by the user's hand or else by its command's.
    void changed(bool byUser);

    /// True while `changed` delivers, so that the handle can tell the echo of its own move.
    bool changing() const { return m_changing; }

    /// Runs what the constructors deferred. Every `make` calls this.
    void postCreation() { runDeferredActions(); }

protected:
    explicit Manipulator(InteractiveCommandBase* command) : m_command(command) {}

    /// A child serves its parent's command.
    explicit Manipulator(Manipulator* parent) : m_command(parent ? parent->m_command : nullptr) {}

    Manipulator(const Manipulator&) = default;

    virtual void onFetchedPlacementData(ManipulatorPlacementData* record)
    {
        m_hasPlacement = record && record->answered;
    }

    /// Comes before the listeners hear of a move.
    virtual void onChanged() {}

private:
    InteractiveCommandBase* m_command;
    Ks::Lifetime m_lifetime;
    std::shared_ptr<PlacementQuerySubscribers> m_placementQuerySubscribers =
        std::make_shared<PlacementQuerySubscribers>();
    bool m_visible = false;
    bool m_hasPlacement = false;
    bool m_changing = false;
};

} // namespace Kv

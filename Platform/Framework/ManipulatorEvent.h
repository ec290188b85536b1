#pragma once

#include "Platform/Framework/CommandInputEvent.h"

namespace Kv {

class Manipulator;

/// Something that happened to a handle.
class KS_API ManipulatorEvent : public Ks::Event {
    KS_DECLARE_INTERFACE

public:
    explicit ManipulatorEvent(Manipulator* manipulator) : m_manipulator(manipulator) {}

    Manipulator* manipulator() const { return m_manipulator; }

private:
    Manipulator* m_manipulator;
};

/// A handle moved, or a drag of it begins or ends.
class KS_API ManipulatorChangeEvent : public ManipulatorEvent {
    KS_DECLARE_INTERFACE

public:
    ManipulatorChangeEvent(Manipulator* manipulator, EChangeKind kind) : ManipulatorEvent(manipulator), m_kind(kind) {}

    /// The handle that has moved according to `event`; null for every other event, and for none.
    static Manipulator* movedManipulator(const ManipulatorEvent* event);

    EChangeKind changeKind() const { return m_kind; }

private:
    EChangeKind m_kind;
};

/// A handle asks where it belongs. A listener answers by filling the record.
class KS_API ManipulatorPlacementQueryEvent : public ManipulatorEvent {
    KS_DECLARE_INTERFACE

public:
    ManipulatorPlacementQueryEvent(Manipulator* manipulator, ManipulatorPlacementData* record)
        : ManipulatorEvent(manipulator), m_record(record)
    {}

    ManipulatorPlacementData* getPlacementData() const { return m_record; }

private:
    ManipulatorPlacementData* m_record;
};

/// Hears the handles that it is subscribed to.
class KS_API ManipulatorEventSite : public Ks::EventSite {
public:
    virtual void onManipulatorEvent(ManipulatorEvent* event) = 0;
};

/// Delivers a handle's events to its subscribers.
class KS_API ManipulatorEventSource : private Ks::EventSource<ManipulatorEventSite> {
public:
    static ManipulatorEventSource* get();

    /// A null handle stands for all handles.
    void subscribe(ManipulatorEventSite* site, const Manipulator* manipulator) { add(site, manipulator); }

    void fireManipulatorEvent(ManipulatorEvent* event);

private:
    friend class Manipulator;

    ManipulatorEventSource() = default;
};

} // namespace Kv

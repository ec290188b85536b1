#pragma once

#include "Platform/Core/Event.h"

namespace Kv {

class CommandInputBase;
struct ManipulatorPlacementData;

/// The stages that a change of a value or of a handle goes through.
enum class EChangeKind {
    Begin = 1,    ///< a drag begins
    Changed = 2,  ///< the user, or a line of a transcript, made a change
    End = 3,      ///< the drag ends
    Adjusted = 4, ///< a handle was moved by its command
};

/// Something that happened to a command input.
class KS_API CommandInputEvent : public Ks::Event {
    KS_DECLARE_INTERFACE

public:
    explicit CommandInputEvent(const CommandInputBase* input) : m_input(const_cast<CommandInputBase*>(input)) {}

    CommandInputBase* commandInput() const { return m_input; }

private:
    CommandInputBase* m_input;
};

/// An input's value changed, or a run of changes begins or ends. The input knows by now whether it is valid.
class KS_API CommandInputValueChangeEvent : public CommandInputEvent {
    KS_DECLARE_INTERFACE

public:
    CommandInputValueChangeEvent(const CommandInputBase* input, EChangeKind kind)
        : CommandInputEvent(input), m_kind(kind)
    {}

    /// The input that has a new value according to `event`; null for every other event, and for none.
    static CommandInputBase* changedInput(const CommandInputEvent* event);

    EChangeKind changeKind() const { return m_kind; }

private:
    EChangeKind m_kind;
};

/// An input passes on the placement query of one of its handles.
class KS_API CommandInputManipulatorPlacementQueryEvent : public CommandInputEvent {
    KS_DECLARE_INTERFACE

public:
    CommandInputManipulatorPlacementQueryEvent(const CommandInputBase* input, ManipulatorPlacementData* record)
        : CommandInputEvent(input), m_record(record)
    {}

    ManipulatorPlacementData* getManipulatorPlacementData() const { return m_record; }

private:
    ManipulatorPlacementData* m_record;
};

/// Hears the inputs that it is subscribed to.
class KS_API CommandInputEventSite : public Ks::EventSite {
public:
    virtual void onCommandInputEvent(CommandInputEvent* event) = 0;
};

/// Delivers an input's events to its subscribers, and then to the listener of its set.
class KS_API CommandInputEventSource : private Ks::EventSource<CommandInputEventSite> {
public:
    static CommandInputEventSource* get();

    /// A null input stands for all inputs.
    void subscribe(CommandInputEventSite* site, const CommandInputBase* input) { add(site, input); }
    void unsubscribe(CommandInputEventSite* site, const CommandInputBase* input) { remove(site, input); }

    void fireCommandInputEvent(CommandInputEvent* event);

private:
    friend class CommandInputBase;

    CommandInputEventSource() = default;
};

} // namespace Kv

#pragma once

#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"

namespace Kv::Components {

/// A move of its handle has reversed a pattern-distance input's path. Its listeners read the input's new value already,
/// measured from the path's new start; the change event follows. The line recorded for the move holds the value as it
/// was measured before the path turned, so that a replay turns it again.
class KV_API PointOnPathInputReverseCurveEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The distance of a pattern along a path, which turns round when the handle is moved outside the flip values.
class KV_API PatternOnPathDistanceCommandInput : public PointOnPathCommandInput {
    KV_DECLARE_INTERFACE

public:
    /// A flip value that leaves its side without a limit, as both are at first.
    static constexpr double kNoLimit = -1.0;

    static PatternOnPathDistanceCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                                   PointOnPathManipulatorPlacementData* record,
                                                   bool allowDraggingBeyondEnd, ImageType imageType);

    /// The flip values are normalised parameters, whichever form the value has.
    double getMinimumParameterValueToFlipCurves() const { return m_minimumToFlip; }
    void setMinimumValueToFlipCurves(double param) { m_minimumToFlip = param; }
    double getMaximumParameterValueToFlipCurves() const { return m_maximumToFlip; }
    void setMaximumValueToFlipCurves(double param) { m_maximumToFlip = param; }

    bool curveReversalBehaviourNeeded() const { return m_reversalNeeded; }
    void curveReversalBehaviourNeeded(bool needed) { m_reversalNeeded = needed; }

    /// Reverses the path at the command's wish. The value follows, and no reverse event goes out.
    void reverseCurveInput();

protected:
    using PointOnPathCommandInput::PointOnPathCommandInput;

    void createManipulators(ManipulatorList& list) override;
    void onManipulatorEventSink(ManipulatorEvent* event) override;

    /// The first entry that is recorded after a move reversed the path, while the value is still the one that the
    /// reversal gave, holds the value as it was measured before the path turned.
    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    /// Answers whether the input is still there: a listener of the reversal may end the input, which then hears no more
    /// of the handle's move. One that the listener only disabled hears all of it.
    bool onPathReversedByMove();

    /// A reversal that the transcript has yet to hear of: the value that the move gave, and the value as it was
    /// measured before the path turned.
    struct UnrecordedReversal {
        double position;
        double formerPosition;
    };
    std::optional<UnrecordedReversal> m_unrecordedReversal;

    double m_minimumToFlip = kNoLimit;
    double m_maximumToFlip = kNoLimit;
    bool m_reversalNeeded = true;
};

} // namespace Kv::Components

#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/PointOnPathManipulator.h"

namespace Kv::Components {

/// A move has made a pattern-distance handle reverse its path. It stands at its new place already, and the report of
/// the move follows.
class KV_API PointOnPathManipulatorReverseCurveEvent : public ManipulatorEvent {
    KV_DECLARE_INTERFACE

public:
    using ManipulatorEvent::ManipulatorEvent;
};

/// Reverses its path when it is moved outside the flip values of its pattern-distance input. The point keeps its
/// location, and is from then on measured from the other end.
class KV_API PatternOnPathDistanceManipulator : public PointOnPathManipulator {
    KV_DECLARE_INTERFACE

public:
    static PatternOnPathDistanceManipulator* make(InteractiveCommandBase* command);
    static PatternOnPathDistanceManipulator* make(Manipulator* parent);
    static PatternOnPathDistanceManipulator* make(PointOnPathManipulatorPlacementData* record);

    explicit PatternOnPathDistanceManipulator(InteractiveCommandBase* command);
    explicit PatternOnPathDistanceManipulator(Manipulator* parent);

    /// Reverses the order of the curves, and each curve in place: the command's own curves turn too, and a placement
    /// that gives them in the order from before, to this handle or to one made since, gets them in the turned order, so
    /// that the path runs on whole. A handle that was off the path returns to the end that it left. With `announce`, a
    /// placed handle reports its new position.
    void reverseCurveInput(bool announce);

    /// Where the move that last reversed the path ended, as measured along the path before it turned: an arc length,
    /// and that length divided by the path's. Nothing before the first such move.
    struct PositionBeforeReversal {
        double length;
        double param;
    };
    const std::optional<PositionBeforeReversal>& positionBeforeReversal() const { return m_beforeReversal; }

protected:
    void onFetchedPlacementData(ManipulatorPlacementData* record) override;
    bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex) override;

private:
    /// Whether `curves` are the handle's own curves, the other way round.
    bool holdsTurnedRound(const CurveChain& curves) const;
    bool flipsAt(double param) const;
    void returnToPath();

    std::optional<PositionBeforeReversal> m_beforeReversal;
    bool m_reversing = false; ///< until the announcement of the handle's own reversal begins
};

KV_DECLARE_COMPANION_REGISTRY(PatternOnPathDistanceManipulator)

} // namespace Kv::Components

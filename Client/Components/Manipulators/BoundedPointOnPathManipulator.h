#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/PointOnPathManipulator.h"

#include <functional>

namespace Kv::Components {

/// Keeps its point between the minimum and the maximum parameter of its bounded input: a move outside ends on a bound.
/// With the minimum above the maximum, the range wraps across the ends of the path. Without such an input it is free.
class KV_API BoundedPointOnPathManipulator : public PointOnPathManipulator {
    KV_DECLARE_INTERFACE

public:
    static BoundedPointOnPathManipulator* make(InteractiveCommandBase* command);
    static BoundedPointOnPathManipulator* make(Manipulator* parent);
    static BoundedPointOnPathManipulator* make(PointOnPathManipulatorPlacementData* record);

    explicit BoundedPointOnPathManipulator(InteractiveCommandBase* command);
    explicit BoundedPointOnPathManipulator(Manipulator* parent);

protected:
    bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex) override;

private:
    /// The range wraps across the ends of the path: only the gap between the maximum and the minimum is refused.
    bool handleMinParameterGreaterCase(const ZaGePoint3d& point, int curveIndex, double param);
    void moveToBound(double bound);

    /// Runs a move of the handle's own that is not to be tested against the range again.
    bool whileBusy(const std::function<bool()>& move);

    bool m_busy = false; ///< until the handle's own move to a bound, or within a wrapped range, begins
};

KV_DECLARE_COMPANION_REGISTRY(BoundedPointOnPathManipulator)

} // namespace Kv::Components

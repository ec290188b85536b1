#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/PointOnPathManipulator.h"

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
    std::optional<double> boundInPlaceOf(const ZaGePoint3d& point, int curveIndex) const;
    double nearerBound(const ZaGePoint3d& point, double minimum, double maximum) const;
};

KV_DECLARE_COMPANION_REGISTRY(BoundedPointOnPathManipulator)

} // namespace Kv::Components

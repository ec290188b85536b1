#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::BoundedPointOnPathManipulator, PointOnPathManipulator)
KV_DEFINE_COMPANION_REGISTRY(BoundedPointOnPathManipulator)

BoundedPointOnPathManipulator* BoundedPointOnPathManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new BoundedPointOnPathManipulator(command));
}

BoundedPointOnPathManipulator* BoundedPointOnPathManipulator::make(Manipulator* parent)
{
    return Kv::created(new BoundedPointOnPathManipulator(parent));
}

BoundedPointOnPathManipulator* BoundedPointOnPathManipulator::make(PointOnPathManipulatorPlacementData* record)
{
    return makePlaced<BoundedPointOnPathManipulator>(record);
}

BoundedPointOnPathManipulator::BoundedPointOnPathManipulator(InteractiveCommandBase* command)
    : PointOnPathManipulator(command)
{
    CompanionClassFactoryForBoundedPointOnPathManipulator::get()->deferCompanionsOf(this);
}

BoundedPointOnPathManipulator::BoundedPointOnPathManipulator(Manipulator* parent) : PointOnPathManipulator(parent)
{
    CompanionClassFactoryForBoundedPointOnPathManipulator::get()->deferCompanionsOf(this);
}

bool BoundedPointOnPathManipulator::onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    const std::optional<double> bound = boundInPlaceOf(point, curveIndex);
    if (!bound)
        return PointOnPathManipulator::onUpdateCurrentPointPosition(point, curveIndex);

    // The bound is not tested again: rounding could put it outside its own range.
    if (const auto place = prepareMoveToParam(*bound))
        PointOnPathManipulator::onUpdateCurrentPointPosition(place->point, place->curveIndex);
    return true;
}

/// Nothing when the point is within the range.
std::optional<double> BoundedPointOnPathManipulator::boundInPlaceOf(const ZaGePoint3d& point, int curveIndex) const
{
    const auto* input = Kv::interfaceCast<BoundedPointOnPathCommandInput>(commandInput());
    const std::optional<double> param = input ? paramOf(point, curveIndex) : std::nullopt;
    if (!param)
        return std::nullopt;

    const double minimum = input->minimumParameterValue();
    const double maximum = input->maximumParameterValue();
    const bool below = *param < minimum;
    const bool above = *param > maximum;
    if (minimum > maximum)
        return below && above ? std::optional(nearerBound(point, minimum, maximum)) : std::nullopt;
    return below || above ? std::optional(above ? maximum : minimum) : std::nullopt;
}

/// By straight distance; the minimum on a tie.
double BoundedPointOnPathManipulator::nearerBound(const ZaGePoint3d& point, double minimum, double maximum) const
{
    ZaGePoint3d atMinimum;
    ZaGePoint3d atMaximum;
    getPositionFromParamValue(minimum, atMinimum);
    getPositionFromParamValue(maximum, atMaximum);
    return point.distanceTo(atMaximum) >= point.distanceTo(atMinimum) ? minimum : maximum;
}

} // namespace Kv::Components

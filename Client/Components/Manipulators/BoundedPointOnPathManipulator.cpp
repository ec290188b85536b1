/*
 * Holds a dragged point within the parameter range of its input by testing each position update
 * before the base class takes it. A move inside the range passes through, and one outside is
 * replaced by a move to a bound. The handle's own moves come back through the same update method,
 * so a one-shot flag, set just before such a move and cleared by the update that reads it, keeps
 * them from being tested again.
 */
#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"

#include <utility>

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
    // Only queued here: the creators take a finished object, so they run from the post-creation
    // hook that `Kv::created` calls.
    CompanionClassFactoryForBoundedPointOnPathManipulator::get()->deferCompanionsOf(this, lifeline());
}

BoundedPointOnPathManipulator::BoundedPointOnPathManipulator(Manipulator* parent) : PointOnPathManipulator(parent)
{
    CompanionClassFactoryForBoundedPointOnPathManipulator::get()->deferCompanionsOf(this, lifeline());
}

bool BoundedPointOnPathManipulator::onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    // Only the move that the handle makes of itself is spared the test, and not one that a listener of it makes.
    const bool busy = std::exchange(m_busy, false);
    const auto* input = Kv::interfaceCast<BoundedPointOnPathCommandInput>(commandInput());
    const std::optional<double> param = busy || !input ? std::nullopt : paramOf(point, curveIndex);
    if (!param)
        return PointOnPathManipulator::onUpdateCurrentPointPosition(point, curveIndex);

    const double minimum = input->minimumParameterValue();
    const double maximum = input->maximumParameterValue();
    // Written as a negation so that a NaN bound also takes this branch, where no gap is found and
    // the point moves freely.
    if (!(maximum >= minimum))
        return handleMinParameterGreaterCase(point, curveIndex, *param);
    // With bounds 2 and 8, a parameter of 9 ends on 8, while 8 itself is accepted as it stands.
    if (*param > maximum)
        moveToBound(maximum);
    else if (*param < minimum)
        moveToBound(minimum);
    else
        return PointOnPathManipulator::onUpdateCurrentPointPosition(point, curveIndex);
    return true;
}

bool BoundedPointOnPathManipulator::handleMinParameterGreaterCase(const ZaGePoint3d& point, int curveIndex,
                                                                  double param)
{
    // Not checked for null, as the caller gets here only after the same cast has succeeded.
    const auto* input = Kv::interfaceCast<BoundedPointOnPathCommandInput>(commandInput());
    const double minimum = input->minimumParameterValue();
    const double maximum = input->maximumParameterValue();
    // With minimum 8 and maximum 2, a parameter of 5 lies in the gap and is moved, while 1, 9 and
    // both bounds are accepted.
    if (minimum > param && param > maximum) {
        moveToBound(nearerBound(point, minimum, maximum));
        return true;
    }
    // The nested call finds the flag set, clears it and goes straight to the base class.
    return whileBusy([&] { return onUpdateCurrentPointPosition(point, curveIndex); });
}

// The bound is not tested again: rounding could put it outside its own range.
void BoundedPointOnPathManipulator::moveToBound(double bound)
{
    whileBusy([&] {
        setCurrentPositionToParam(bound);
        return true;
    });
}

bool BoundedPointOnPathManipulator::whileBusy(const std::function<bool()>& move)
{
    // A listener of the move may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    m_busy = true;
    const bool accepted = move();
    // Clears a flag that the move did not use up, which would otherwise let the next drag skip the
    // test.
    if (!life.expired())
        m_busy = false;
    return accepted;
}

} // namespace Kv::Components

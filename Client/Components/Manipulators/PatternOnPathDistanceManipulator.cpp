#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"

#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Kv::Components {
namespace {

/// How far apart the end of one curve and the start of the next may be for the path to run on from one to the other:
/// the tolerance at which the path's lengths count a point as on a curve.
constexpr double kJoinTolerance = 0.001;

/// Whether the curves do not run on from each to the next in their order, but do the other way round: the curves of a
/// path that a reversal turned round one by one, held in the order from before by a holder that did not hear of it.
bool runsOnOnlyBackwards(const CurveChain& curves)
{
    std::vector<const ZaGeCurve3d*> present;
    for (const auto& curve : curves) {
        if (curve)
            present.push_back(curve.get());
    }
    bool forwards = true;
    bool backwards = true;
    for (std::size_t index = 1; index < present.size(); ++index) {
        ZaGePoint3d start[2];
        ZaGePoint3d end[2];
        for (const int side : {0, 1}) {
            const ZaGeCurve3d& curve = *present[index - 1 + side];
            if (!curve.hasStartPoint(start[side]) || !curve.hasEndPoint(end[side]))
                return false;
        }
        forwards = forwards && end[0].distanceTo(start[1]) <= kJoinTolerance;
        backwards = backwards && end[1].distanceTo(start[0]) <= kJoinTolerance;
    }
    return present.size() > 1 && !forwards && backwards;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulatorReverseCurveEvent, ManipulatorEvent)
KV_DEFINE_INTERFACE(Kv::Components::PatternOnPathDistanceManipulator, PointOnPathManipulator)
KV_DEFINE_COMPANION_REGISTRY(PatternOnPathDistanceManipulator)

PatternOnPathDistanceManipulator* PatternOnPathDistanceManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new PatternOnPathDistanceManipulator(command));
}

PatternOnPathDistanceManipulator* PatternOnPathDistanceManipulator::make(Manipulator* parent)
{
    return Kv::created(new PatternOnPathDistanceManipulator(parent));
}

PatternOnPathDistanceManipulator* PatternOnPathDistanceManipulator::make(PointOnPathManipulatorPlacementData* record)
{
    return makePlaced<PatternOnPathDistanceManipulator>(record);
}

PatternOnPathDistanceManipulator::PatternOnPathDistanceManipulator(InteractiveCommandBase* command)
    : PointOnPathManipulator(command)
{
    CompanionClassFactoryForPatternOnPathDistanceManipulator::get()->deferCompanionsOf(this, lifeline());
}

PatternOnPathDistanceManipulator::PatternOnPathDistanceManipulator(Manipulator* parent) : PointOnPathManipulator(parent)
{
    CompanionClassFactoryForPatternOnPathDistanceManipulator::get()->deferCompanionsOf(this, lifeline());
}

bool PatternOnPathDistanceManipulator::onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    // Only the announcement of the handle's own reversal is spared the test, and not a move that a listener of it
    // makes.
    const bool reversing = std::exchange(m_reversing, false);
    const bool onPath = curveIndex >= getIndexOfFirstUserInputCurve() && curveIndex <= getIndexOfLastUserInputCurve();
    const std::optional<double> param = onPath && !reversing ? paramOf(point, curveIndex) : std::nullopt;
    if (!param || !flipsAt(*param))
        return PointOnPathManipulator::onUpdateCurrentPointPosition(point, curveIndex);

    m_beforeReversal = PositionBeforeReversal{getPathLengthUptoPosition(point, curveIndex).value(), *param};
    setCurrentPointPosition(point, curveIndex);
    reverseCurveInput(/*announce=*/false);

    // A listener of the reversal may end the input, and with it this handle: the move is then reported no more. An
    // input that the listener only disabled hears of it.
    const InputPresence presence(lifeline());
    PointOnPathManipulatorReverseCurveEvent announced(this);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
    if (!presence.isGone())
        changed(/*byUser=*/true);
    return true;
}

bool PatternOnPathDistanceManipulator::flipsAt(double param) const
{
    const auto* input = Kv::interfaceCast<PatternOnPathDistanceCommandInput>(commandInput());
    if (!input || !input->curveReversalBehaviourNeeded())
        return false;

    constexpr double kNoLimit = PatternOnPathDistanceCommandInput::kNoLimit;
    const double minimum = input->getMinimumParameterValueToFlipCurves();
    const double maximum = input->getMaximumParameterValueToFlipCurves();
    return (minimum != kNoLimit && param < minimum) || (maximum != kNoLimit && param > maximum);
}

void PatternOnPathDistanceManipulator::reverseCurveInput(bool announce)
{
    returnToPath();
    const bool wasAtStart = getCurrentPointPositionParam() == 0.0;

    std::ranges::reverse(curveChain());
    for (const auto& curve : curveChain()) {
        if (curve)
            curve->reverseParam();
    }

    if (!isPlaced())
        return;
    const int mirroredIndex = getIndexOfLastUserInputCurve() - currentPointCurveIndex();
    setCurrentPointIsEndPointOfSingleClosedCurve(wasAtStart);
    if (!announce) {
        setCurrentPointPosition(currentPointPosition(), mirroredIndex);
        return;
    }

    // The point is announced as a move, which is not to be tested for a reversal again. A listener of the move may end
    // the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    m_reversing = true;
    onUpdateCurrentPointPosition(currentPointPosition(), mirroredIndex);
    if (!life.expired())
        m_reversing = false;
}

void PatternOnPathDistanceManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    // The command's curves have turned round with the handle's, but the command holds them in the order from before:
    // the path that it gives runs backwards from curve to curve, and the handle takes it in the order that it turned.
    // A handle made since, as for an input begun anew, knows of no reversal, and goes by where the curves meet.
    auto* placement = Kv::interfaceCast<PointOnPathManipulatorPlacementData>(record);
    if (placement && (holdsTurnedRound(placement->curveChain) || runsOnOnlyBackwards(placement->curveChain)))
        std::ranges::reverse(placement->curveChain);
    PointOnPathManipulator::onFetchedPlacementData(record);
}

bool PatternOnPathDistanceManipulator::holdsTurnedRound(const CurveChain& curves) const
{
    const auto own = curveChain() | std::views::take(getIndexOfLastUserInputCurve() + 1);
    return curves.size() > 1 && std::ranges::equal(curves | std::views::reverse, own);
}

void PatternOnPathDistanceManipulator::returnToPath()
{
    ZaGePoint3d point = currentPointPosition();
    if (isPlaced() && isExtension(currentPointCurveIndex()))
        curveChain().back()->hasStartPoint(point);
    removeExtendedCurve();
    setCurrentPointPosition(point, currentPointCurveIndex());
}

} // namespace Kv::Components

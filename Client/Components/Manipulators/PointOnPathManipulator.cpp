#include "Client/Components/Manipulators/PointOnPathManipulator.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Geometry/CurveMeasure.h"
#include "Client/Components/Geometry/CurveUtil.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Geometry/ZaGeNurbCurve3d.h"
#include "Platform/Kernel/PatternOnPathUtil.h"
#include "Platform/Kernel/Topology.h"

#include <cmath>
#include <utility>

namespace Kv::Components {
namespace {

using CurveMeasure::intervalOf;
using CurveMeasure::wholeLength;

/// Lengths and parameters that differ by no more than this are the same.
constexpr double kEpsilon = 1e-10;

/// The share of the path that a locked drag cannot cross in one step.
constexpr double kLockedJump = 0.4;

bool isSame(double a, double b)
{
    return std::abs(a - b) <= kEpsilon;
}

double lengthOfFirst(const CurveChain& chain, int count)
{
    double length = 0.0;
    for (int index = 0; index < count && index < std::ssize(chain); ++index) {
        if (chain[index])
            length += wholeLength(*chain[index]);
    }
    return length;
}

/// A copy of `curve` up to one of its parameters; null when that is its start.
std::unique_ptr<ZaGeCurve3d> partBefore(const ZaGeCurve3d& curve, double curveParam)
{
    const ZaGeInterval range = intervalOf(curve);
    if (isSame(curveParam, range.upperBound()))
        return curve.copy();
    if (isSame(curveParam, range.lowerBound()))
        return nullptr;
    if (!curve.isKindOf(ZaGe::kNurbCurve3d))
        return curve.getSplitCurves(curveParam).before;

    auto spline = std::make_unique<ZaGeNurbCurve3d>(static_cast<const ZaGeNurbCurve3d&>(curve));
    spline->hardTrimByParams(range.lowerBound(), curveParam);
    return spline;
}

/// The parameter of `point` on `curve`, kept within the curve's interval.
double clampedParamOf(const ZaGeCurve3d& curve, const ZaGePoint3d& point)
{
    const ZaGeInterval range = intervalOf(curve);
    const double curveParam = curve.paramOf(point, ZaGeContext::gTol);
    return curveParam > range.lowerBound() ? std::min(curveParam, range.upperBound()) : range.lowerBound();
}

/// The point `distance` from the end `end` of a curve along `tangent`, the curve's tangent there; nothing when it would
/// have to follow a tangent of no length.
std::optional<ZaGePoint3d> alongTangent(const ZaGeVector3d& tangent, const ZaGePoint3d& end, double distance)
{
    if (distance != 0.0 && !(tangent.length() > 0.0))
        return std::nullopt;
    return end + tangent * distance;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulator, Manipulator)
KV_DEFINE_COMPANION_REGISTRY(PointOnPathManipulator)

PointOnPathManipulator* PointOnPathManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new PointOnPathManipulator(command));
}

PointOnPathManipulator* PointOnPathManipulator::make(Manipulator* parent)
{
    return Kv::created(new PointOnPathManipulator(parent));
}

PointOnPathManipulator* PointOnPathManipulator::make(PointOnPathManipulatorPlacementData* record)
{
    return makePlaced<PointOnPathManipulator>(record);
}

PointOnPathManipulator::PointOnPathManipulator(InteractiveCommandBase* command) : Manipulator(command)
{
    CompanionClassFactoryForPointOnPathManipulator::get()->deferCompanionsOf(this, lifeline());
}

PointOnPathManipulator::PointOnPathManipulator(Manipulator* parent) : Manipulator(parent)
{
    CompanionClassFactoryForPointOnPathManipulator::get()->deferCompanionsOf(this, lifeline());
}

// The input

void PointOnPathManipulator::commandInput(PointOnPathCommandInput* input)
{
    CommandInputEventSource* events = CommandInputEventSource::get();
    if (m_input)
        events->unsubscribe(this, m_input);
    m_input = input;
    if (m_input)
        events->subscribe(this, m_input);
}

void PointOnPathManipulator::onCommandInputEvent(CommandInputEvent* event)
{
    // The joint-origin input does not answer for its base class, and its value is no position on the path.
    const auto* input = Kv::interfaceCast<PointOnPathCommandInput>(changedInput(event));
    if (!changing() && input && input->valid())
        updateInputValue();
}

void PointOnPathManipulator::updateInputValue()
{
    PointOnPathCommandInput* input = commandInput();
    if (!input)
        return;

    // A listener of the move may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    const ZaGePoint3d before = m_point;
    const std::optional<double> bound = boundPassedBy(*input);
    if (bound) {
        // A typed length would keep the value from taking the handle's.
        if (input->isShowingPathLengthValue())
            input->clearParameterValueExpression();
        setCurrentPositionToParam(*bound);
    } else if (input->isShowingPathParameterValue()) {
        setCurrentPositionToParam(input->value());
    } else if (input->isShowingPathLengthValue()) {
        setCurrentPositionToLength(input->parameterValue());
    }

    // A bounded input may not hold a value beyond its range. A move to the bound corrects the value by its report; a
    // handle that stood on the bound already has yet to do so.
    if (bound && !life.expired() && isPlaced() && m_point == before)
        changed(/*byUser=*/false);
}

std::optional<double> PointOnPathManipulator::boundPassedBy(const PointOnPathCommandInput& input) const
{
    const auto* bounded = Kv::interfaceCast<BoundedPointOnPathCommandInput>(&input);
    const double pathLength = getPathLengthWithoutExtension();
    if (!bounded || !(pathLength > 0.0))
        return std::nullopt;
    const double wanted = bounded->isShowingPathLengthValue() ? bounded->value() / pathLength : bounded->value();
    if (!std::isfinite(wanted))
        return std::nullopt;

    // Beyond an end of the path that the handle may not leave, the value stands for that end.
    double param = wanted;
    if (param < 0.0 && !input.isDraggingAllowedBeyondStartPoint())
        param = 0.0;
    else if (param > 1.0 && !input.isDraggingAllowedBeyondEndPoint())
        param = 1.0;

    const double minimum = bounded->minimumParameterValue();
    const double maximum = bounded->maximumParameterValue();
    if (minimum > maximum && minimum > param && param > maximum) {
        ZaGePoint3d point;
        getPositionFromParamValue(param, point);
        return nearerBound(point, minimum, maximum);
    }
    if (minimum <= maximum && param < minimum)
        return minimum;
    if (minimum <= maximum && param > maximum)
        return maximum;
    return param != wanted ? std::optional(param) : std::nullopt;
}

/// By straight distance; the minimum on a tie.
double PointOnPathManipulator::nearerBound(const ZaGePoint3d& point, double minimum, double maximum) const
{
    ZaGePoint3d atMinimum;
    ZaGePoint3d atMaximum;
    getPositionFromParamValue(minimum, atMinimum);
    getPositionFromParamValue(maximum, atMaximum);
    return point.distanceTo(atMaximum) >= point.distanceTo(atMinimum) ? minimum : maximum;
}

// Placement

void PointOnPathManipulator::requeryPlacementData()
{
    // The command that answers may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    PointOnPathManipulatorPlacementData record;
    record.commandInput = commandInput();
    ManipulatorPlacementQueryEvent query(this, &record);
    ManipulatorEventSource::get()->fireManipulatorEvent(&query);
    if (!life.expired() && query.getPlacementData()->answered)
        onFetchedPlacementData(query.getPlacementData());
}

void PointOnPathManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    const auto* placement = Kv::interfaceCast<PointOnPathManipulatorPlacementData>(record);
    if (!placement)
        return;
    if (!placement->answered)
        forgetPath();
    if (placement->curveChain.empty())
        return;

    m_chain = placement->curveChain;
    m_closed = CurveChainUtil::isClosedChain(m_chain);
    m_extended = false;
    m_index = kNotPlaced;

    // Whoever hears of the start may end the input, and with it this handle.
    const Lifeline::Watch life = lifeline();
    const bool placing = std::exchange(m_placing, true);
    placeAtStartOf(*placement);
    if (life.expired())
        return;
    m_placing = placing;
    Manipulator::onFetchedPlacementData(record);
}

void PointOnPathManipulator::forgetPath()
{
    m_chain.clear();
    m_closed = m_atEndOfClosedCurve = m_dragging = false;
    m_extended = m_beyondEnd = m_beyondStart = false;
}

void PointOnPathManipulator::placeAtStartOf(const PointOnPathManipulatorPlacementData& record)
{
    PointOnPathCommandInput* input = commandInput();
    const Lifeline::Watch life = lifeline();
    if (record.startPointCurveIndex >= 0) {
        double length = 0.0;
        if (const int index = nearestCurve(record.startPoint, length); index >= 0)
            updateCurrentPointPosition(record.startPoint, index);
    } else if (record.initialParameterValue.value() >= 0.0) {
        if (input)
            input->parameterValue(record.initialParameterValue);
        if (!life.expired())
            setCurrentPositionToParam(record.initialParameterValue.value());
    } else if (record.pathLength.value() > PointOnPathManipulatorPlacementData::kNotGiven) {
        if (input)
            input->parameterValue(record.pathLength);
        if (!life.expired())
            setCurrentPositionToLength(record.pathLength);
    }
}

// Measuring

int PointOnPathManipulator::userCurveCount() const
{
    return static_cast<int>(m_chain.size()) - (m_extended && !m_chain.empty() ? 1 : 0);
}

double PointOnPathManipulator::getTotalPathLength() const
{
    return CurveChainUtil::getTotalPathLength(m_chain);
}

double PointOnPathManipulator::getPathLengthWithoutExtension() const
{
    return lengthOfFirst(m_chain, userCurveCount());
}

int PointOnPathManipulator::nearestCurve(const ZaGePoint3d& point, double& length) const
{
    const ZaGeTol tolerance(m_pointOnCurveTol, m_pointOnCurveTol);
    return Ks::GMKInterface::PatternOnPathUtil::findNearestCurveSpan(m_chain, point, tolerance, length,
                                                                     /*onPathOnly=*/true);
}

double PointOnPathManipulator::getPathLengthUptoPosition(const ZaGePoint3d& point) const
{
    double length = 0.0;
    if (m_chain.empty())
        return length;
    return nearestCurve(point, length) < 0 ? CurveChainUtil::kNotOnChain : length;
}

int PointOnPathManipulator::firstCurveIndex() const
{
    const int count = userCurveCount();
    for (int index = 0; index < count; ++index) {
        if (m_chain[index])
            return index;
    }
    return kNotPlaced;
}

int PointOnPathManipulator::lastCurveIndex() const
{
    for (int index = userCurveCount() - 1; index >= 0; --index) {
        if (m_chain[index])
            return index;
    }
    return kNotPlaced;
}

PointOnPathManipulator::ParameterValue PointOnPathManipulator::getPathLengthUptoPosition(const ZaGePoint3d& point,
                                                                                         int curveIndex) const
{
    const double lengthBefore = lengthOfFirst(m_chain, curveIndex);
    if (curveIndex < 0 || curveIndex >= std::ssize(m_chain) || !m_chain[curveIndex])
        return lengthBefore;
    const ZaGeCurve3d& curve = *m_chain[curveIndex];
    return lengthBefore + CurveMeasure::lengthUpTo(curve, curveParamOf(point, curveIndex));
}

double PointOnPathManipulator::curveParamOf(const ZaGePoint3d& point, int curveIndex) const
{
    double curveParam = clampedParamOf(*m_chain[curveIndex], point);
    if (curveIndex == 0 && isSingleClosedCurve())
        handleSingleCloseCurveEndPointCase(curveParam);
    return curveParam;
}

void PointOnPathManipulator::handleSingleCloseCurveEndPointCase(double& curveParam) const
{
    const ZaGeInterval range = intervalOf(*m_chain.front());
    if (isSame(curveParam, range.lowerBound()) || isSame(curveParam, range.upperBound()))
        curveParam = isCurrentPointEndPointOfSingleClosedCurve() ? range.upperBound() : range.lowerBound();
}

double PointOnPathManipulator::signedLength(const ZaGePoint3d& point, int curveIndex) const
{
    const double length = getPathLengthUptoPosition(point, curveIndex).value();
    return m_beyondStart && isExtension(curveIndex) ? getPathLengthWithoutExtension() - length : length;
}

std::optional<double> PointOnPathManipulator::paramOf(const ZaGePoint3d& point, int curveIndex) const
{
    const double pathLength = getPathLengthWithoutExtension();
    return pathLength > 0.0 ? std::optional(signedLength(point, curveIndex) / pathLength) : std::nullopt;
}

double PointOnPathManipulator::getCurrentPointPositionParam() const
{
    const double param = paramOf(m_point, m_index).value_or(0.0);
    if (isSame(param, 0.0))
        return 0.0;
    return isSame(param, 1.0) ? 1.0 : param;
}

double PointOnPathManipulator::getParamFromPosition(const ZaGePoint3d& point) const
{
    const double pathLength = getPathLengthWithoutExtension();
    if (!(pathLength > 0.0))
        return CurveChainUtil::kNotOnChain;

    double length = 0.0;
    const int index = nearestCurve(point, length);
    if (index < 0)
        return CurveChainUtil::kNotOnChain / pathLength;
    return (isExtension(index) ? signedLength(point, index) : length) / pathLength;
}

bool PointOnPathManipulator::getPositionFromParamValue(const double& param, ZaGePoint3d& point) const
{
    const std::optional<Place> place = placeOnUserCurves(getPathLengthWithoutExtension() * param);
    if (place)
        point = place->point;
    return place.has_value();
}

void PointOnPathManipulator::getCurvesFromCurrentPosition(CurveChain& curves) const
{
    if (!isPlaced())
        return;

    // Behind the start, the way from the start to the handle runs along the segment alone.
    const int first = m_beyondStart && isExtension(m_index) ? m_index : 0;
    for (int index = first; index <= m_index; ++index) {
        const ZaGeCurve3d* curve = m_chain[index].get();
        if (!curve)
            continue;
        if (auto part = index < m_index ? curve->copy() : partBefore(*curve, curveParamOf(m_point, index)))
            curves.push_back(std::move(part));
    }
}

// Moving

void PointOnPathManipulator::setCurrentPositionToLength(const ParameterValue& length)
{
    if (const auto place = planMove(length.value(), getPathLengthWithoutExtension(), kEpsilon)) {
        prepareFor(*place);
        onUpdateCurrentPointPosition(place->point, place->curveIndex);
    }
}

void PointOnPathManipulator::setCurrentPositionToParam(const double& param)
{
    if (const auto place = prepareMoveToParam(param))
        onUpdateCurrentPointPosition(place->point, place->curveIndex);
}

std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::prepareMoveToParam(double param)
{
    const double pathLength = getPathLengthWithoutExtension();
    const auto place = planMove(pathLength * param, pathLength, kEpsilon * std::max(pathLength, 1.0));
    if (place || !isExtension(m_index))
        removeExtendedCurve();
    if (place)
        prepareFor(*place);
    return place;
}

bool PointOnPathManipulator::updateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    if (locks() && willLockAtEndPointConditionSatisfied(point, curveIndex) == 0.0)
        return false;
    return onUpdateCurrentPointPosition(point, curveIndex);
}

bool PointOnPathManipulator::onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    setCurrentPointPosition(point, curveIndex);
    changed(/*byUser=*/true);
    return true;
}

void PointOnPathManipulator::setCurrentPointPosition(const ZaGePoint3d& point, int curveIndex)
{
    // A segment beyond an end is there only for a handle that stands on it, so that no reading counts it otherwise.
    if (m_extended && curveIndex != userCurveCount()) {
        m_chain.pop_back();
        m_extended = false;
    }
    m_point = point;
    m_index = curveIndex;
}

// A move is planned before anything changes, so one that comes to nothing leaves the handle reading as it did.
std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::planMove(double length, double pathLength,
                                                                              double tolerance) const
{
    if (userCurveCount() == 0 || !std::isfinite(length))
        return std::nullopt;

    const auto place = placeAtLength(length, pathLength, tolerance);
    if (!place || standsAt(*place, tolerance) || (locks() && isTooFarForOneStep(place->length / pathLength)))
        return std::nullopt;
    return place;
}

std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::placeAtLength(double length, double pathLength,
                                                                                   double tolerance) const
{
    const PointOnPathCommandInput* input = commandInput();
    if (length < 0.0 && !(input && input->isDraggingAllowedBeyondStartPoint()))
        return std::nullopt;
    if (length <= tolerance)
        return placeBehindStart(length < -tolerance ? -length : 0.0);

    const double excess = length - pathLength;
    if (excess < -tolerance)
        return placeOnUserCurves(length);
    const bool leavesPath = excess > tolerance && input && input->isDraggingAllowedBeyondEndPoint();
    return placeBeyondEnd(leavesPath ? excess : 0.0, pathLength);
}

std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::placeOnUserCurves(double length) const
{
    const int count = userCurveCount();
    double lengthBefore = 0.0;
    for (int index = 0; index < count; ++index) {
        const ZaGeCurve3d* curve = m_chain[index].get();
        if (!curve)
            continue;
        const double lengthAfter = lengthBefore + wholeLength(*curve);
        if (lengthAfter >= length) {
            const double curveParam = CurveMeasure::paramAtLength(*curve, length - lengthBefore);
            return Place{curve->evalPoint(curveParam), index, length};
        }
        lengthBefore = lengthAfter;
    }
    return std::nullopt;
}

/// A distance of 0.0 is the start itself.
std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::placeBehindStart(double distance) const
{
    const int firstIndex = firstCurveIndex();
    ZaGePoint3d start;
    if (firstIndex == kNotPlaced || !m_chain[firstIndex]->hasStartPoint(start))
        return std::nullopt;
    const ZaGeVector3d tangent = CurveUtil::getCurveTangent(m_chain[firstIndex], start);
    if (const auto point = alongTangent(tangent, start, -distance))
        return Place{*point, distance > 0.0 ? userCurveCount() : firstIndex, -distance};
    return std::nullopt;
}

/// A distance of 0.0 is the end itself.
std::optional<PointOnPathManipulator::Place> PointOnPathManipulator::placeBeyondEnd(double distance,
                                                                                    double pathLength) const
{
    const int lastIndex = lastCurveIndex();
    ZaGePoint3d end;
    if (lastIndex == kNotPlaced || !m_chain[lastIndex]->hasEndPoint(end))
        return std::nullopt;
    // Taken at the end's parameter: the end of a closed curve is its start as a point, and may leave it another way.
    const auto& last = m_chain[lastIndex];
    const ZaGeVector3d tangent = CurveUtil::getCurveTangent(last, intervalOf(*last).upperBound());
    if (const auto point = alongTangent(tangent, end, distance))
        return Place{*point, distance > 0.0 ? userCurveCount() : lastIndex, pathLength + distance};
    return std::nullopt;
}

bool PointOnPathManipulator::standsAt(const Place& place, double tolerance) const
{
    if (!isPlaced())
        return false;

    // A length and a point do not convert into each other exactly. Either may be the one that was read off the handle,
    // and the other then only has to be near.
    const double lengthApart = std::abs(getCurrentPointPositionLength() - place.length);
    const double pointsApart = m_point.distanceTo(place.point);
    return (lengthApart <= tolerance && pointsApart <= std::max(m_pointOnCurveTol, tolerance)) ||
           (pointsApart <= tolerance && lengthApart <= tolerance + Ks::GMKInterface::getResabs());
}

void PointOnPathManipulator::prepareFor(const Place& place)
{
    const bool leavesPath = place.curveIndex == userCurveCount();
    m_atEndOfClosedCurve =
        isSingleClosedCurve() && m_chain.front() && !leavesPath && place.length >= wholeLength(*m_chain.front());
    if (!leavesPath)
        return;

    removeExtendedCurve();
    m_beyondStart = place.length < 0.0;
    m_beyondEnd = !m_beyondStart;
    ZaGePoint3d anchor;
    if (m_beyondStart)
        m_chain[firstCurveIndex()]->hasStartPoint(anchor);
    else
        m_chain[lastCurveIndex()]->hasEndPoint(anchor);
    m_chain.push_back(std::make_shared<ZaGeLineSeg3d>(anchor, place.point));
    m_extended = true;
}

void PointOnPathManipulator::removeExtendedCurve()
{
    const bool wasOnSegment = isExtension(m_index);
    m_chain.resize(userCurveCount());
    m_extended = false;
    if (wasOnSegment)
        m_index = m_beyondStart ? firstCurveIndex() : lastCurveIndex();
}

// The lock

bool PointOnPathManipulator::locks() const
{
    return commandInput() && commandInput()->lockAtEndPoints();
}

bool PointOnPathManipulator::isTooFarForOneStep(double param) const
{
    return m_dragging && isPlaced() && std::abs(param - getCurrentPointPositionParam()) >= kLockedJump;
}

double PointOnPathManipulator::willLockAtEndPointConditionSatisfied(const ZaGePoint3d& point,
                                                                    const int& curveIndex) const
{
    return m_dragging && isTooFarForOneStep(paramOf(point, curveIndex).value_or(0.0)) ? 0.0 : 1.0;
}

} // namespace Kv::Components

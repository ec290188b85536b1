/*
 * Turns a drag along a path into a whole count. The start of a drag stores its range and starting
 * point as arc lengths in m_drag, each move is measured against the place where the count last
 * changed, and the end of the drag clears the record. Without that record updateInputValue does
 * nothing, so placing the handle does not alter the count. Values that are set rather than dragged
 * come in through onParameterValueSet or setQuantity and bypass the limits in allowedCount.
 */
#include "Client/Components/CommandInputs/QuantityCommandInput.h"

#include "Client/Components/Manipulators/QuantityManipulator.h"
#include "Platform/Core/Utility.h"
#include "Platform/Framework/WorkspaceWindowUIAction.h"

#include <cmath>
#include <limits>

namespace Kv::Components {
namespace {

constexpr std::size_t kNoInputIndex = std::numeric_limits<std::size_t>::max();
constexpr double kStepsInRemainingWay = 20.0;

/// Nothing when there is no way to step along.
std::optional<double> wholeSteps(double way, double step)
{
    // Part steps are cut off: a way of 7.5 with steps of 2 gives 3. A way shorter than one step
    // gives 0, which is still an answer, whereas a step of zero or less gives none and avoids the
    // division.
    return step > 0.0 ? std::optional(std::trunc(way / step)) : std::nullopt;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::QuantityCommandInput, BoundedPointOnPathCommandInput)

QuantityCommandInput* QuantityCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                 PointOnPathManipulatorPlacementData* record, int quantity,
                                                 int minimumQuantity)
{
    return Kv::created(new QuantityCommandInput(set, id, info, record, quantity, minimumQuantity));
}

QuantityCommandInput::QuantityCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                           PointOnPathManipulatorPlacementData* record, int quantity,
                                           int minimumQuantity)
    : BoundedPointOnPathCommandInput(set, id, info, record, ImageType::Quantity, kNoInputIndex),
      m_minimumQuantity(minimumQuantity)
{
    setLockAtEndPoints(true);
    setNeedSnappingBehavoiur(false);
    setPositiveIntValuesOnly(true);
    // Set without an announcement, and not compared with minimumQuantity: a smaller starting count
    // is held as given.
    value(quantity, /*silent=*/true);
}

void QuantityCommandInput::setQuantity(const Ks::Parameters::ParameterValue<int>& quantity)
{
    // The qualified call goes round this class's own override, which would drop a quantity without
    // an expression.
    RealValueCommandInput::onParameterValueSet(Ks::Parameters::ParameterUtil::toParameterDoubleValue(quantity));
}

void QuantityCommandInput::onParameterValueSet(const ParameterValue& parameter)
{
    // The handle hands its input a bare position when it is placed, which is no count.
    if (!parameter.expression().empty())
        RealValueCommandInput::onParameterValueSet(parameter);
}

void QuantityCommandInput::createManipulators(ManipulatorList& list)
{
    // Takes the place of the base's handle. The drag methods still look it up as a
    // PointOnPathManipulator.
    addHandle<QuantityManipulator>(list);
}

void QuantityCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    // Calls RealValueCommandInput directly, so neither the replay test nor the custom-entry option
    // of PointOnPathCommandInput applies to a count.
    RealValueCommandInput::onCreateTranscriptEntry(entry);
}

void QuantityCommandInput::onPointOnPathManipulatorChangeBegin()
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    if (!handle)
        return;

    // Where the path passes a point twice, as at the joint of a closed one, only the handle knows which pass it is on.
    const ZaGePoint3d& begin = handle->getDragBeginPosition();
    const double length = begin == handle->currentPointPosition() ? handle->getCurrentPointPositionLength()
                                                                  : handle->getPathLengthUptoPosition(begin);
    // Turns the normalised limits into arc lengths: a path of 200 with limits 0.25 and 0.75 gives
    // a range from 50 to 150. Later changes to the limits do not reach a running drag.
    const double pathLength = handle->getPathLengthWithoutExtension();
    m_drag = Drag{pathLength * minimumParameterValue(), pathLength * maximumParameterValue(), length};
}

void QuantityCommandInput::updateInputValue()
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    if (!m_drag || !handle)
        return;

    // A command that places the handle anew during a drag moves it, but nobody dragged it there: the count stays.
    const double length = handle->getCurrentPointPositionLength();
    const auto candidate = handle->isBeingPlaced()        ? std::nullopt
                           : length > m_drag->lastCounted ? countForward(length)
                                                          : countBack(length);
    if (candidate) {
        const double count = allowedCount(*candidate);
        // The mark moves only when the count does, so several short moves add up to a step. It is
        // set before value() announces the count, since the comparison needs the old value and a
        // listener may end the input. With odd counts only, one step back from 7 gives 6, which is
        // raised to 7 again; the mark stays, and the second step gives 5.
        if (count != value())
            m_drag->lastCounted = length;
        value(count, /*silent=*/false);
    }
    WorkspaceWindowUIAction::make()->invalidate(WorkspaceWindowUIAction::kEverything);
}

std::optional<double> QuantityCommandInput::countForward(double length) const
{
    // With the range ending at 100 and the last count at 0, a step is 5, so a drag to 10 adds 2.
    // From there 90 remain, a step is 4.5, and a drag to 19 adds 2 more. At the end of the range
    // the step is 0 and the count stays.
    const double step = (m_drag->maximum - m_drag->lastCounted) / kStepsInRemainingWay;
    const auto steps = wholeSteps(length - m_drag->lastCounted, step);
    return steps ? std::optional(value() + *steps) : std::nullopt;
}

std::optional<double> QuantityCommandInput::countBack(double length) const
{
    // Handled first because a mark that is itself at the start would make the step 0 and give no
    // count.
    if (Ks::Utility::essentiallyEqual(length, m_drag->minimum))
        return m_minimumQuantity;

    // The added 1 gives the minimum a share of its own and avoids dividing by zero when the count
    // is at the minimum. With count 5, minimum 1 and the mark 60 past the start, a step is 60 / 5
    // = 12, so a drag back to 36 gives 3.
    const double step = (m_drag->lastCounted - m_drag->minimum) / (value() - m_minimumQuantity + 1.0);
    const auto steps = wholeSteps(m_drag->lastCounted - length, step);
    return steps ? std::optional(value() - *steps) : std::nullopt;
}

double QuantityCommandInput::allowedCount(double count) const
{
    // The limits come before the odd rule: with a maximum of 10, a count of 12 becomes 10 and then
    // 11. If the minimum exceeds the maximum, a count below the minimum still becomes the minimum.
    const double limited = count < m_minimumQuantity ? m_minimumQuantity : std::min<double>(count, m_maximumQuantity);
    const bool even = std::fmod(std::trunc(limited), 2.0) == 0.0;
    return m_oddOnly && even ? limited + 1.0 : limited;
}

} // namespace Kv::Components

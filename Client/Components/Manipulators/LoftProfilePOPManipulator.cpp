#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/LoftUtil.h"
#include "Platform/Framework/CurvePreview.h"
#include "Platform/Framework/PointPreview.h"

namespace Kv::Components {
namespace {

using AdornContext = LoftProfileManipulatorAdornEventContext;

constexpr Ks::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Ks::Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);
constexpr double kPointProfileRadius = 1.5;

/// How often a move of all points in the double-click mode starts over, when listeners of the points' moves place them
/// anew meanwhile, before it gives up.
constexpr int kMovesStartedOver = 3;

/// Brings a param that has passed the joint of a closed path back onto it. Both ends stay as they are.
double wrapped(double param)
{
    if (param > 1.0)
        return param - 1.0;
    return param < 0.0 ? param + 1.0 : param;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::LoftProfilePOPManipulator, MultiInputManipulator)
KV_DEFINE_INTERFACE(Kv::Components::LoftProfileManipulatorAdornEvent, ManipulatorEvent)
KV_DEFINE_INTERFACE(Kv::Components::LoftProfileManipulatorChangeEndEvent, ManipulatorEvent)
KV_DEFINE_INTERFACE(Kv::Components::LoftProfileCustomTranscriptEntryEvent, ManipulatorEvent)
KV_DEFINE_COMPANION_REGISTRY(LoftProfilePOPManipulator)

LoftProfilePOPManipulator* LoftProfilePOPManipulator::make(InteractiveCommandBase* command)
{
    return Kv::created(new LoftProfilePOPManipulator(command));
}

LoftProfilePOPManipulator::LoftProfilePOPManipulator(InteractiveCommandBase* command) : MultiInputManipulator(command)
{
    CompanionClassFactoryForLoftProfilePOPManipulator::get()->deferCompanionsOf(this, m_lifeline.watch());
}

LoftProfilePOPManipulator::LoftProfilePOPManipulator(const LoftProfilePOPManipulator& other)
    : MultiInputManipulator(other),
      m_profile(other.m_profile),
      m_draggedIndex(other.m_draggedIndex),
      m_doubleClickActive(other.m_doubleClickActive)
{}

// The profile and its point inputs

void LoftProfilePOPManipulator::requeryPlacementData()
{
    // The host that answers may end the command, and with it this handle.
    const Lifeline::Watch life = m_lifeline.watch();
    LoftProfilePOPManipPlacementData record;
    ManipulatorPlacementQueryEvent query(this, &record);
    ManipulatorEventSource::get()->fireManipulatorEvent(&query);
    if (!life.expired() && query.getPlacementData()->answered)
        onFetchedPlacementData(query.getPlacementData());
}

void LoftProfilePOPManipulator::onFetchedPlacementData(ManipulatorPlacementData* record)
{
    MultiInputManipulator::onFetchedPlacementData(record);
    const auto* profile = Kv::interfaceCast<LoftProfilePOPManipPlacementData>(record);
    if (profile && !profile->profileCurveChain.empty()) {
        m_profile = *profile;
        ++m_placings;
    }
}

void LoftProfilePOPManipulator::createCommandInputs(CommandInputSet*)
{
    if (!m_profile.bCreatePOPManipulators)
        return;
    if (m_profile.isPointProfile) {
        adornPoint();
        return;
    }
    while (m_pointInputs.size() < m_profile.pointsOnProfile.size()) {
        if (!addPointInput())
            return;
    }
}

bool LoftProfilePOPManipulator::addPointInput()
{
    const std::size_t index = m_pointInputs.size();
    const auto id = static_cast<unsigned char>(commandInputSet()->size() + 1);
    // A creator of the input's companions may end the command, and with it this handle and the new input.
    const Lifeline::Watch life = m_lifeline.watch();
    auto* input = BoundedPointOnPathCommandInput::make(
        commandInputSet(), id, makeLoftBoundedPOPInputInfo(index, m_profile.profileDataIndex), /*record=*/nullptr,
        PointOnPathCommandInput::ImageType::LoftPoint, index);
    if (!input || life.expired())
        return false;
    CommandInputUIData::make(input)->setDontShowInCommandDialog();
    input->minimumValue(/*inForce=*/true, 0.0, /*inclusive=*/true);
    input->maximumValue(/*inForce=*/true, 1.0, /*inclusive=*/true);
    m_pointInputs.push_back(input);
    return true;
}

void LoftProfilePOPManipulator::onBegin()
{
    // Whoever hears of the points' placing may end the command, and with it this handle.
    const Lifeline::Watch life = m_lifeline.watch();
    const bool wasPlacing = std::exchange(m_placingPoints, true);
    MultiInputManipulator::onBegin();
    if (life.expired())
        return;
    m_placingPoints = wasPlacing;
    // Begun again, the handle has its points placed anew where the profile holds them. A point that the user is moving
    // meanwhile, whose change the handle has yet to hear, then takes the others along from there.
    if (m_doubleClickActive)
        rememberStartParams(StartParams::AtHeldPoints);
    noteEnabledPoints();
}

void LoftProfilePOPManipulator::setBoundedPOPManipulatorData(PointOnPathManipulatorPlacementData& record)
{
    ++m_placings;
    markLoftRecordAnswered(record);
    record.setCurveChain(m_profile.profileCurveChain);
    // A point input may ask before the handle has listed it: a creator of its companions may enable it.
    const auto* point = dynamic_cast<const BoundedPointOnPathCommandInput*>(record.commandInput);
    if (point && point->getInputIndex() < m_profile.pointsOnProfile.size())
        record.setInitialPosition(m_profile.pointsOnProfile[point->getInputIndex()]);
}

bool LoftProfilePOPManipulator::isAllChildInputsEnabled() const
{
    if (m_profile.isPointProfile || !m_profile.bCreatePOPManipulators)
        return true;
    return !m_pointInputs.empty() && std::ranges::all_of(m_pointInputs, &CommandInputBase::enabled);
}

/// `kNoLoftIndex` for anything but a point input.
std::size_t LoftProfilePOPManipulator::indexOf(const CommandInputBase* input) const
{
    const auto found = std::ranges::find(m_pointInputs, input);
    return found != m_pointInputs.end() ? (*found)->getInputIndex() : kNoLoftIndex;
}

/// A point that the command mapped off its profile has no place on it until the user gives it one.
bool LoftProfilePOPManipulator::isPlaced(std::size_t index) const
{
    if (index >= m_pointInputs.size() || index >= m_profile.pointsOnProfile.size())
        return false;
    const PointOnPathManipulator* handle = m_pointInputs[index]->getPointOnPathManipulator();
    return handle && handle->isPlaced();
}

double LoftProfilePOPManipulator::paramOf(std::size_t index) const
{
    const BoundedPointOnPathCommandInput& input = *m_pointInputs[index];
    return input.getPathParameterValueFromPosition(input.getCurrentPointPosition());
}

// The user's gestures

void LoftProfilePOPManipulator::onCommandInputEvent(CommandInputEvent* event)
{
    // Whoever hears of what this handle passes on may end the command, and with it this handle.
    const Lifeline::Watch life = m_lifeline.watch();
    hearPoint(event);
    if (!life.expired())
        noteEnabledPoints();
}

void LoftProfilePOPManipulator::hearPoint(CommandInputEvent* event)
{
    if (const auto* query = Kv::interfaceCast<CommandInputManipulatorPlacementQueryEvent>(event)) {
        if (auto* record = Kv::interfaceCast<PointOnPathManipulatorPlacementData>(query->getManipulatorPlacementData()))
            setBoundedPOPManipulatorData(*record);
    } else if (const auto* change = Kv::interfaceCast<CommandInputValueChangeEvent>(event)) {
        onPointValueChange(*change);
    } else if (Kv::isA<PointOnPathManipulatorDoubleClickEvent>(event)) {
        processDoubleClickEvent();
    } else if (const auto* request = Kv::interfaceCast<BoundedPOPCustomTranscriptEntryEvent>(event)) {
        LoftProfileCustomTranscriptEntryEvent announced(this, request->getTranscriptEntryString());
        ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
    } else if (Kv::isA<PointOnPathManipulatorSelectEvent>(event)) {
        onPointSelected(event->commandInput());
    } else if (Kv::isA<PointOnPathManipulatorChangeEndEvent>(event)) {
        LoftProfileManipulatorChangeEndEvent announced(this);
        ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
    }
}

void LoftProfilePOPManipulator::onPointValueChange(const CommandInputValueChangeEvent& change)
{
    if (change.changeKind() != EChangeKind::Changed) {
        m_dragInProgress = change.changeKind() == EChangeKind::Begin;
        return;
    }
    const std::size_t index = indexOf(change.commandInput());
    // A change that reaches a point already disabled stays out; a move of an enabled point is the profile's, though
    // another point is disabled.
    if (m_placingPoints || !isPlaced(index) || !wasPointEnabled(index))
        return;

    // One value reaches a point in several changes: as it is set, as the point's handle moves to it, as the handle's
    // report comes back. Only the one that finds the point moved is the user's move.
    if (m_pointInputs[index]->getCurrentPointPosition() == m_profile.pointsOnProfile[index])
        return;

    // All the points of a profile move together, or none does: a disabled point is not moved by another's move, so
    // the moved point goes back to where the profile has it.
    if (m_doubleClickActive && !(isAllChildInputsEnabled() || wereAllPointsEnabled())) {
        putBack(index);
        return;
    }

    m_draggedIndex = index;
    updateProfilePointsData(index);
    if (m_doubleClickActive && !moveOthersWithDraggedPoint())
        return;
    reportMove();
}

void LoftProfilePOPManipulator::reportMove()
{
    const Lifeline::Watch life = m_lifeline.watch();
    const bool wasFinishing = std::exchange(m_finishingMove, true);
    changed(/*byUser=*/true);
    if (!life.expired())
        m_finishingMove = wasFinishing;
}

void LoftProfilePOPManipulator::settleMoveInHand()
{
    // A move of the handle's own finishes by itself.
    if (m_placingPoints || !isAllChildInputsEnabled())
        return;
    bool moved = false;
    for (std::size_t index = 0; index < m_pointInputs.size(); ++index) {
        if (!isPlaced(index) || m_pointInputs[index]->getCurrentPointPosition() == m_profile.pointsOnProfile[index])
            continue;
        m_draggedIndex = index;
        updateProfilePointsData(index);
        moved = true;
    }
    if (!moved || (m_doubleClickActive && !moveOthersWithDraggedPoint()))
        return;
    reportMove();
}

void LoftProfilePOPManipulator::noteEnabledPoints()
{
    m_enabledPoints.clear();
    std::ranges::transform(m_pointInputs, std::back_inserter(m_enabledPoints), &CommandInputBase::enabled);
}

bool LoftProfilePOPManipulator::wasPointEnabled(std::size_t index) const
{
    return m_pointInputs[index]->enabled() || (index < m_enabledPoints.size() && m_enabledPoints[index]);
}

void LoftProfilePOPManipulator::putBack(std::size_t index)
{
    // Whoever hears of the point's move back may end the command, and with it this handle.
    const Lifeline::Watch life = m_lifeline.watch();
    const bool wasPlacing = std::exchange(m_placingPoints, true);
    BoundedPointOnPathCommandInput& input = *m_pointInputs[index];
    input.setCurrentPositionToParam(input.getPathParameterValueFromPosition(m_profile.pointsOnProfile[index]));
    if (!life.expired())
        m_placingPoints = wasPlacing;
}

bool LoftProfilePOPManipulator::wereAllPointsEnabled() const
{
    return m_enabledPoints.size() == m_pointInputs.size() && !m_enabledPoints.empty() &&
           std::ranges::all_of(m_enabledPoints, std::identity());
}

void LoftProfilePOPManipulator::onPointSelected(const CommandInputBase* input)
{
    if (const std::size_t index = indexOf(input); index != kNoLoftIndex)
        m_draggedIndex = index;
    LoftProfileManipulatorAdornEvent announced(this, AdornContext::PointSelected);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
}

void LoftProfilePOPManipulator::updateProfilePointsData(std::size_t index)
{
    m_profile.pointsOnProfile[index] = m_pointInputs[index]->getCurrentPointPosition();
}

// The double-click mode

void LoftProfilePOPManipulator::processDoubleClickEvent()
{
    if (!CurveChainUtil::isClosedChain(m_profile.profileCurveChain))
        return;

    m_doubleClickActive = !m_doubleClickActive;
    if (m_doubleClickActive) {
        AdornProfileCurves();
        rememberStartParams(StartParams::AtInputs);
    } else {
        removeSessionAdorners(m_curvePreviews);
    }
    LoftProfileManipulatorAdornEvent announced(this, AdornContext::DoubleClickToggled);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
}

void LoftProfilePOPManipulator::rememberStartParams(StartParams from)
{
    m_shift = 0.0;
    m_startParams.clear();
    for (std::size_t index = 0; index < m_pointInputs.size(); ++index) {
        if (!isPlaced(index)) {
            m_startParams.emplace_back();
            continue;
        }
        const BoundedPointOnPathCommandInput& input = *m_pointInputs[index];
        m_startParams.emplace_back(input.getPathParameterValueFromPosition(
            from == StartParams::AtInputs ? input.getCurrentPointPosition() : m_profile.pointsOnProfile[index]));
    }
}

bool LoftProfilePOPManipulator::moveOthersWithDraggedPoint()
{
    if (m_draggedIndex >= m_startParams.size())
        return true;

    // A point that was off its profile at the double click had no param to start from. Where the user first puts it,
    // it takes the shift that the others have already, and takes them along from there.
    std::optional<double>& draggedStart = m_startParams[m_draggedIndex];
    if (!draggedStart)
        draggedStart = wrapped(paramOf(m_draggedIndex) - m_shift);
    const double draggedParam = paramOf(m_draggedIndex);
    const double shift = draggedParam - *draggedStart;
    const double shiftBefore = std::exchange(m_shift, shift);
    const std::vector<std::optional<double>> startParams = m_startParams;

    // Each point announces its move, and whoever hears of it may end the command, and with it this handle. Or it may
    // disable and enable a point, or the profile, which is then placed anew where the host has it: the move then starts
    // over, the dragged point too, from where it began, so that all the points move or none does.
    const Lifeline::Watch life = m_lifeline.watch();
    const bool wasPlacing = std::exchange(m_placingPoints, true);
    for (int pass = 0; pass < kMovesStartedOver; ++pass) {
        const unsigned placings = m_placings;
        for (std::size_t index = 0; index < m_pointInputs.size() && placings == m_placings; ++index) {
            const bool isDragged = index == m_draggedIndex;
            if ((isDragged && pass == 0) || !isPlaced(index) || index >= startParams.size() || !startParams[index])
                continue;
            m_pointInputs[index]->setCurrentPositionToParam(isDragged ? draggedParam
                                                                      : wrapped(*startParams[index] + shift));
            if (life.expired())
                return false;
            updateProfilePointsData(index);
        }
        if (placings == m_placings) {
            m_placingPoints = wasPlacing;
            return true;
        }
        m_startParams = startParams;
        m_shift = shift;
    }

    // Placed anew every time: the points go back to where the move began, so that none has moved.
    for (std::size_t index = 0; index < m_pointInputs.size(); ++index) {
        if (!isPlaced(index) || index >= startParams.size() || !startParams[index])
            continue;
        m_pointInputs[index]->setCurrentPositionToParam(wrapped(*startParams[index] + shiftBefore));
        if (life.expired())
            return false;
        updateProfilePointsData(index);
    }
    m_startParams = startParams;
    m_shift = shiftBefore;
    m_placingPoints = wasPlacing;
    return false;
}

// Transcripts

void LoftProfilePOPManipulator::setTranscriptPermissionForChildInputs()
{
    for (BoundedPointOnPathCommandInput* input : m_pointInputs)
        input->setDefaultTranscriptEntryPermission(!m_doubleClickActive);
}

std::wstring LoftProfilePOPManipulator::getTranscriptEntryForDraggedManipulator() const
{
    return m_draggedIndex < m_pointInputs.size() ? m_pointInputs[m_draggedIndex]->getTranscriptEntry() : std::wstring();
}

// Previews

void LoftProfilePOPManipulator::adornPoint()
{
    if (m_profile.pointsOnProfile.empty())
        return;
    const auto dot = PointPreview::make(m_profile.pointsOnProfile.front(), /*name=*/{}, kWhite);
    dot->radius(kPointProfileRadius);
    m_pointPreview.add(dot);
}

void LoftProfilePOPManipulator::AdornProfileCurves()
{
    for (const auto& curve : m_profile.profileCurveChain)
        m_curvePreviews.add(
            CurvePreview::make(curve, /*ownsCurve=*/false, /*name=*/{}, kYellow, /*onTop=*/true, kLoftLineWeight));
}

} // namespace Kv::Components

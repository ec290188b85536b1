/*
 * Keeps a number and the position of a handle on a path in step. Moves of the handle arrive in
 * onManipulatorEventSink and reach the value through updateInputValue, while
 * getCurvesFromCurrentPosition pushes the value back to the handle before it reads the curves. One
 * flag, m_showsLength, decides in both directions whether the number is a parameter or an arc
 * length. The position queries look the handle up on each call and have a fallback answer when
 * there is none. Listeners and companion creators may end the input during a call, so lifelines
 * are watched wherever an object is used after such a call.
 */
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"

#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::PointOnPathCommandInput, RealValueCommandInput)
KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulatorChangeEndEvent, CommandInputEvent)
KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulatorDoubleClickEvent, CommandInputEvent)
KV_DEFINE_INTERFACE(Kv::Components::PointOnPathManipulatorSelectEvent, CommandInputEvent)
KV_DEFINE_COMPANION_REGISTRY(PointOnPathCommandInput)
KV_DEFINE_COMPANION_REGISTRY(PointOnPathCommandInputUIData)

PointOnPathCommandInput* PointOnPathCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                       PointOnPathManipulatorPlacementData* record,
                                                       bool allowDraggingBeyondEnd, ImageType imageType)
{
    return Kv::created(new PointOnPathCommandInput(set, id, info, record, allowDraggingBeyondEnd, imageType));
}

PointOnPathCommandInput::PointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                 PointOnPathManipulatorPlacementData*, bool allowDraggingBeyondEnd,
                                                 ImageType imageType)
    : RealValueCommandInput(set, id, info, /*unit=*/nullptr, /*useManipulator=*/true),
      m_imageType(imageType),
      m_draggingBeyondEnd(allowDraggingBeyondEnd)
{
    // Companions are only deferred here, since the object is still under construction. The watch
    // passed along expires with the input.
    CompanionClassFactoryForPointOnPathCommandInput::get()->deferCompanionsOf(this, lifeline());
    managesHUDAndManipulator(true);
}

void PointOnPathCommandInput::onBegin()
{
    // The watch is taken before the base call, because that call can end the input. The expiry
    // test must stay first in the condition: the exchange and enabled() both touch members. The
    // exchange also clears the flag, so an enabling noted by addHandle is replayed at most once,
    // and is dropped if the input is disabled by now.
    const Lifeline::Watch life = m_lifeline.watch();
    RealValueCommandInput::onBegin();
    if (!life.expired() && std::exchange(m_enabledWhileItsHandleWasMade, false) && enabled())
        onEnabled();
}

void PointOnPathCommandInput::showPathLengthValue()
{
    // The mode is switched before the unit, so anything that inputUnits calls back into already
    // sees a length.
    m_showsLength = true;
    inputUnits(ActiveAssetUtils::makeLengthUnit());
}

ZaGePoint3d PointOnPathCommandInput::getCurrentPointPosition() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    // The origin is also a possible position on a path, so a caller that must tell the two apart
    // has to test getPointOnPathManipulator for null.
    return handle ? handle->currentPointPosition() : ZaGePoint3d::kOrigin;
}

int PointOnPathCommandInput::getCurrentPointPositionCurveIndex() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    return handle ? handle->currentPointCurveIndex() : PointOnPathManipulator::kNotPlaced;
}

ZaGePoint3d PointOnPathCommandInput::getDragBeginPosition() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    return handle ? handle->getDragBeginPosition() : ZaGePoint3d::kOrigin;
}

double PointOnPathCommandInput::getTotalPathLength() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    return handle ? handle->getTotalPathLength() : 0.0;
}

double PointOnPathCommandInput::getPathLengthUptoPosition(const ZaGePoint3d& point) const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    return handle ? handle->getPathLengthUptoPosition(point) : 0.0;
}

double PointOnPathCommandInput::getPathParameterValueFromPosition(const ZaGePoint3d& point) const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    // The chain's own marker is the answer without a handle, not 0.0 as in the length queries,
    // because 0.0 is a parameter that a point on the path can have.
    return handle ? handle->getParamFromPosition(point) : CurveChainUtil::kNotOnChain;
}

PointOnPathCommandInput::ParameterValue PointOnPathCommandInput::getPathParameterValue() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    // Starting from the input's own parameter keeps its other attributes; only the number is
    // replaced, and the input itself is not changed.
    ParameterValue param = parameterValue();
    param.setValue(handle ? handle->getCurrentPointPositionParam() : 0.0);
    return param;
}

PointOnPathCommandInput::ParameterValue PointOnPathCommandInput::getPathLengthUptoCurrentPosition() const
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    const ParameterValue own = parameterValue();
    // Name and lock state are taken from the input, but the expression is left empty, since the
    // input's own expression need not describe this length.
    // QuantityCommandInput::onParameterValueSet ignores a parameter without an expression, so this
    // result sets no count there.
    return {handle ? handle->getCurrentPointPositionLength() : 0.0, /*expression=*/{}, own.parameterName(),
            own.isLocked()};
}

void PointOnPathCommandInput::getCurvesFromCurrentPosition(CurveChain& curves)
{
    PointOnPathManipulator* handle = getPointOnPathManipulator();
    if (!handle)
        return;

    // Whoever hears of the move may end the input, and with it the handle.
    const Lifeline::Watch life = handle->lifeline();
    // The number is read in the current mode: 0.5 is the middle of the path as a parameter, but
    // half a unit from its start as a length. The handle is called directly, not through
    // setCurrentPositionToLength of this class, which would discard the text that the user typed.
    if (m_showsLength)
        handle->setCurrentPositionToLength(value());
    else
        handle->setCurrentPositionToParam(value());
    if (!life.expired())
        handle->getCurvesFromCurrentPosition(curves);
}

void PointOnPathCommandInput::setCurrentPositionToParam(const double& param)
{
    if (PointOnPathManipulator* handle = getPointOnPathManipulator())
        handle->setCurrentPositionToParam(param);
}

void PointOnPathCommandInput::setCurrentPositionToLength(const double& length)
{
    if (PointOnPathManipulator* handle = getPointOnPathManipulator()) {
        // The text has to go before the handle moves. While there is typed text, updateInputValue
        // leaves a length alone, so the value would not follow this move. Without a handle the
        // text is kept.
        clearTypedText();
        handle->setCurrentPositionToLength(length);
    }
}

void PointOnPathCommandInput::onPointOnPathManipulatorChangeEnd()
{
    // The event lives on the stack and is valid only while it is being fired. Nothing here touches
    // the input afterwards, so a listener may end it.
    PointOnPathManipulatorChangeEndEvent announced(this);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

void PointOnPathCommandInput::onPointOnPathManipulatorDoubleClick()
{
    PointOnPathManipulatorDoubleClickEvent announced(this);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

void PointOnPathCommandInput::onPointOnPathManipulatorSelect()
{
    PointOnPathManipulatorSelectEvent announced(this);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

void PointOnPathCommandInput::updateInputValue()
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    if (!handle)
        return;
    // A parameter is written on each call and announced. A length is written only when no typed
    // text is held: if the user typed "2 * 30" and the handle went to 60, writing 60 back would
    // put a bare number in place of the expression.
    if (!m_showsLength)
        value(handle->getCurrentPointPositionParam(), /*silent=*/false);
    else if (typedText().empty())
        parameterValue(handle->getCurrentPointPositionLength());
}

void PointOnPathCommandInput::createManipulators(ManipulatorList& list)
{
    // This stays the last statement, because addHandle also returns null when the input was ended
    // while the handle was being made.
    addHandle<PointOnPathManipulator>(list);
}

void PointOnPathCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    // A move of the path handle is dealt with completely here and does not go on to bracketChange.
    if (Kv::interfaceCast<PointOnPathManipulator>(movedManipulator(event))) {
        updateInputValue();
        return;
    }
    const auto* change = Kv::interfaceCast<ManipulatorChangeEvent>(event);
    // A new drag overrides typed text. Clearing it at the start lets the moves that follow write
    // their lengths in updateInputValue.
    if (change && change->changeKind() == EChangeKind::Begin)
        clearTypedText();
    Kv::bracketChange(*this, event);
}

void PointOnPathCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    // During a replay the entry stays as it was passed in. Otherwise the permission flag chooses
    // the writer, and the custom one adds nothing unless a derived class overrides it.
    if (Ks::TranscriptMgr::get()->replaying())
        return;
    if (m_defaultTranscriptEntry)
        RealValueCommandInput::onCreateTranscriptEntry(entry);
    else
        onCreateCustomTranscriptEntry(entry);
}

std::unique_ptr<PointOnPathCommandInputUIData> PointOnPathCommandInputUIData::make(CommandInputBase* input)
{
    auto data = std::make_unique<PointOnPathCommandInputUIData>(input);
    try {
        // Companions are created after construction, when the data already has an owner. If this
        // throws, the unique_ptr releases the data on the way out; exceptions other than the one
        // caught here go on to the caller.
        data->createCompanion();
    } catch (const DestroyedWhileCreated&) {
        return nullptr;
    }
    return data;
}

PointOnPathCommandInputUIData::PointOnPathCommandInputUIData(CommandInputBase* input) : CommandInputUIData(input)
{
    // The data lasts only as long as the input that it speaks for, where the input can tell how long that is.
    const auto* pointInput = dynamic_cast<const PointOnPathCommandInput*>(input);
    // The cast gives null for any other kind of input, and the data's own lifeline then takes the
    // place of the input's.
    CompanionClassFactoryForPointOnPathCommandInputUIData::get()->deferCompanionsOf(
        this, pointInput ? pointInput->lifeline() : m_lifeline.watch());
}

} // namespace Kv::Components

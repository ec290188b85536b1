/*
 * Keeps a real number together with the parameter it came from, and carries it between typed text,
 * the handle and the transcript. An expression is kept only as long as it matches the number,
 * unless a caller supplies both separately through parameterValue. Steps that may run foreign code
 * are followed by a check that the input still lives.
 */
#include "Platform/Framework/RealValueCommandInput.h"

#include "Platform/Core/Strings.h"
#include "Platform/Core/Utility.h"
#include "Platform/Framework/LinearManipulator.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"

#include <cmath>

namespace Kv {

KS_DEFINE_INTERFACE(Kv::RealValueCommandInput, CommandInputBase, UsesManipulator)

RealValueCommandInput* RealValueCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                   const Ks::Units::ComplexUnit* unit, bool useManipulator)
{
    return created(new RealValueCommandInput(set, id, info, unit, useManipulator));
}

RealValueCommandInput::RealValueCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                             const Ks::Units::ComplexUnit* unit, bool useManipulator)
    : CommandInput(set, id, info), m_unit(unit)
{
    setUseManipulator(useManipulator);
}

void RealValueCommandInput::parameterValue(const ParameterValue& parameter, double number)
{
    // Whoever corrects the number may take the input away.
    const Ks::Lifetime::Watch life = watch();
    // Storing comes first because onValueStored drops an expression that does not match. With a
    // parameter of 10 and a number of 12, the assignment below then keeps the expression.
    value(number, /*silent=*/true);
    if (life.expired())
        return;
    m_parameter = parameter;
    m_typedText = parameter.expression();
    changed();
}

void RealValueCommandInput::onParameterValueSet(const ParameterValue& parameter)
{
    m_parameter = parameter;
    m_typedText = parameter.expression();
    // Here the parameter is set first, so onValueStored compares the number with it and keeps the
    // expression unless rounding changes the value.
    value(parameter.value(), /*silent=*/false);
}

void RealValueCommandInput::clearParameterValueExpression()
{
    // An empty expression makes the transcript record the plain number.
    m_parameter = {m_parameter.value(), {}, m_parameter.parameterName(), m_parameter.isLocked()};
    clearTypedText();
}

void RealValueCommandInput::typeValue(const std::wstring& text)
{
    const std::optional<double> number = Ks::Units::parse(text, m_unit);
    if (!number) {
        // Text that does not parse leaves the number and the parameter as they were.
        valid(false, /*announce=*/true);
        return;
    }
    editedByUI(true);
    parameterValue({*number, text, m_parameter.parameterName(), m_parameter.isLocked()});
}

std::wstring RealValueCommandInput::text() const
{
    // A label replaces the formatted number, even when the label is empty.
    return m_label ? *m_label : Ks::Units::format(value(), m_unit, m_displaySettings);
}

void RealValueCommandInput::textRealValue(const std::wstring& label, bool announce)
{
    m_label = label;
    if (announce) {
        CommandInputValueChangeEvent announced(this, EChangeKind::Changed);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    }
}

void RealValueCommandInput::selectableRealValueState(bool checked)
{
    // Setting the same state again records and announces nothing.
    if (std::exchange(m_checked, checked) == checked)
        return;

    Ks::TranscriptMgr* transcript = Ks::TranscriptMgr::get();
    transcript->record(TranscriptUtil::lineFor(L"SetSameLineCheckBox", *this, {std::to_wstring(checked)}));
    // The pause starts after the check box's own line is recorded, so what listeners do in reply
    // is not recorded as well.
    const auto consequences = transcript->pause();
    CommandInputValueChangeEvent announced(this, EChangeKind::Changed);
    CommandInputEventSource::get()->fireCommandInputEvent(&announced);
}

std::wstring RealValueCommandInput::getTranscriptEntry() const
{
    using Ks::Strings::fromNumber;

    if (m_parameter.expression().empty())
        return TranscriptUtil::lineFor(L"SetDouble", *this, {fromNumber(value())});

    // The replaying command takes the first and the last character off both texts.
    const auto wrapped = [](const std::wstring& text) { return L'\'' + text + L'\''; };
    std::wstring entry = TranscriptUtil::lineFor(
        L"SetDouble", *this,
        {fromNumber(m_parameter.value()), wrapped(m_parameter.expression()), wrapped(m_parameter.parameterName())});
    // For a parameter of 10 stored with a number of 12, the line ends with 12 as a further
    // argument.
    if (value() != m_parameter.value())
        entry += L' ' + fromNumber(value());
    return entry;
}

void RealValueCommandInput::onValueStored(double& number)
{
    // Halves round away from zero: 2.5 becomes 3, while 0.4 becomes 0, which onValidate refuses.
    if (m_positiveIntValuesOnly)
        number = std::round(number);

    // The comparison has a tolerance, so a tiny difference keeps the expression. The name and the
    // lock survive either way.
    const bool expressionHolds = Ks::Utility::essentiallyEqual(number, m_parameter.value());
    m_parameter = {number, expressionHolds ? m_parameter.expression() : L"", m_parameter.parameterName(),
                   m_parameter.isLocked()};
}

void RealValueCommandInput::onValidate()
{
    // Each limit is given the amount by which the value oversteps it. With a minimum of 5, a value
    // of 3 gives 2 and is refused, and 7 gives -2 and passes. Infinity and NaN fail even without
    // limits.
    setValid(std::isfinite(value()) && m_minimum.allows(m_minimum.value - value()) &&
             m_maximum.allows(value() - m_maximum.value) && (!m_positiveIntValuesOnly || value() >= 1.0));
}

void RealValueCommandInput::onChanged()
{
    updateTextValue();
    onValidate();
}

void RealValueCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    const auto* handle = Ks::interfaceCast<LinearManipulator>(ManipulatorChangeEvent::movedManipulator(event));
    // Drag brackets land here, and so do moves of handles that are not linear.
    if (!handle)
        return bracketChange(event);

    // A handle of another module may work its distance out in a way of its own, which may end the command.
    const Ks::Lifetime::Watch life = watch();
    const double distance = handle->distance();
    if (!life.expired())
        value(distance, /*silent=*/false);
}

bool RealValueCommandInput::Limit::allows(double excess) const
{
    if (!inForce)
        return true;
    // Within tolerance of the limit, inclusive alone decides; elsewhere the excess must be
    // negative.
    return Ks::Utility::essentiallyZero(excess) ? inclusive : excess < 0.0;
}

} // namespace Kv

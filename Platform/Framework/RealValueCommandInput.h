#pragma once

#include "Platform/Data/ParameterValue.h"
#include "Platform/Data/Units.h"
#include "Platform/Framework/UsesManipulator.h"

#include <optional>

namespace Kv {

/// The input for a distance, an angle or a plain number, which the user types or drags.
class KS_API RealValueCommandInput : public CommandInput<double>, public UsesManipulator {
    KS_DECLARE_INTERFACE

public:
    using ParameterValue = Ks::Parameters::ParameterValue<double>;

    /// A null unit stands for a plain number.
    static RealValueCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                       const Ks::Units::ComplexUnit* unit, bool useManipulator);

    /// The value with its expression. A value that is set as a bare number keeps the expression only if it matches.
    ParameterValue parameterValue() const { return m_parameter; }
    void parameterValue(const ParameterValue& parameter) { onParameterValueSet(parameter); }

    /// Keeps `parameter` as it is, while the input's value becomes `number`, such as the same distance flipped.
    void parameterValue(const ParameterValue& parameter, double number);

    /// Drops the expression and the typed text. The value stays.
    void clearParameterValueExpression();

    /// What the dialog does when the user has typed a number, which the unit's symbol may follow. Any other text makes
    /// the input invalid and leaves the value.
    void typeValue(const std::wstring& text);

    /// The expression of the last parameter value set, until it is cleared.
    const std::wstring& typedText() const { return m_typedText; }

    /// What the dialog shows.
    std::wstring text() const;

    /// Shows `label` in place of the number; with `announce` this counts as a change.
    void textRealValue(const std::wstring& label, bool announce);

    /// Shows the number again.
    void updateTextValue() { m_label.reset(); }

    const Ks::Units::ComplexUnit* inputUnits() const { return m_unit; }
    void inputUnits(const Ks::Units::ComplexUnit* unit) { m_unit = unit; }
    void unitDisplaySettings(const Ks::Units::UnitDisplaySettings& settings) { m_displaySettings = settings; }

    /// A value beyond a limit that is in force is kept, but not valid.
    void minimumValue(bool inForce, double limit, bool inclusive) { m_minimum = {inForce, limit, inclusive}; }
    void maximumValue(bool inForce, double limit, bool inclusive) { m_maximum = {inForce, limit, inclusive}; }

    /// Rounds every value to a whole number, and holds those below 1 to be invalid.
    void setPositiveIntValuesOnly(bool only) { m_positiveIntValuesOnly = only; }

    /// The check box on the same line as the number. A new state goes out as a change, and is recorded by a line of its
    /// own.
    bool selectableRealValueState() const { return m_checked; }
    void selectableRealValueState(bool checked);

    /// Whether the dialog may offer `text` among the recently used values.
    virtual bool validForMRU(const std::wstring& text) const { return !text.empty(); }

    /// The line that sets the current value, whatever a derived input records.
    std::wstring getTranscriptEntry() const;

protected:
    RealValueCommandInput(CommandInputSet* set, unsigned char id, Info* info, const Ks::Units::ComplexUnit* unit,
                          bool useManipulator);

    void clearTypedText() { m_typedText.clear(); }

    virtual void onParameterValueSet(const ParameterValue& parameter);

    void onBegin() override { beginUsingManipulator(/*showWhenEnabled=*/true); }
    void onEnabled() override { UsesManipulator::onEnabled(/*requeryPlacement=*/true); }
    void onDisabled() override { UsesManipulator::onDisabled(); }
    void onEnd() override { endUsingManipulator(); }
    void onVisibilityChanged() override { updateManipulatorVisibility(); }
    void onValueStored(double& number) override;
    void onValidate() override;
    void onChanged() override;
    void onCreateTranscriptEntry(std::wstring& entry) override { entry = getTranscriptEntry(); }

    void createManipulators(ManipulatorList& /*list*/) override {}

    /// Takes the distance of a linear handle that has moved, and brackets the changes of a drag.
    void onManipulatorEventSink(ManipulatorEvent* event) override;

private:
    struct Limit {
        bool inForce = false;
        double value = 0.0;
        bool inclusive = true;

        /// `excess` is how far a value lies beyond the limit, negative within.
        bool allows(double excess) const;
    };

    ParameterValue m_parameter;
    std::wstring m_typedText;
    std::optional<std::wstring> m_label;
    const Ks::Units::ComplexUnit* m_unit;
    Ks::Units::UnitDisplaySettings m_displaySettings = Ks::Units::UnitDisplaySettings::get();
    Limit m_minimum;
    Limit m_maximum;
    bool m_positiveIntValuesOnly = false;
    bool m_checked = false;
};

} // namespace Kv

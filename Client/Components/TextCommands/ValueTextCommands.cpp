#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/TextCommands/DescribedCommand.h"
#include "Client/Components/TextCommands/ValueCommand.h"
#include "Platform/Core/UniqueString.h"
#include "Platform/Data/Expressions.h"
#include "Platform/Framework/ChoiceCommandInputs.h"
#include "Platform/Framework/CommandInputGroup.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Framework/StringCommandInputs.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <memory>

namespace Kv {
namespace {

constexpr const wchar_t* kBoolHelp = L"Given a target label set a bool as its value";
constexpr const wchar_t* kIntHelp = L"Given a target label set an int as its value";
constexpr const wchar_t* kDoubleHelp = L"Given a target label set a double as its value";

template <class T>
ValueRequest requestValue(CommandInput<T>& input, const T& value, bool countsAsEdit = true)
{
    return {.set = {[&input, value] { input.value(value, /*silent=*/false); }},
            .check = [&input, value] { return checkValue(input, input.value(), value); },
            .countsAsEdit = countsAsEdit};
}

template <class T>
ValueRequest requestFirstValue(CommandInputEx<T>& input, T first)
{
    return {.set = {[&input, first] { input.value(0, first); }},
            .check = [&input, first] { return checkValue(input, input.value(0), first); },
            .countsAsEdit = true};
}

template <class T>
ValueRequest requestBothValues(CommandInputEx<T>& input, T first, T second)
{
    const auto setFirst = [&input, first] { input.value(0, first); };
    const auto setSecond = [&input, second] { input.value(1, second); };
    const auto check = [&input, first, second] {
        const Mismatch mismatch = checkValue(input, input.value(0), first);
        return mismatch ? mismatch : checkValue(input, input.value(1), second);
    };
    return {{setFirst, setSecond}, check};
}

// Switches and choices

class TextCmdCommandsSetBool final : public ValueCommand<CommandInput<bool>> {
public:
    TextCmdCommandsSetBool() : ValueCommand(L"SetBool", kBoolHelp, "%s%d") {}

private:
    CommandInput<bool>* findTarget(const Ks::TextCommandParameters& parameters, std::wstring& message) const override
    {
        if (auto* checkBox = findCommandInputForParam<BoolValueCommandInput>(parameters, message))
            return checkBox;
        return findCommandInputForParam<FlipCommandInput>(parameters, message);
    }

    ValueRequest read(CommandInput<bool>& input, ValueReader& values) const override
    {
        return requestValue(input, values.boolean(L"value"));
    }
};

class TextCmdCommandsSetButtonValue final : public ValueCommand<ButtonCommandInput> {
public:
    TextCmdCommandsSetButtonValue() : ValueCommand(L"SetButtonValue", kBoolHelp, "%s%d") {}

private:
    ValueRequest read(ButtonCommandInput& input, ValueReader& values) const override
    {
        return requestValue(input, values.boolean(L"value"));
    }
};

class TextCmdCommandsSetSameLineCheckBox final : public ValueCommand<RealValueCommandInput> {
public:
    TextCmdCommandsSetSameLineCheckBox()
        : ValueCommand(L"SetSameLineCheckBox", L"Given a target label set its same line checkbox state", "%s%d")
    {}

private:
    EGuard guardOf(const RealValueCommandInput&) const override { return EGuard::Platform; }

    ValueRequest read(RealValueCommandInput& input, ValueReader& values) const override
    {
        return {{[&input, checked = values.boolean(L"value")] { input.selectableRealValueState(checked); }}};
    }
};

class TextCmdCommandsSetGroup final : public ValueCommand<CommandInputGroup> {
public:
    TextCmdCommandsSetGroup() : ValueCommand(L"SetGroup", L"Set group status value", "%s%s%d") {}

private:
    CommandInputGroup* findTarget(const Ks::TextCommandParameters& parameters, std::wstring& message) const override
    {
        return findCommandInput<CommandInputGroup>(parameters[0], message);
    }

    EGuard guardOf(const CommandInputGroup&) const override { return EGuard::None; }

    Ks::TextCommandResult answerForNoInput(const std::wstring& message) const override
    {
        return TranscriptUtil::succeeded(nullptr, message);
    }

    ValueRequest read(CommandInputGroup& group, ValueReader& values) const override
    {
        const std::wstring part = values.textIfAny();
        if (part == L"GroupCheckBox")
            return {{[&group, selected = values.boolean(L"value")] { group.isGroupSelected(selected); }}};
        if (part == L"GroupArrow")
            return {{[&group, collapsed = values.boolean(L"value")] { group.isGroupCollapsed(collapsed); }}};

        // No failure: recorded transcripts may name other parts.
        return {};
    }
};

class TextCmdCommandsSetTabIndex final : public ValueCommand<TabBarCommandInput> {
public:
    TextCmdCommandsSetTabIndex()
        : ValueCommand(L"SetTabIndex", L"Given a target label set an int as its value (tab index)", "%s%d")
    {}

private:
    ValueRequest read(TabBarCommandInput& input, ValueReader& values) const override
    {
        return requestValue(input, values.integer(L"value"), /*countsAsEdit=*/false);
    }
};

class TextCmdCommandsChildItemSelect final : public ValueCommand<MultiSelectCommandInput> {
public:
    TextCmdCommandsChildItemSelect()
        : ValueCommand(L"ChildItemSelect", L"Given a target label set the selection state of an input", "%s%s%d")
    {}

private:
    ValueRequest read(MultiSelectCommandInput& input, ValueReader& values) const override
    {
        const std::wstring item = values.textIfAny();
        return {{[&input, item, selected = values.boolean(L"value")] { input.selectItem(item, selected); }}};
    }
};

// Ranges

class TextCmdCommandsSetIntValue final : public ValueCommand<RangeCommandIntInput> {
public:
    TextCmdCommandsSetIntValue() : ValueCommand(L"SetIntValue", kIntHelp, "%s%d") {}

private:
    ValueRequest read(RangeCommandIntInput& input, ValueReader& values) const override
    {
        return requestFirstValue(input, values.integer(L"value"));
    }
};

class TextCmdCommandsSetIntValues final : public ValueCommand<RangeCommandIntInput> {
public:
    TextCmdCommandsSetIntValues() : ValueCommand(L"SetIntValues", kIntHelp, "%s%d%d") {}

private:
    ValueRequest read(RangeCommandIntInput& input, ValueReader& values) const override
    {
        const int first = values.integer(L"value1");
        return requestBothValues(input, first, values.integer(L"value2"));
    }
};

class TextCmdCommandsSetDoubleValue final : public ValueCommand<RangeCommandFloatInput> {
public:
    TextCmdCommandsSetDoubleValue() : ValueCommand(L"SetDoubleValue", kDoubleHelp, "%s%f") {}

private:
    ValueRequest read(RangeCommandFloatInput& input, ValueReader& values) const override
    {
        return requestFirstValue(input, values.singleReal(L"value"));
    }
};

class TextCmdCommandsSetDoubleValues final : public ValueCommand<RangeCommandFloatInput> {
public:
    TextCmdCommandsSetDoubleValues() : ValueCommand(L"SetDoubleValues", kDoubleHelp, "%s%f%f") {}

private:
    ValueRequest read(RangeCommandFloatInput& input, ValueReader& values) const override
    {
        const float first = values.singleReal(L"value1");
        return requestBothValues(input, first, values.singleReal(L"value2"));
    }
};

// Real values

/// Hears, for as long as this lives, whether an input turns its path round as it takes a value, before anybody has
/// heard of the change: a turn that comes later is brought about by whoever heard of it. It reads nothing of the input,
/// which whoever hears of the change may take away.
class TurnWatch final : public CommandInputEventSite {
public:
    explicit TurnWatch(const CommandInputBase& input) : m_input(&input)
    {
        CommandInputEventSource::get()->subscribe(this, m_input);
    }
    TurnWatch(const TurnWatch&) = delete;
    TurnWatch& operator=(const TurnWatch&) = delete;
    ~TurnWatch() override { CommandInputEventSource::get()->unsubscribe(this, m_input); }

    bool turnedItsPath() const { return m_turnedItsPath; }

private:
    void onCommandInputEvent(CommandInputEvent* event) override
    {
        if (event->commandInput() != m_input || m_heardChange)
            return;
        m_turnedItsPath |= Kv::isA<Components::PointOnPathInputReverseCurveEvent>(event);
        m_heardChange = changedInput(event) == m_input;
    }

    const CommandInputBase* m_input;
    bool m_heardChange = false;
    bool m_turnedItsPath = false;
};

/// `LABEL NUMBER`, or `LABEL NUMBER 'EXPRESSION' 'PARAMETER'`, which the input's own value follows where that is not
/// the parameter's.
class TextCmdCommandsSetDouble final : public ValueCommand<RealValueCommandInput> {
public:
    TextCmdCommandsSetDouble() : ValueCommand(L"SetDouble", kDoubleHelp, "%s%f") {}

private:
    using ParameterValue = RealValueCommandInput::ParameterValue;

    ValueRequest read(RealValueCommandInput& input, ValueReader& values) const override
    {
        switch (values.remaining()) {
        case 1:
            return requestNumber(input, values.real(L"value"));
        case 3:
        case 4:
            return readParameter(input, values);
        default:
            values.refuse(L"Unsupported number of parameters");
            return {};
        }
    }

    static ValueRequest requestNumber(RealValueCommandInput& input, double number)
    {
        ValueRequest request = requestValue(input, number);
        auto turned = std::make_shared<bool>(false);
        request.set = {
            [&input, number, turned] {
                input.clearParameterValueExpression();
                const TurnWatch watch(input);
                input.parameterValue(ParameterValue(number));
                *turned = watch.turnedItsPath();
            },
            // A pattern distance whose path turned round as it took the number holds it measured from the path's new
            // start: given the number again, it would turn round once more.
            [&input, number, turned] {
                if (!*turned)
                    input.value(number, /*silent=*/false);
            },
        };
        return request;
    }

    static ValueRequest readParameter(RealValueCommandInput& input, ValueReader& values)
    {
        const ParameterValue parameter{values.real(L"value"), unwrapped(values.text(L"expression")),
                                       unwrapped(values.text(L"parameter"))};
        ValueRequest request;
        if (values.remaining() > 0)
            request.set = {
                [&input, parameter, own = values.real(L"inputValue")] { input.parameterValue(parameter, own); }};
        else
            request.set = {[&input, parameter] { input.parameterValue(parameter); }};

        // An expression may rightly evaluate to another number than it did when it was recorded.
        if (parameter.expression().empty())
            request.check = [&input, parameter] { return checkParameter(input, parameter); };
        return request;
    }

    static std::wstring unwrapped(const std::wstring& text)
    {
        return text.size() < 2 ? L"" : text.substr(1, text.size() - 2);
    }

    static Mismatch checkParameter(const RealValueCommandInput& input, const ParameterValue& requested)
    {
        const ParameterValue current = input.parameterValue();
        if (Mismatch mismatch = checkValue(input, current.value(), requested.value()))
            return mismatch;
        if (Mismatch mismatch = checkValue(input, current.expression(), requested.expression()))
            return mismatch;
        if (!differs(input.value(), requested.value()))
            return {};

        boost::wformat message(
            L"Unexpected: expression is the same - \"%1%\", but the values differ. \"%2%\" instead of \"%3%\".");
        return Ks::TextCommandResult(kUnexpectedValue,
                                     str(message % requested.expression() % input.value() % requested.value()));
    }
};

// Texts

/// Whether an input edits a parameter of the model. Its interface is the platform's, known here by its name alone.
bool isParameterInput(const CommandInputBase& input)
{
    return input.queryInterface(Ks::UniqueString::find("ParamCommandInputBase", /*create=*/true)) != nullptr;
}

/// A value command for a text. An input that edits a model parameter is always set and never checked.
template <class Input>
class StringCommand : public ValueCommand<Input> {
protected:
    using ValueCommand<Input>::ValueCommand;

private:
    using EGuard = typename ValueCommand<Input>::EGuard;

    EGuard guardOf(const Input& input) const final
    {
        return isParameterInput(input) ? EGuard::None : EGuard::PlatformAndPolicy;
    }

    Ks::TextCommandResult answerForNoInput(const std::wstring& message) const final
    {
        return TranscriptUtil::succeeded(nullptr, message);
    }
};

class TextCmdCommandsSetString final : public StringCommand<StringCommandInputBase> {
public:
    TextCmdCommandsSetString() : StringCommand(L"SetString", L"Given a target label set a string as its value", "%s%s")
    {}

private:
    ValueRequest read(StringCommandInputBase& input, ValueReader& values) const override
    {
        return requestValue(input, values.textIfAny());
    }
};

class TextCmdCommandsSetHTMLTextAreaString final : public StringCommand<TextAreaCommandInputBase> {
public:
    TextCmdCommandsSetHTMLTextAreaString()
        : StringCommand(L"SetHTMLTextAreaString", L"Given a target label set a textAreaString using HTML as its value",
                        /*parameterFormat=*/"")
    {}

private:
    ValueRequest read(TextAreaCommandInputBase& input, ValueReader& values) const override
    {
        if (values.remaining() != 1)
            values.refuse(L"Not enough parameters");

        // A text that holds a marker itself cannot be told from one that holds what the marker stands for: that is
        // the format of the line.
        std::wstring text = values.parameter(L"value");
        boost::replace_all(text, L"<spc>", L" ");
        boost::replace_all(text, L"<dq>", L"\"");
        return requestValue(input, text);
    }
};

/// Every parameter after the label is one line of the text.
ValueRequest setTextAreaString(TextAreaCommandInput& input, ValueReader& values, bool isExpression)
{
    std::vector<std::wstring> lines;
    while (values.remaining() > 0)
        lines.push_back(values.parameter(L"line"));

    std::wstring text = boost::join(lines, L"\n");
    if (!isExpression && input.getExpressionTextInputMode())
        text = Ks::Expressions::Interface::convertLiteralTextToExpression(text);
    return requestValue(input, text);
}

class TextCmdCommandsSetTextAreaString final : public StringCommand<TextAreaCommandInput> {
public:
    TextCmdCommandsSetTextAreaString()
        : StringCommand(L"SetTextAreaString", L"Given a target label set a textAreaString as its value",
                        /*parameterFormat=*/"")
    {}

private:
    ValueRequest read(TextAreaCommandInput& input, ValueReader& values) const override
    {
        return setTextAreaString(input, values, /*isExpression=*/false);
    }
};

class TextCmdCommandsSetTextAreaExpressionString final : public StringCommand<TextAreaCommandInput> {
public:
    TextCmdCommandsSetTextAreaExpressionString()
        : StringCommand(L"SetTextAreaExpressionString",
                        L"Given a target label set a textAreaExpressionString as its value", /*parameterFormat=*/"")
    {}

private:
    ValueRequest read(TextAreaCommandInput& input, ValueReader& values) const override
    {
        return setTextAreaString(input, values, /*isExpression=*/true);
    }
};

// In order of registration.
const DescribedCommand<TextCmdCommandsSetDouble> setDouble({"sd", {"name", "value"}});
const DescribedCommand<TextCmdCommandsSetString> setString({"ss", {"name", "value"}});
const DescribedCommand<TextCmdCommandsSetGroup> setGroup({"ssi", {"name", "part", "value"}});
const DescribedCommand<TextCmdCommandsSetBool> setBool({"sd", {"name", "value"}});
const TextCmdCommandsSetSameLineCheckBox setSameLineCheckBox;
const TextCmdCommandsSetButtonValue setButtonValue;
const DescribedCommand<TextCmdCommandsSetIntValue> setIntValue({"si", {"name", "value"}});
const TextCmdCommandsSetIntValues setIntValues;
const DescribedCommand<TextCmdCommandsSetTabIndex> setTabIndex({"si", {"name", "value"}});
const DescribedCommand<TextCmdCommandsSetDoubleValue> setDoubleValue({"sd", {"name", "value"}});
const DescribedCommand<TextCmdCommandsSetDoubleValues> setDoubleValues({"sdd", {"name", "value1", "value2"}});
const TextCmdCommandsSetTextAreaString setTextAreaLiteralString;
const TextCmdCommandsSetTextAreaExpressionString setTextAreaExpressionString;
const TextCmdCommandsSetHTMLTextAreaString setHTMLTextAreaString;
const DescribedCommand<TextCmdCommandsChildItemSelect> childItemSelect({"ssi", {"input", "item", "value"}});

} // namespace
} // namespace Kv

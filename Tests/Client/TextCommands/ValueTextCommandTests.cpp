/*
 * Runs the lines of the "Commands" area against a command that holds many kinds of inputs, and
 * checks the answer, the values left behind and the events raised. The fixture's start builds
 * fresh inputs and refills the member pointers, answer runs one line and folds its result into a
 * string, and settingLines pairs lines with the effect they should have. Listeners and the hooks
 * of the wrapper classes call back into a test while a line is still at work, so that the test can
 * disable, remove or overwrite inputs halfway. Many tests repeat their lines under the default
 * value check policy and under policy 0, since the two differ in what a line reports. The last
 * tests do the same with a pattern distance whose path can turn round.
 */
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/TextCommands/ValueCheckPolicy.h"
#include "Platform/Core/PythonTextCommandInfo.h"
#include "Platform/Core/ScopedValue.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/TextCommandInterpreter.h"
#include "Platform/Framework/ChoiceCommandInputs.h"
#include "Platform/Framework/CommandInputGroup.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Framework/RegisteredCmdInputs.h"
#include "Platform/Framework/StringCommandInputs.h"
#include "Platform/Framework/ToolPropertiesCommandInput.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Tests/Support/PathTest.h"
#include "Tests/Support/SessionTest.h"
#include "Tests/Support/TakingInputsAway.h"

#include <boost/algorithm/string/join.hpp>

#include <limits>
#include <optional>

namespace Kv::Test {

using namespace ValueCheckPolicy;
using testing::ElementsAre;
using testing::HasSubstr;

// A string input that is a parameter input as well. Later tests rely on this second base:
// SetString writes to such an input even when it is busy or read-only.
class ParameterNameInput : public StringCommandInputBase, public ParamCommandInputBase {
    KS_DECLARE_INTERFACE

public:
    static ParameterNameInput* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return created(new ParameterNameInput(set, id, info));
    }

private:
    using StringCommandInputBase::StringCommandInputBase;
};

KS_DEFINE_INTERFACE(Kv::Test::ParameterNameInput, StringCommandInputBase, ParamCommandInputBase)

namespace {

/// Called by the hooks of the inputs of another module below, with the input and the hook's name.
std::function<void(CommandInputBase&, const char*)> hookCalled;

/// Whatever ran before in the hook may have taken the input away.
void callOut(CommandInputBase& input, const Ks::Lifetime::Watch& life, const char* hook)
{
    // The callee may replace itself.
    if (const auto callee = hookCalled; callee && !life.expired())
        callee(input, hook);
}

/// An input of another module, whose hooks the platform calls while a value is set.
template <class Base>
class HookedInput : public Base {
public:
    static HookedInput* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return HookedInput::created(new HookedInput(set, id, info));
    }

protected:
    // Protected, so that HookedValueInput can inherit this constructor while other code has to go
    // through make.
    HookedInput(CommandInputSet* set, unsigned char id, Info* info) : Base(set, id, info) {}

    // The watch is taken before the base runs, because the base's hook may already lead to the end
    // of this input. It lives on the stack, so callOut can still ask it afterwards and then leaves
    // the input alone.
    void onValidate() override
    {
        const Ks::Lifetime::Watch life = this->watch();
        Base::onValidate();
        callOut(*this, life, "onValidate");
    }

    void onChanged() override
    {
        const Ks::Lifetime::Watch life = this->watch();
        Base::onChanged();
        callOut(*this, life, "onChanged");
    }
};

/// The same for an input that holds one value, which it may correct as it is stored.
template <class Base, class T>
class HookedValueInput final : public HookedInput<Base> {
public:
    // Hides the make of HookedInput, which would create an input without the onValueStored hook.
    static HookedValueInput* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return HookedValueInput::created(new HookedValueInput(set, id, info));
    }

private:
    using HookedInput<Base>::HookedInput;

    // The base sees the reference first and may change the value in place; the test is called
    // after that. T has to be the type that the base's hook takes, or override doesn't compile,
    // which is why Hooked chooses it.
    void onValueStored(T& value) override
    {
        const Ks::Lifetime::Watch life = this->watch();
        Base::onValueStored(value);
        callOut(*this, life, "onValueStored");
    }
};

// Chooses the wrapper from the value type of the input. A base that derives from CommandInput of
// bool, int or std::wstring gets HookedValueInput with that type, and other bases fall back to
// HookedInput, which has no value hook. The three constraints don't order each other, so a base
// that met two of them would be ambiguous.
template <class Base>
struct Hooked {
    using type = HookedInput<Base>;
};
template <class Base>
requires std::is_base_of_v<CommandInput<bool>, Base>
struct Hooked<Base> {
    using type = HookedValueInput<Base, bool>;
};
template <class Base>
requires std::is_base_of_v<CommandInput<int>, Base>
struct Hooked<Base> {
    using type = HookedValueInput<Base, int>;
};
template <class Base>
requires std::is_base_of_v<CommandInput<std::wstring>, Base>
struct Hooked<Base> {
    using type = HookedValueInput<Base, std::wstring>;
};

/// A real value of another module, which may answer a parameter value in its own way and hear of its changes.
class AnsweringRealInput final : public RealValueCommandInput {
public:
    static AnsweringRealInput* make(CommandInputSet* set, Info* info)
    {
        return created(new AnsweringRealInput(set, info));
    }

    /// What a plain input does.
    void take(const ParameterValue& parameter) { RealValueCommandInput::onParameterValueSet(parameter); }

    /// Null for `take`.
    std::function<void(const ParameterValue&)> answer;
    // Called from onChanged before hookCalled hears of the same change.
    std::function<void()> whenChanged;

private:
    AnsweringRealInput(CommandInputSet* set, Info* info)
        : RealValueCommandInput(set, 0, info, /*unit=*/nullptr, /*useManipulator=*/false)
    {}

    // With answer set, the input does just what answer does, which may be to store another number
    // or nothing at all. Since answer may also remove the input, the watch is taken first.
    void onParameterValueSet(const ParameterValue& parameter) override
    {
        const Ks::Lifetime::Watch life = watch();
        answer ? answer(parameter) : take(parameter);
        callOut(*this, life, "onParameterValueSet");
    }

    void onValueStored(double& number) override
    {
        const Ks::Lifetime::Watch life = watch();
        RealValueCommandInput::onValueStored(number);
        callOut(*this, life, "onValueStored");
    }

    void onValidate() override
    {
        const Ks::Lifetime::Watch life = watch();
        RealValueCommandInput::onValidate();
        callOut(*this, life, "onValidate");
    }

    // Two checks are needed here. whenChanged is a member, so it may be read only if the input
    // survived the base's hook; and whenChanged may itself remove the input, so callOut asks the
    // watch once more.
    void onChanged() override
    {
        const Ks::Lifetime::Watch life = watch();
        RealValueCommandInput::onChanged();
        if (!life.expired() && whenChanged)
            whenChanged();
        callOut(*this, life, "onChanged");
    }
};

/// A line and what it leaves in an undisturbed command.
struct SettingLine {
    const char* line;
    // Reads the inputs through the fixture's pointers at the time of the call, so call it after
    // the line has run and before the next start.
    std::function<bool()> tookEffect;
    const wchar_t* edited = nullptr; ///< the one input that then counts as edited by the user
};

/// A command with an input of every kind.
class ValueCommands : public SessionTest {
protected:
    // A test body therefore finds the inputs in place. A test that needs a listener calls start
    // again and gets a new set.
    ValueCommands() { start(); }

    // Pointers and references to earlier inputs must not be used after this call, because the
    // members then refer to new ones. The listener hears the events of the command, including
    // those raised while a test prepares its inputs; tests that count events allow for that.
    void start(std::function<void(CommandInputEvent&)> hear = {})
    {
        startCommand({.createInputs =
                          [this](CommandInputSet& set) {
                              real = AnsweringRealInput::make(&set, info(L"Real"));
                              check = add<BoolValueCommandInput>(set, L"Check");
                              flip = add<FlipCommandInput>(set, L"Flip");
                              button = add<ButtonCommandInput>(set, L"Button");
                              tabs = add<TabBarCommandInput>(set, L"Tabs");
                              list = add<MultiSelectCommandInput>(set, L"List");
                              // The item that the ChildItemSelect lines name; without it they
                              // would have nothing to select.
                              list->addItem(L"Top face");
                              group = add<CommandInputGroup>(set, L"Group");
                              ints = add<RangeCommandIntInput>(set, L"Ints");
                              floats = add<RangeCommandFloatInput>(set, L"Floats");
                              name = add<StringCommandInputBase>(set, L"Part name");
                              parameter = add<ParameterNameInput>(set, L"Parameter");
                              html = add<TextAreaCommandInputBase>(set, L"Html");
                              note = add<TextAreaCommandInput>(set, L"Note");
                              formula = add<TextAreaCommandInput>(set, L"Formula");
                              // Sets formula apart from note: in this mode SetTextAreaString
                              // stores its text as a quoted expression, as settingLines shows.
                              formula->setExpressionTextInputMode(true);
                          },
                      .hear = std::move(hear)});
    }

    /// Sets every input, with `awkward` for each text, and replays the recording on fresh inputs.
    void replayWhatEveryKindOfInputRecords(const std::wstring& awkward);

    /// A line for each kind of input.
    std::vector<SettingLine> settingLines();

    /// That the line left what it leaves undisturbed, after it answered `answered`.
    void expectCarriedOut(const SettingLine& setting, const std::string& answered)
    {
        // Code 0 with an empty message. A line that succeeded but had something to report would
        // fail here too.
        EXPECT_EQ(answered, "0: ") << setting.line;
        EXPECT_TRUE(setting.tookEffect()) << setting.line;
        // Goes through the whole set, so a line that marks a second input as edited fails as well.
        // The set is reached through real, which must still exist.
        for (const CommandInputBase* input : real->commandInputSet()->inputs())
            EXPECT_EQ(input->editedByUI(), setting.edited && input->key() == setting.edited) << setting.line;
    }

    template <class Input>
    Input* add(CommandInputSet& set, const std::wstring& key)
    {
        // Makes the hooked wrapper instead of the input itself, so that hookCalled hears of it.
        // Callers see the plain input type.
        return Hooked<Input>::type::make(&set, 0, info(key));
    }

    /// Everything that the inputs hold.
    auto state() const
    {
        // The tuple holds copies, so a state taken from one set of inputs can be compared after
        // start has replaced them. Numbers are compared exactly.
        return std::tuple(real->value(), real->parameterValue(), real->selectableRealValueState(), check->value(),
                          flip->value(), button->value(), tabs->value(), list->isItemSelected(L"Top face"),
                          group->isGroupSelected(), group->isGroupCollapsed(), ints->value(0), ints->value(1),
                          floats->value(0), floats->value(1), name->value(), html->value(), note->value(),
                          formula->value());
    }

    void makeAllReadOnly()
    {
        for (CommandInputBase* input : real->commandInputSet()->inputs())
            input->readOnly(true);
    }

    /// "CODE: MESSAGE" for a line of the area "Commands".
    static std::string answer(const std::string& line)
    {
        // A plain success becomes "0: ", a refused line starts with "1: ", and a value that a
        // check found to differ starts with "4: ".
        const Ks::TextCommandResult result = run("Commands." + line);
        return std::to_string(result.code) + ": " + Ks::ToHString(result.message);
    }

    // Filled by start through createInputs. After a listener has taken an input away, its pointer
    // must not be followed until start has run again.
    AnsweringRealInput* real;
    // The common base type lets a test loop over the three; the same holds for the text inputs
    // below.
    CommandInput<bool>*check, *flip, *button;
    TabBarCommandInput* tabs;
    MultiSelectCommandInput* list;
    CommandInputGroup* group;
    RangeCommandIntInput* ints;
    RangeCommandFloatInput* floats;
    CommandInput<std::wstring>*name, *parameter, *html;
    TextAreaCommandInput *note, *formula;
};

TEST_F(ValueCommands, AreRegisteredWithTheirHelpAndTheirPythonDescriptions)
{
    std::vector<std::string> listed;
    for (const Ks::TextCommand* command : Ks::TextCommand::all()) {
        if (!command->fullName().starts_with(L"Commands."))
            continue;
        EXPECT_EQ(command->listing(), Ks::TextCommand::Listing());
        // The nine characters cut off are "Commands.". A row is name, parameter format and help,
        // and for a command with a Python description also its formats, keywords and markers, as
        // in "SetDouble|%s%f|...|sd %s%f name,value". SetIntValues has no such description, so its
        // row ends with the help text.
        std::string row = Ks::ToHString(command->fullName().substr(9)) + '|' + command->parameterFormat() + '|' +
                          Ks::ToHString(command->helpText());
        if (const Ks::PythonTextCommandInfo* python = command->pythonInfo()) {
            EXPECT_EQ(python->command(), command);
            const auto& signature = python->signature();
            row += '|' + signature.argumentFormat + ' ' + signature.parameterFormat + ' ' +
                   boost::join(signature.keywords, ",") + (signature.optionalParameterFormat ? " optional" : "") +
                   (signature.flags ? " flags" : "");
        }
        listed.push_back(row);
    }
    // Keeps the first 18 rows, so the test pins the order of registration too. With fewer
    // commands, resize would add empty rows and the match below would fail. A command added among
    // these needs both a higher number here and its own row.
    listed.resize(18); // those of the sample add-in follow

    const std::string set = "Given a target label set ";
    EXPECT_THAT(
        listed,
        ElementsAre("SetDouble|%s%f|" + set + "a double as its value|sd %s%f name,value",
                    "SetString|%s%s|" + set + "a string as its value|ss %s%s name,value",
                    "SetGroup|%s%s%d|Set group status value|ssi %s%s%d name,part,value",
                    "SetBool|%s%d|" + set + "a bool as its value|sd %s%d name,value",
                    "SetSameLineCheckBox|%s%d|" + set + "its same line checkbox state",
                    "SetButtonValue|%s%d|" + set + "a bool as its value",
                    "SetIntValue|%s%d|" + set + "an int as its value|si %s%d name,value",
                    "SetIntValues|%s%d%d|" + set + "an int as its value",
                    "SetTabIndex|%s%d|" + set + "an int as its value (tab index)|si %s%d name,value",
                    "SetDoubleValue|%s%f|" + set + "a double as its value|sd %s%f name,value",
                    "SetDoubleValues|%s%f%f|" + set + "a double as its value|sdd %s%f%f name,value1,value2",
                    "SetTextAreaString||" + set + "a textAreaString as its value",
                    "SetTextAreaExpressionString||" + set + "a textAreaExpressionString as its value",
                    "SetHTMLTextAreaString||" + set + "a textAreaString using HTML as its value",
                    "ChildItemSelect|%s%s%d|" + set + "the selection state of an input|ssi %s%s%d input,item,value",
                    "Select||Select an object using ONK.|O %x selection optional",
                    "SetSelections||" + set + "a transform as its value|sO %s%x input,selections optional flags",
                    "EnableSelectionInput||MakeSure the given selection input is enabled|s %s name"));
}

// The conditions capture the fixture, not the inputs, so one table serves whatever inputs the
// latest start made. They assume fresh inputs and just the one line: after SetIntValue Ints -3,
// for example, the second number must still be 0. Don't run two of the lines on the same inputs.
std::vector<SettingLine> ValueCommands::settingLines()
{
    // In SetDouble, the fourth value after the name is the input's own value: 6 '2*d' '' -6 leaves
    // parameter value 6 and value -6. A flag takes any number but 0 as true, so SetBool Check 5
    // ticks the box. A group part is matched by case, and grouparrow changes nothing yet succeeds.
    // Text area words become lines, so a "" b gives a, an empty line and b. In expression mode the
    // text is quoted and its quotes doubled: it's becomes 'it''s', and no text becomes ''.
    return {
        {"SetDouble Real 2.5", [&] { return real->parameterValue() == 2.5 && real->value() == 2.5; }, L"Real"},
        {"SetDouble Real 6 '2*d' 'd7'",
         [&] { return real->parameterValue() == RealValueCommandInput::ParameterValue(6, L"2*d", L"d7"); }},
        {"SetDouble Real 6 '2*d' '' -6", [&] { return real->parameterValue().value() == 6 && real->value() == -6; }},
        {"SetDouble Real 6 \"\" x", [&] { return real->parameterValue() == 6.0; }},
        {"SetSameLineCheckBox Real 1", [&] { return real->selectableRealValueState(); }},
        {"SetBool Check 5", [&] { return check->value(); }, L"Check"},
        {"SetBool Flip 1", [&] { return flip->value(); }, L"Flip"},
        {"SetButtonValue Button 1", [&] { return button->value(); }, L"Button"},
        {"SetTabIndex Tabs 2", [&] { return tabs->value() == 2; }},
        {"ChildItemSelect List \"Top face\" 1", [&] { return list->isItemSelected(L"Top face"); }},
        {"SetGroup Group GroupCheckBox 1", [&] { return group->isGroupSelected() && !group->isGroupCollapsed(); }},
        {"SetGroup Group GroupArrow 1", [&] { return !group->isGroupSelected() && group->isGroupCollapsed(); }},
        {"SetGroup Group grouparrow 1", [&] { return !group->isGroupSelected() && !group->isGroupCollapsed(); }},
        {"SetGroup Group", [&] { return !group->isGroupSelected() && !group->isGroupCollapsed(); }},
        {"SetIntValue Ints -3", [&] { return ints->value(0) == -3 && ints->value(1) == 0; }, L"Ints"},
        {"SetIntValues Ints 3 4", [&] { return ints->value(0) == 3 && ints->value(1) == 4; }},
        {"SetDoubleValue Floats 0.1", [&] { return floats->value(0) == 0.1f; }, L"Floats"},
        {"SetDoubleValue Floats -3.4028235e38", [&] { return floats->value(0) == -std::numeric_limits<float>::max(); },
         L"Floats"},
        {"SetDoubleValues Floats 0.1 0.7", [&] { return floats->value(0) == 0.1f && floats->value(1) == 0.7f; }},
        {"SetString \"Part name\" Arm", [&] { return name->value() == L"Arm"; }, L"Part name"},
        {"SetString Parameter Arm", [&] { return parameter->value() == L"Arm"; }, L"Parameter"},
        {"SetHTMLTextAreaString Html a<spc>b<dq>c", [&] { return html->value() == L"a b\"c"; }, L"Html"},
        {"SetHTMLTextAreaString Html <lt>a<spc>b<lt>dq>", [&] { return html->value() == L"<lt>a b<lt>dq>"; }, L"Html"},
        {"SetTextAreaString Note a \"\" b", [&] { return note->value() == L"a\n\nb"; }, L"Note"},
        {"SetTextAreaString Formula it's", [&] { return formula->value() == L"'it''s'"; }, L"Formula"},
        {"SetTextAreaString Formula", [&] { return formula->value() == L"''"; }, L"Formula"},
        {"SetTextAreaExpressionString Formula a b", [&] { return formula->value() == L"a\nb"; }, L"Formula"},
    };
}

TEST_F(ValueCommands, SetTheirInputsWhetherOrNotThePolicyChecks)
{
    // The list copies the default policy before ScopedValue changes it, so the first round runs
    // under the default and the second under 0.
    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const SettingLine& setting : settingLines()) {
            // Fresh inputs for each line, since the conditions of settingLines also look at values
            // that the line should leave alone.
            start();
            expectCarriedOut(setting, answer(setting.line));
        }
    }
}

TEST_F(ValueCommands, CarryOutTheirLineOnAnInputThatAListenerDisablesOrWhenItTouchesAnother)
{
    std::vector<TakingAway> ways(std::begin(kWaysOfTouchingAnotherInput), std::end(kWaysOfTouchingAnotherInput));
    // Of the ways of taking an input away, this keeps those after which the input still exists.
    // The others can't meet expectCarriedOut, and a later test covers them.
    std::ranges::copy_if(kWaysOfTakingAnInputAway, std::back_inserter(ways), &TakingAway::inputLivesOn);
    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const TakingAway& way : ways) {
            for (const SettingLine& setting : settingLines()) {
                SCOPED_TRACE(testing::Message() << "a listener that " << way.name << ", under " << policy);
                // The line runs twice. The first run counts the changes that it raises when nobody
                // interferes, and the second must raise as many although a listener acts at the
                // first of them.
                int changes = 0;
                const auto countChanges = [&](CommandInputEvent& event) {
                    changes += CommandInputValueChangeEvent::changedInput(&event) != nullptr;
                };
                start(countChanges);
                answer(setting.line);
                // Reads the count and sets it back to 0, so that the second run counts from the
                // start again.
                const int undisturbed = std::exchange(changes, 0);

                start([&](CommandInputEvent& event) {
                    // Counting comes first: the test for changes == 1 below then means that this
                    // event is the first change, and changes caused by the way itself can't set it
                    // off again.
                    countChanges(event);
                    if (CommandInputBase* changed = CommandInputValueChangeEvent::changedInput(&event);
                        changed && changes == 1)
                        way.takeAway(*changed);
                });
                list->disable(); // so that there is an input to enable
                expectCarriedOut(setting, answer(setting.line));
                EXPECT_EQ(changes, undisturbed) << setting.line;
            }
        }
    }
}

TEST_F(ValueCommands, EveryCallOutOfEveryLineMayTakeTheInputAwayOrTouchAnyInput)
{
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.insert(ways.end(), std::begin(kWaysOfTouchingAnotherInput), std::end(kWaysOfTouchingAnotherInput));
    // Only the call-outs of the line count.
    std::function<void(CommandInputBase&, const std::string&)> reached;
    // True only while answerHearing runs the line. Building the inputs and disabling the list may
    // raise events as well, and these must not shift the numbering of the call-outs.
    bool inLine = false;
    const auto reach = [&](CommandInputBase& input, const std::string& what) {
        if (inLine)
            reached(input, what);
    };
    const auto answerHearing = [&](const char* line) {
        start([&](CommandInputEvent& event) { reach(*event.commandInput(), event.getInterfaceId()->name()); });
        list->disable(); // so that there is an input to enable
        // Goes back to false when answerHearing returns, after the answer has been computed, so
        // events from the next start aren't counted.
        const Ks::ScopedValue hearing(inLine, true);
        return answer(line);
    };
    // Hooks and command events both end in reach, so their call-outs form one sequence, in the
    // order in which they happen.
    hookCalled = reach;

    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const SettingLine& setting : settingLines()) {
            // A first, undisturbed run writes down each call-out of the line. Its length sets how
            // many runs follow, one for each call-out and way; the names serve the trace alone.
            // This relies on the line making the same call-outs, up to the chosen one, each time.
            std::vector<std::string> callOuts;
            reached = [&](CommandInputBase& input, const std::string& what) {
                callOuts.push_back(what + " of " + Ks::ToHString(input.key()));
            };
            answerHearing(setting.line);

            for (std::size_t at = 0; at < callOuts.size(); ++at) {
                for (const TakingAway& way : ways) {
                    SCOPED_TRACE(testing::Message()
                                 << setting.line << ": " << callOuts[at] << " " << way.name << ", under " << policy);
                    std::size_t reachedSoFar = 0;
                    bool acted = false;
                    int reachedAfterwards = 0;
                    // The counter is compared before it grows, so at == 2 acts on the third
                    // call-out. acted is set before the way runs, so call-outs that the way itself
                    // causes count as afterwards.
                    reached = [&, &way = way](CommandInputBase& input, const std::string&) {
                        if (acted)
                            ++reachedAfterwards;
                        else if (reachedSoFar++ == at) {
                            acted = true;
                            way.takeAway(input);
                        }
                    };
                    const std::string answered = answerHearing(setting.line);
                    // Fails if the repeated run made fewer call-outs than the first one, in which
                    // case the chosen one was never reached.
                    ASSERT_TRUE(acted);
                    if (way.inputLivesOn)
                        expectCarriedOut(setting, answered);
                    else {
                        EXPECT_EQ(answered, "0: ");
                        // Once the input is gone, neither a hook nor an event of any input in the
                        // command may follow.
                        EXPECT_EQ(reachedAfterwards, 0);
                    }
                }
            }
        }
    }
    hookCalled = {};
}

TEST_F(ValueCommands, ACheckingPolicyReportsWhatAListenerThatDisabledTheInputLeftInIt)
{
    // Take SetIntValue Ints 3: the listener hears the change, disables the input and writes 99.
    // Under policy 0 the answer then names "99" instead of "3", while the default policy answers
    // plain success. For SetDouble the 9 does not last, because the line sets the number once more
    // after the first change.
    const struct {
        const char* line;
        std::function<void()> overwrite;
        const char* difference; ///< null where a later step of the line sets the value again
    } cases[] = {
        {"SetIntValue Ints 3", [&] { ints->value(0, 99); }, R"("99" instead of "3")"},
        {"SetBool Check 1", [&] { check->value(false, /*silent=*/true); }, R"("0" instead of "1")"},
        {"SetString \"Part name\" Arm", [&] { name->value(L"Leg", /*silent=*/true); }, R"("Leg" instead of "Arm")"},
        {"SetDouble Real 3", [&] { real->value(9.0, /*silent=*/true); }, nullptr},
    };
    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const auto& [line, overwrite, difference] : cases) {
            bool disabled = false;
            start([&, &overwrite = overwrite](CommandInputEvent& event) {
                CommandInputBase* changed = CommandInputValueChangeEvent::changedInput(&event);
                // The flag is set before overwrite runs, so a change that overwrite raises finds
                // it set and doesn't start the listener's work again.
                if (changed && !std::exchange(disabled, true)) {
                    changed->disable();
                    overwrite();
                }
            });
            EXPECT_EQ(answer(line),
                      policy == 0 && difference
                          ? std::string("4: The command input is disabled. Unexpected value ") + difference
                          : "0: ")
                << line;
            if (!difference) {
                EXPECT_EQ(real->value(), 3.0) << line;
            }
        }
    }
}

TEST_F(ValueCommands, StopWithoutTouchingTheirInputWhenAListenerTakesItAway)
{
    // Each line must raise at least one change on fresh inputs, as the assertion on takenAway
    // demands. That is why SetGroup Group without a part, which alters nothing, isn't among them.
    const char* lines[] = {
        "SetDouble Real 2.5",
        "SetDouble Real 6 '' ''",
        "SetDouble Real 6 '' '' -6",
        "SetSameLineCheckBox Real 1",
        "SetBool Check 5",
        "SetBool Flip 1",
        "SetButtonValue Button 1",
        "SetTabIndex Tabs 2",
        "ChildItemSelect List \"Top face\" 1",
        "SetGroup Group GroupCheckBox 1",
        "SetGroup Group GroupArrow 1",
        "SetIntValue Ints -3",
        "SetIntValues Ints 3 4",
        "SetDoubleValue Floats 0.1",
        "SetDoubleValues Floats 0.1 0.7",
        "SetString \"Part name\" Arm",
        "SetString Parameter Arm",
        "SetHTMLTextAreaString Html a<spc>b",
        "SetTextAreaString Note a b",
        "SetTextAreaExpressionString Formula a b",
    };
    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const auto& [name, takeAway, inputLivesOn] : kWaysOfTakingAnInputAway) {
            if (inputLivesOn)
                continue;
            for (const char* line : lines) {
                SCOPED_TRACE(testing::Message() << "a listener that " << name << ": " << line);
                // Compared with null but never followed, because the input that it points to may
                // be gone by then.
                CommandInputBase* takenAway = nullptr;
                int changesHeard = 0;
                start([&, &takeAway = takeAway](CommandInputEvent& event) {
                    CommandInputBase* changed = CommandInputValueChangeEvent::changedInput(&event);
                    if (!changed)
                        return;
                    ++changesHeard;
                    // Stored before the input is taken away, so that a further change is counted
                    // but doesn't take anything away again.
                    if (!std::exchange(takenAway, changed))
                        takeAway(*changed);
                });
                // An input that vanishes halfway is no failure of the line: it stops and reports
                // success.
                EXPECT_EQ(answer(line), "0: ");
                ASSERT_NE(takenAway, nullptr);
                // SetIntValues Ints 3 4 would raise a second change for its second number. One
                // change in total shows that the line stopped after the first.
                EXPECT_EQ(changesHeard, 1);
            }
        }
    }
}

TEST_F(ValueCommands, TheHooksOfARealValueOfAnotherModuleMayTakeItAwayOrTouchAnyInput)
{
    using Lines = std::vector<std::pair<const char*, double>>;
    const Lines numberOrParameter = {{"SetDouble Real 2.5", 2.5}, {"SetDouble Real 6 '' ''", 6.0}};
    Lines anyLine = numberOrParameter;
    anyLine.emplace_back("SetDouble Real 6 '' '' -6", -6.0);
    const struct {
        const char* hook;
        // Puts the given action into one of the input's two hooks. It has to be called after
        // start, which makes a new real without any action.
        std::function<void(std::function<void()>)> arm;
        // A reference to one of the two lists above, which outlive the table.
        const Lines& lines;
    } hooks[] = {
        {"takes a parameter value",
         [&](std::function<void()> act) {
             // act is captured by value, because the parameter of arm is gone when the hook runs.
             // The value is taken before act, since act may remove the input and nothing may touch
             // it after that.
             real->answer = [this, act](const RealValueCommandInput::ParameterValue& parameter) {
                 real->take(parameter);
                 act();
             };
         },
         numberOrParameter},
        {"hears of its change", [&](std::function<void()> act) { real->whenChanged = std::move(act); }, anyLine},
    };
    std::vector<TakingAway> ways(std::begin(kWaysOfTakingAnInputAway), std::end(kWaysOfTakingAnInputAway));
    ways.insert(ways.end(), std::begin(kWaysOfTouchingAnotherInput), std::end(kWaysOfTouchingAnotherInput));

    for (const auto& [hook, arm, lines] : hooks) {
        for (const TakingAway& way : ways) {
            for (const auto& [line, number] : lines) {
                SCOPED_TRACE(testing::Message() << "an input that " << hook << " and " << way.name << ": " << line);
                bool acted = false;
                int heardAfterwards = 0;
                // Adds 0 until the action has begun and 1 for each event from then on, including
                // events that the action itself raises.
                start([&](CommandInputEvent&) { heardAfterwards += acted; });
                list->disable(); // so that there is an input to enable
                // The line may reach the same hook twice, once for the parameter value and once
                // for the value. The exchange makes the way act the first time only.
                arm([&, &way = way] {
                    if (!std::exchange(acted, true))
                        way.takeAway(*real);
                });

                EXPECT_EQ(answer(line), "0: ");
                ASSERT_TRUE(acted);
                if (way.inputLivesOn)
                    EXPECT_EQ(real->value(), number);
                else
                    EXPECT_EQ(heardAfterwards, 0);
            }
        }
    }
}

TEST_F(ValueCommands, ANumberReplacesTheExpressionAndIsNoEditOutsideAReplay)
{
    // The number stays 6 and just the expression differs, so a line that did nothing for an equal
    // number would leave "2*d" behind.
    real->parameterValue({6.0, L"2*d"});

    // Runs the line through the interpreter directly. The same kind of line sent through answer
    // leaves the input marked as edited by the user.
    EXPECT_TRUE(Ks::TextCommandInterpreter::execute("Commands.SetDouble Real 6").succeeded());

    EXPECT_EQ(real->parameterValue().expression(), L"");
    EXPECT_FALSE(real->editedByUI());
}

TEST_F(ValueCommands, ANumberGoesInAsAParameterValueAndThenAsTheValueWhateverTheInputOrItsListenersMadeOfIt)
{
    using ParameterValue = RealValueCommandInput::ParameterValue;
    // Each case starts at 1 with the expression "d" and sets 2.5. The line first hands over a
    // parameter value and then sets the value, which gives two changes. An input that answers with
    // -2.5 still ends on 2.5 because of the second step, and one that ignores the first step
    // raises one change. Where values are rounded, both steps give 3 and both are still heard.
    const struct {
        const char* input;
        std::function<void(const ParameterValue&)> answer;
        bool rounds;
        std::function<void()> atFirstChange;
        double ends;
        int changes;
    } cases[] = {
        {"takes the parameter value", nullptr, false, nullptr, 2.5, 2},
        {"answers it with another number", [&](const ParameterValue&) { real->take(ParameterValue(-2.5)); }, false,
         nullptr, 2.5, 2},
        {"ignores a bare parameter value", [](const ParameterValue&) {}, false, nullptr, 2.5, 1},
        {"rounds every value", nullptr, /*rounds=*/true, nullptr, 3.0, 2},
        {"has a listener that writes another number at the first change", nullptr, false,
         [&] { real->value(9.0, /*silent=*/true); }, 2.5, 2},
    };
    for (const auto& [story, answerWith, rounds, atFirstChange, ends, changes] : cases) {
        SCOPED_TRACE(testing::Message() << "an input that " << story);
        int changesHeard = 0;
        // Held back until the input is prepared: setting the parameter value below could raise a
        // first change too early and use up atFirstChange.
        bool listening = false;
        start([&, &atFirstChange = atFirstChange](CommandInputEvent& event) {
            if (!CommandInputValueChangeEvent::changedInput(&event))
                return;
            if (++changesHeard == 1 && listening && atFirstChange)
                atFirstChange();
        });
        real->parameterValue({1.0, L"d"});
        real->setPositiveIntValuesOnly(rounds);
        // Drops the changes that the preparation raised, so that the count covers the line alone.
        changesHeard = 0;
        // Optional, so that a hook that was never called can be told from one that found a number.
        std::optional<double> heldWhenAnswering;
        real->answer = [&, &answerWith = answerWith](const ParameterValue& parameter) {
            heldWhenAnswering = real->value();
            EXPECT_EQ(real->parameterValue().expression(), L"");
            answerWith ? answerWith(parameter) : real->take(parameter);
        };

        listening = true;
        EXPECT_EQ(answer("SetDouble Real 2.5"), "0: ");

        // The hook is asked while the input still holds its old number 1, although the expression
        // "d" is already cleared by then.
        EXPECT_EQ(heldWhenAnswering, 1.0);
        EXPECT_EQ(real->value(), ends);
        EXPECT_EQ(changesHeard, changes);
        EXPECT_TRUE(real->editedByUI());
    }
}

TEST_F(ValueCommands, ASetStringWithoutATextEmptiesTheText)
{
    // A fresh input may hold no text at all, so it is given one first; otherwise emptying it would
    // prove nothing.
    replay("Commands.SetString \"Part name\" Arm");

    EXPECT_EQ(answer("SetString \"Part name\""), "0: ");
    EXPECT_EQ(name->value(), L"");
}

TEST_F(ValueCommands, ReplayWhatEveryKindOfInputRecords)
{
    // The first text has a leading slash, quotes, and a backslash and the letter n right before a
    // real line break, which must not be confused. The second holds pieces that look like the
    // marks for special characters, such as <lt>, and must come back as they are.
    for (const std::wstring awkward : {L"/a \"b\"\\n\n# c", L"x<y <lt> <<sp>> <dq z>"}) {
        SCOPED_TRACE(Ks::ToHString(awkward));
        replayWhatEveryKindOfInputRecords(awkward);
    }
}

void ValueCommands::replayWhatEveryKindOfInputRecords(const std::wstring& awkward)
{
    start();
    const std::string transcript = record([&] {
        // Value and parameter value differ in sign, so a recording that kept just one of them
        // would not restore the other.
        real->parameterValue({0.1, awkward, L"d 1"}, -0.1);
        real->selectableRealValueState(true);
        for (CommandInput<bool>* input : {check, flip, button})
            input->value(true, /*silent=*/false);
        tabs->value(3, /*silent=*/false);
        list->selectItem(L"Top face", true);
        group->isGroupSelected(true);
        group->isGroupCollapsed(true);
        for (const int index : {0, 1}) {
            // 1000000 and 1000001 differ in the seventh digit, so numbers recorded with six digits
            // would come back equal.
            ints->value(index, 1'000'000 + index);
            floats->value(index, 0.1f + index);
        }
        for (auto* input : std::vector<CommandInput<std::wstring>*>{name, html, note, formula})
            input->value(awkward, /*silent=*/false);
    });
    // Taken before start replaces the inputs with fresh ones that the transcript has to fill.
    const auto recorded = state();

    start();
    const Ks::ScopedValue checking(valueCheckPolicy, kDontSetReadOnly);
    replay(transcript);

    EXPECT_EQ(state(), recorded);
}

TEST_F(ValueCommands, PassOnARefusalOfThePlatformAsItCame)
{
    const Ks::ScopedValue checking(valueCheckPolicy, std::uint64_t{0});
    // Makes the platform refuse the inputs. The parameter input is busy too, which the last step
    // of this test needs.
    for (CommandInputBase* input : real->commandInputSet()->inputs())
        input->busy(true);
    const auto before = state();

    const std::pair<const CommandInputBase*, const char*> cases[] = {{real, "SetDouble Real 3"},
                                                                     {name, "SetString \"Part name\" Arm"}};
    for (const auto& [input, line] : cases) {
        // Asks the platform directly and compares the line's answer with that, so the test doesn't
        // depend on the platform's wording.
        const Ks::TextCommandResult refusal = TranscriptUtil::checkInput(input, L"");
        // The codes 0, 1 and 4 are those that the lines of this area give in the other tests. A
        // different code can therefore only match if the refusal was passed on.
        ASSERT_THAT(refusal.code, testing::Not(testing::AnyOf(0, 1, 4)));
        ASSERT_FALSE(refusal.status.succeeded());

        // Uses run and not answer, because answer drops the status that is compared here.
        const Ks::TextCommandResult result = run(std::string("Commands.") + line);
        EXPECT_EQ(result.code, refusal.code) << line;
        EXPECT_EQ(result.message, refusal.message) << line;
        EXPECT_EQ(result.status.message(), refusal.status.message()) << line;
        EXPECT_FALSE(result.status.succeeded()) << line;
    }
    EXPECT_EQ(state(), before);

    // The platform is not asked about an input that edits a model parameter.
    EXPECT_EQ(answer("SetString Parameter d7"), "0: ");
    EXPECT_EQ(parameter->value(), L"d7");
}

TEST_F(ValueCommands, AFaultyLineFailsAndSetsNothing)
{
    // The float limits lie close together: 3.4028235e38 still rounds to the largest float and is
    // accepted in settingLines, while 3.4028236e38 lies beyond the halfway point to the next step
    // and is refused. Where two parameters are wrong, as in SetIntValues Ints 3000000000 x, the
    // first is named. An input of the wrong kind counts as no match for the text lines, but
    // SetGroup and SetTabIndex name both kinds.
    const std::pair<const char*, const char*> cases[] = {
        {"SetDouble Real wide", "Parameter 'value' is expected to be a finite number but it is 'wide'."},
        {"SetDouble Real nan", "'value'"},
        {"SetDouble Real 1e999", "'value'"},
        {"SetDouble Real 1 'a' '' x", "'inputValue'"},
        {"SetDouble Real", "Unsupported number of parameters"},
        {"SetDouble Real 1 'a'", "Unsupported number of parameters"},
        {"SetDouble Real 1 'a' '' 1 1", "Unsupported number of parameters"},
        {"SetDoubleValues Floats 1 1e39", "'value2'"},
        {"SetDoubleValue Floats 3.4028236e38", "'value'"},
        {"SetIntValues Ints 1", "Parameter 'value2' is missing."},
        {"SetIntValues Ints 3000000000 x", "'value1'"},
        {"SetTabIndex Tabs 1.5", "'value'"},
        {"SetBool Check", "'value' is missing"},
        {"SetGroup Group GroupArrow yes", "'value'"},
        {"ChildItemSelect List", "'value' is missing"},
        {"SetHTMLTextAreaString Html a b", "Not enough parameters"},
        {"SetString Nobody a", "There are no matching command inputs"},
        {"SetTextAreaString Html a", "There are no matching command inputs"},
        {"SetGroup Nobody GroupArrow 1", "Target label 'Nobody' does not match any command input: (TestCommand"},
        {"SetGroup Tabs GroupArrow 1",
         "Target label 'Tabs' is expected to be 'Kv::CommandInputGroup' but it is 'Kv::TabBarCommandInput'."},
    };
    // Gives some inputs values other than their first ones, so that a faulty line that reset one
    // of them would show.
    replay("Commands.SetDouble Real 7\nCommands.SetBool Check 1\nCommands.SetString \"Part name\" Arm");
    const auto before = state();

    for (const auto& [line, message] : cases) {
        EXPECT_THAT(answer(line), testing::AllOf(testing::StartsWith("1: "), HasSubstr(message))) << line;
        // In SetDoubleValues Floats 1 1e39 the first number is valid, yet it must not be stored:
        // the whole line is read before anything is set.
        EXPECT_EQ(state(), before) << line;
    }
}

TEST_F(ValueCommands, ACheckingPolicyReportsWhatAnInputHoldsInstead)
{
    // The values go in before the inputs become read-only, so that the lines have something to be
    // compared with.
    real->value(1000.0, /*silent=*/false);
    floats->value(0, 1.0f);
    name->value(L"Arm", /*silent=*/false);
    makeAllReadOnly();
    const auto before = state();

    // Small differences pass in proportion to the number: 1000.0000001 matches 1000 and 1000.01
    // does not, and 1e-12 is still reported against 0. Text is compared by case. Flags are
    // compared as 0 or 1, so 7 is reported as "1". Null marks a line that brings no report, such
    // as ChildItemSelect, although the item is not selected.
    const std::pair<const char*, const char*> cases[] = {
        {"SetDouble Real 1000.0000001", nullptr},
        {"SetDouble Real 1000.01", R"("1000" instead of "1000.01")"},
        {"SetDouble Real 3 '' ''", R"("1000" instead of "3")"},
        {"SetDouble Real 3 'd' ''", nullptr},
        {"SetDoubleValue Floats 1.0000005", nullptr},
        {"SetDoubleValues Floats 1 1e-12", R"("0" instead of "1e-12")"},
        {"SetIntValues Ints 3 4", R"("0" instead of "3")"},
        {"SetBool Flip 7", R"("0" instead of "1")"},
        {"SetString \"Part name\" arm", R"("Arm" instead of "arm")"},
        {"ChildItemSelect List \"Top face\" 1", nullptr},
    };
    const std::string report =
        "4: The command input is read-only. Kprobe does not set the value, only checks it. Unexpected value ";
    for (const auto& [line, difference] : cases) {
        // Under the default policy the same line succeeds without a report, and the input keeps
        // its value all the same.
        EXPECT_EQ(answer(line), "0: ") << line;
        const Ks::ScopedValue checking(valueCheckPolicy, kDontSetReadOnly);
        EXPECT_EQ(answer(line), difference ? report + difference : "0: ") << line;
        EXPECT_EQ(state(), before) << line;
    }

    const Ks::ScopedValue checking(valueCheckPolicy, kDontSetReadOnly);
    // The number now agrees at 3 and the expression does not, so the report is about the
    // expression.
    real->parameterValue({3.0, L"d"});
    EXPECT_EQ(answer("SetDouble Real 3 '' ''"), report + R"("d" instead of "")");
    // Here the parameter value and the empty expression agree, but the value is -3, which gets a
    // message of its own.
    real->parameterValue({3.0}, -3.0);
    EXPECT_EQ(answer("SetDouble Real 3 '' ''"),
              R"(4: Unexpected: expression is the same - "", but the values differ. "-3" instead of "3".)");
}

TEST_F(ValueCommands, ThePolicyPassesOverInputsByTheirState)
{
    // The steps build on each other: enter adds a state and none is left again, so the list in the
    // report grows from "suspended" to all four. In each row dontCheck is dontSet moved up by four
    // bits, as 0x80 and 0x800 show.
    const struct {
        std::function<void()> enter;
        std::uint64_t dontSet, dontCheck;
        const char* states;
    } steps[] = {
        {[&] { tabs->suspended(true); }, 0x80, 0x800, "is suspended. "},
        {[&] { tabs->visible(false); }, 0x20, 0x200, "is hidden, suspended. "},
        {[&] { tabs->disable(); }, 0x40, 0x400, "is disabled, hidden, suspended. "},
        {[&] { tabs->readOnly(true); }, 0x10, 0x100, "is read-only, disabled, hidden, suspended. "},
    };
    const auto answerUnder = [&](std::uint64_t policy) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        // Back to 0 without an event, so that the value afterwards tells whether the line wrote
        // its 1.
        tabs->value(0, /*silent=*/true);
        return answer("SetTabIndex Tabs 1");
    };
    EXPECT_EQ(valueCheckPolicy, 0x1014u);

    for (const auto& [enter, dontSet, dontCheck, states] : steps) {
        // Before enter, the input isn't in the state that this bit is about, so the line sets its
        // value as usual, whatever states the earlier steps added.
        EXPECT_EQ(answerUnder(dontSet), "0: ") << states;
        enter();
        // Now the bit applies: the value stays 0, the check finds that it isn't 1, and the report
        // lists the states.
        EXPECT_THAT(answerUnder(dontSet), HasSubstr(states));
        // With both bits the line neither sets nor checks, so it succeeds while the value stays 0.
        EXPECT_EQ(answerUnder(dontSet | dontCheck), "0: ") << states;
        EXPECT_EQ(tabs->value(), 0) << states;
    }
}

TEST_F(ValueCommands, GroupsSameLineCheckBoxesAndParametersAreSetEvenWhenReadOnly)
{
    // Under the default policy a read-only input keeps its value for lines such as SetDouble, as
    // an earlier test shows. The three lines here write nonetheless.
    makeAllReadOnly();

    replay(
        "Commands.SetGroup Group GroupArrow 1\nCommands.SetSameLineCheckBox Real 1\nCommands.SetString Parameter d7");

    EXPECT_TRUE(group->isGroupCollapsed());
    EXPECT_TRUE(real->selectableRealValueState());
    EXPECT_EQ(parameter->value(), L"d7");
}

TEST_F(ValueCommands, LookInTheCommandThenAmongTheRegisteredInputsThenInThePanels)
{
    // A set without a command, so a line can find its inputs only by way of the registration or a
    // panel.
    auto elsewhere = CommandInputSet::make(/*command=*/nullptr);
    // Has the same key as an input of the command. The command is searched first, so this one must
    // stay at 0.
    auto* shadowed = add<TabBarCommandInput>(*elsewhere, L"Tabs");
    auto* registered = add<TabBarCommandInput>(*elsewhere, L"Page");
    RegisteredCmdInputs::add(*shadowed);
    RegisteredCmdInputs::add(*registered);
    auto* hiddenPanel = add<ToolPropertiesCommandInput>(*elsewhere, L"Hidden");
    hiddenPanel->visible(false);
    // An input of another kind under the same key, in the panel that comes first. While that panel
    // is hidden, the search goes past it to the shown one.
    add<FlipCommandInput>(*hiddenPanel->panelInputs(), L"Page");
    auto* inPanel =
        add<TabBarCommandInput>(*add<ToolPropertiesCommandInput>(*elsewhere, L"Shown")->panelInputs(), L"Page");

    replay("Commands.SetTabIndex Tabs 1\nCommands.SetTabIndex Page 2");
    endCommand();
    // With the command ended, the same label leads to the panel: the registered input keeps its 2
    // and the one in the panel gets the 3.
    replay("Commands.SetTabIndex Page 3");
    EXPECT_THAT((std::vector{shadowed->value(), registered->value(), inPanel->value()}), ElementsAre(0, 2, 3));

    // From here on the hidden panel is searched too. Its input is found first, and being of the
    // wrong kind it fails the line; the search doesn't go on to the fitting one.
    hiddenPanel->validatePanelVisibilityForAutomation(false);
    EXPECT_EQ(answer("SetTabIndex Page 4"),
              "1: Target label 'Page' is expected to be 'Kv::TabBarCommandInput' but it is 'Kv::FlipCommandInput'.");
    // SetGroup doesn't look beyond the active command, and tells a missing command from one
    // without inputs.
    EXPECT_EQ(answer("SetGroup Page GroupArrow 1"), "1: Command requires an active command with inputs");
    startCommand({});
    EXPECT_EQ(answer("SetGroup Page GroupArrow 1"), "1: There are no command inputs on the active command");

    // Destroys the registered inputs and the panels, after which the label must lead nowhere.
    elsewhere.reset();
    start();
    EXPECT_EQ(answer("SetTabIndex Page 5"), "1: There are no matching command inputs");
}

/// Hears the events of the one input that it is subscribed to.
class InputSubscriber final : public CommandInputEventSite {
public:
    // Subscribes for as long as this object lives, which should be no longer than the input does,
    // since the destructor names the input again. The members are set before the subscription, so
    // an event may arrive at once.
    InputSubscriber(const CommandInputBase& input, std::function<void(CommandInputEvent&)> hear)
        : m_input(&input), m_hear(std::move(hear))
    {
        CommandInputEventSource::get()->subscribe(this, m_input);
    }
    ~InputSubscriber() override { CommandInputEventSource::get()->unsubscribe(this, m_input); }

private:
    void onCommandInputEvent(CommandInputEvent* event) override { m_hear(*event); }

    const CommandInputBase* m_input;
    std::function<void(CommandInputEvent&)> m_hear;
};

TEST_F(ValueCommands, CarryOutTheirLineOnARegisteredInputThatOutlivesTheCommandThatAListenerEnded)
{
    auto elsewhere = CommandInputSet::make(/*command=*/nullptr);
    auto* registeredInts = add<RangeCommandIntInput>(*elsewhere, L"Registered ints");
    auto* registeredFloats = add<RangeCommandFloatInput>(*elsewhere, L"Registered floats");
    // Registered once for all rounds: the inputs outlive each command that the listener ends, and
    // a later command's lines find them again.
    RegisteredCmdInputs::add(*registeredInts);
    RegisteredCmdInputs::add(*registeredFloats);
    const struct {
        const char* line;
        CommandInputBase* input;
        std::function<bool()> tookEffect;
    } cases[] = {
        {"SetIntValues \"Registered ints\" 3 4", registeredInts,
         [&] { return registeredInts->value(0) == 3 && registeredInts->value(1) == 4; }},
        {"SetDoubleValues \"Registered floats\" 0.5 0.25", registeredFloats,
         [&] { return registeredFloats->value(0) == 0.5f && registeredFloats->value(1) == 0.25f; }},
    };
    for (const std::uint64_t policy : {valueCheckPolicy, std::uint64_t{0}}) {
        const Ks::ScopedValue inForce(valueCheckPolicy, policy);
        for (const auto& [line, registered, tookEffect] : cases) {
            SCOPED_TRACE(testing::Message() << line << ", under " << policy);
            start();
            int changes = 0;
            // Subscribed to the input itself, so it still hears the second change after the
            // command has ended. It goes away at the end of each round, before the next one
            // subscribes.
            const InputSubscriber subscriber(*registered, [&](CommandInputEvent& event) {
                if (CommandInputValueChangeEvent::changedInput(&event) && ++changes == 1)
                    endCommand();
            });

            EXPECT_EQ(answer(line), "0: ");
            EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
            EXPECT_TRUE(tookEffect());
            // One change for each number: the end of the command at the first must not keep the
            // second from being set. Under the second policy the numbers are already in place, and
            // setting them again must still raise both.
            EXPECT_EQ(changes, 2);
        }
    }
}

TEST_F(ValueCommands, StopWhenASubscriberOfTheInputsNotificationEndsTheCommand)
{
    replay("Sample.Start Extrude");
    auto& distance = input<ExtrudeDistanceCommandInput>(L"Distance");
    int notified = 0;
    // The input's own notification is a way out of the line apart from the command's events, so
    // the line has to watch for the input's end here too.
    distance.changeNotification()->addSubscriber(&notified, [&](bool) {
        ++notified;
        endCommand();
    });

    EXPECT_EQ(answer("SetDouble Distance 5"), "0: ");
    // Setting a number has two steps, so a line that went on after the first would reach for an
    // input that is gone. For the same reason distance must not be read any more.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
}

/// A pattern distance along a corner, which turns its path round below 0.1.
class PatternDistanceCommand : public PathTest {
protected:
    Components::PatternOnPathDistanceCommandInput& start()
    {
        auto& distance = startOn<Components::PatternOnPathDistanceCommandInput>(
            corner(), /*allowDraggingBeyondEnd=*/true, Components::PointOnPathManipulatorImageType::ImageType::Default);
        // Numbers below 0.1 turn the path round; the tests send 0.05 to cause this.
        distance.setMinimumValueToFlipCurves(0.1);
        distance.setCurrentPositionToLength(15.0);
        return distance;
    }
};

TEST_F(PatternDistanceCommand, StopsWithoutTouchingTheInputWhenAListenerOfItsReversalTakesItAway)
{
    for (const TakingAway& way : kWaysOfTakingAnInputAway) {
        SCOPED_TRACE(way.name);
        start();
        int reversals = 0;
        listener = [&](CommandInputEvent& event) {
            // Acts at the turn of the path and not at a change of value, and only at the first
            // one.
            if (Ks::isA<Components::PointOnPathInputReverseCurveEvent>(&event) && ++reversals == 1)
                way.takeAway(*event.commandInput());
        };
        EXPECT_EQ(run("Commands.SetDouble Point 0.05").code, 0);
        EXPECT_EQ(reversals, 1);
        // The listener refers to locals of this round, so it is cleared before they go.
        listener = {};
    }
}

TEST_F(PatternDistanceCommand, TurnsThePathRoundOnceAsTheSameValueSetByHandDoes)
{
    // From 19 the turn at 1 ends on 19 again, measured from the other end.
    for (const double from : {15.0, 19.0}) {
        for (const bool byLength : {true, false}) {
            SCOPED_TRACE(testing::Message() << "from " << from << (byLength ? " by length" : " by parameter"));
            // Both numbers name the same place: the path is 20 long, as 1 and 19 measured from its
            // two ends show, and 0.05 of 20 is 1.
            const double position = byLength ? 1.0 : 0.05;
            const auto startAt = [&]() -> Components::PatternOnPathDistanceCommandInput& {
                auto& distance = start();
                if (byLength)
                    distance.showPathLengthValue();
                distance.setCurrentPositionToLength(from);
                // Placing the handle may raise events of its own; clearing them leaves those of
                // the number under test.
                events.clear();
                return distance;
            };
            const auto reversals = [&] {
                return std::ranges::count(events, Components::PointOnPathInputReverseCurveEvent::interfaceId());
            };

            auto& byHand = startAt();
            byHand.value(position, /*silent=*/false);
            // Value and point are copied out now, because the next startAt replaces the input that
            // byHand refers to.
            const double value = byHand.value();
            const ZaGePoint3d point = byHand.getCurrentPointPosition();
            ASSERT_EQ(reversals(), 1);

            const auto& replayed = startAt();
            EXPECT_EQ(run("Commands.SetDouble Point " + std::to_string(position)).code, 0);
            EXPECT_EQ(reversals(), 1);
            EXPECT_DOUBLE_EQ(replayed.value(), value);
            EXPECT_THAT(replayed.getCurrentPointPosition(), IsNear(point));
        }
    }
}

TEST_F(PatternDistanceCommand, GivesTheNumberAgainWhereAListenerTurnedThePathAtTheChange)
{
    // A listener of the input, which hears of the change ahead of the line, sends the handle below the flip value once
    // the handle has followed the number: the path turns round at the listener's word, not the input's.
    const auto startWithTurningListener =
        [&](std::optional<InputSubscriber>& subscriber) -> Components::PatternOnPathDistanceCommandInput& {
        auto& distance = start();
        // Waits until the handle no longer reports that it is changing, and counts a change only
        // then, because the count comes last in the condition. Its own value(0.05) raises a
        // further change, which finds the count past 1 and so doesn't repeat the step.
        subscriber.emplace(distance, [&distance, changes = 0](CommandInputEvent& event) mutable {
            const bool handleFollowed = !distance.getPointOnPathManipulator()->changing();
            if (CommandInputValueChangeEvent::changedInput(&event) == &distance && handleFollowed && ++changes == 1)
                distance.value(0.05, /*silent=*/false);
        });
        events.clear();
        return distance;
    };

    std::optional<InputSubscriber> byHandListener;
    auto& byHand = startWithTurningListener(byHandListener);
    // The two steps that the line takes, done by hand: first the parameter value, then the value.
    // The second step sets 0.5 again after the listener has moved the handle to 0.05.
    byHand.parameterValue(RealValueCommandInput::ParameterValue(0.5));
    byHand.value(0.5, /*silent=*/false);
    const double value = byHand.value();
    const ZaGePoint3d point = byHand.getCurrentPointPosition();
    // Ends the subscription while the first input still exists, since the next start replaces it.
    byHandListener.reset();
    ASSERT_EQ(std::ranges::count(events, Components::PointOnPathInputReverseCurveEvent::interfaceId()), 1);

    std::optional<InputSubscriber> replayedListener;
    const auto& replayed = startWithTurningListener(replayedListener);
    EXPECT_EQ(run("Commands.SetDouble Point 0.5").code, 0);
    EXPECT_EQ(std::ranges::count(events, Components::PointOnPathInputReverseCurveEvent::interfaceId()), 1);
    EXPECT_DOUBLE_EQ(replayed.value(), value);
    EXPECT_THAT(replayed.getCurrentPointPosition(), IsNear(point));
}

} // namespace
} // namespace Kv::Test

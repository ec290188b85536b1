#pragma once

#include "Client/Components/TextCommands/DescribedCommand.h"
#include "Client/Components/TextCommands/InputLookup.h"
#include "Client/Components/TextCommands/ValueCheck.h"
#include "Platform/Framework/TranscriptUtil.h"

#include <functional>
#include <vector>

namespace Kv {

/// Reads the parameters that follow the label of a value command, in order, and keeps the first problem met. What is
/// read from then on means nothing. `name` is what a message calls the parameter.
class ValueReader {
public:
    explicit ValueReader(const Ks::TextCommandParameters& parameters) : m_parameters(parameters) {}

    std::size_t remaining() const { return m_parameters.parameters() - std::min(m_next, m_parameters.parameters()); }

    std::wstring text(const wchar_t* name);
    /// The same, or the empty text where there is none, as the platform gives beyond the last parameter. A text that a
    /// line leaves out is no fault, for the empty text is one that the command may be given.
    std::wstring textIfAny();
    /// The same, asked of the parameters by `parameter` rather than by their index operator.
    std::wstring parameter(const wchar_t* name);
    int integer(const wchar_t* name);
    bool boolean(const wchar_t* name) { return integer(name) != 0; }
    double real(const wchar_t* name);
    float singleReal(const wchar_t* name);

    void refuse(std::wstring problem);
    const std::optional<std::wstring>& problem() const { return m_problem; }

private:
    /// The index of the next parameter, which counts as read; refuses the line when there is none.
    std::size_t next(const wchar_t* name);

    /// Whether the next parameter writes a number that `fits`; refuses the line when it does not. Does not move on.
    bool isNumber(const wchar_t* name, const wchar_t* expected, const std::function<bool(double)>& fits);

    const Ks::TextCommandParameters& m_parameters;
    std::size_t m_next = 1;
    std::optional<std::wstring> m_problem;
};

/// What one line asks of an input.
struct ValueRequest {
    /// The steps that set the value, in order. Each may be heard by listeners.
    std::vector<std::function<void()>> set = {};
    std::function<Mismatch()> check = {};

    /// During a replay, the input is told that the value came from the user.
    bool countsAsEdit = false;

    /// Sets and checks as far as `valueCheckPolicy` allows. Without `underPolicy`, always sets and never checks. An
    /// input that a listener disables meanwhile is still set to the end and checked as the policy says. Answers the
    /// line's answer when it ends early: a difference, or `inputWentAway`.
    Mismatch carryOut(CommandInputBase& input, bool underPolicy, const FoundInput& presence) const;
};

/// The course of every command that puts a value into the `Input` that its first parameter names. The whole line is
/// read before anything is set, so a faulty one changes nothing.
template <class Input>
class ValueCommand : public CommandsAreaCommand {
public:
    Ks::TextCommandResult execute(const Ks::TextCommandParameters& parameters) const final
    {
        std::wstring message;
        Input* input = findTarget(parameters, message);
        if (!input)
            return answerForNoInput(message);

        const EGuard guard = guardOf(*input);
        if (guard != EGuard::None) {
            if (Ks::TextCommandResult verdict = TranscriptUtil::checkInput(input, message); verdict.code != kCarriedOut)
                return verdict;
        }

        ValueReader values(parameters);
        const ValueRequest request = read(*input, values);
        if (values.problem())
            return {kCannotCarryOut, *values.problem()};

        const FoundInput presence(*input, parameters[0]);
        const Mismatch mismatch =
            request.carryOut(*input, /*underPolicy=*/guard == EGuard::PlatformAndPolicy, presence);
        return mismatch ? *mismatch : TranscriptUtil::succeeded(input, message);
    }

protected:
    /// Who has a say in whether an input is set.
    enum class EGuard { None, Platform, PlatformAndPolicy };

    using CommandsAreaCommand::CommandsAreaCommand;

    /// The answer for a line that names no input of the kind: the platform's check, whose answer for none is never a
    /// success.
    virtual Ks::TextCommandResult answerForNoInput(const std::wstring& message) const
    {
        return TranscriptUtil::checkInput(nullptr, message);
    }

private:
    virtual Input* findTarget(const Ks::TextCommandParameters& parameters, std::wstring& message) const
    {
        return findCommandInputForParam<Input>(parameters, message);
    }

    virtual EGuard guardOf(const Input& /*input*/) const { return EGuard::PlatformAndPolicy; }

    /// Must leave the input as it is.
    virtual ValueRequest read(Input& input, ValueReader& values) const = 0;
};

} // namespace Kv

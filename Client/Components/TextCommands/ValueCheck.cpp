#include "Client/Components/TextCommands/ValueCheck.h"

#include "Client/Components/TextCommands/ValueCheckPolicy.h"

#include <boost/algorithm/string/join.hpp>

#include <cmath>

namespace Kv {

using namespace ValueCheckPolicy;

std::uint64_t valueCheckPolicy = kDontCheck | kDontSetReadOnly | kReserved;

namespace {

constexpr double kDoubleTolerance = 1e-9;
constexpr double kFloatTolerance = 1e-6;

bool policyHas(std::uint64_t bit)
{
    return (valueCheckPolicy & bit) != 0;
}

/// A state of an input that may have kept it from taking a value, as a message names it.
struct Obstacle {
    const wchar_t* name;
    bool (*appliesTo)(const CommandInputBase&);
};

// In the order in which messages name them, which is not the order in which the policy asks.
constexpr Obstacle kObstacles[] = {
    {L"read-only", [](const CommandInputBase& input) { return input.readOnly(); }},
    {L"disabled", [](const CommandInputBase& input) { return !input.enabled(); }},
    {L"hidden", [](const CommandInputBase& input) { return !input.visible(); }},
    {L"suspended", [](const CommandInputBase& input) { return input.suspended(); }},
};

} // namespace

namespace {

/// The bits that keep an input out of one use of the value commands, one for each state.
struct StateBits {
    std::uint64_t readOnly;
    std::uint64_t hidden;
    std::uint64_t disabled;
    std::uint64_t suspended;
};

constexpr StateBits kKeepFromSetting{kDontSetReadOnly, kDontSetHidden, kDontSetDisabled, kDontSetSuspended};
constexpr StateBits kKeepFromChecking{kDontCheckReadOnly, kDontCheckHidden, kDontCheckDisabled, kDontCheckSuspended};

/// Asks the input's states in the policy's order: read-only, visible, enabled, suspended.
bool policyKeepsOut(const CommandInputBase* input, const StateBits& bits)
{
    if (policyHas(bits.readOnly) && input->readOnly())
        return true;
    if (policyHas(bits.hidden) && !input->visible())
        return true;
    if (policyHas(bits.disabled) && !input->enabled())
        return true;
    return policyHas(bits.suspended) && input->suspended();
}

} // namespace

bool canSetValue(const CommandInputBase* input)
{
    return !policyKeepsOut(input, kKeepFromSetting);
}

bool canCheckValue(const CommandInputBase* input)
{
    return !policyHas(kDontCheck) && !policyKeepsOut(input, kKeepFromChecking);
}

bool differs(double current, double requested)
{
    return std::abs(current - requested) > std::abs(current) * kDoubleTolerance;
}

bool differs(float current, float requested)
{
    return std::abs(current - requested) > std::abs(current) * kFloatTolerance;
}

std::wstring describeObstacles(const CommandInputBase* input)
{
    std::vector<std::wstring> states;
    for (const Obstacle& obstacle : kObstacles) {
        if (obstacle.appliesTo(*input))
            states.emplace_back(obstacle.name);
    }

    std::wstring text = states.empty() ? L"" : L"The command input is " + boost::join(states, L", ") + L". ";
    if (!canSetValue(input))
        text += L"Kprobe does not set the value, only checks it. ";
    return text;
}

} // namespace Kv

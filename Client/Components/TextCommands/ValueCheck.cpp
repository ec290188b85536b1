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

/// A state of an input for which the policy can have it passed over.
struct Obstacle {
    const wchar_t* name;
    bool (*appliesTo)(const CommandInputBase&);
    std::uint64_t dontSet;
    std::uint64_t dontCheck;
};

// In the order in which messages name them.
constexpr Obstacle kObstacles[] = {
    {L"read-only", [](const CommandInputBase& input) { return input.readOnly(); }, kDontSetReadOnly,
     kDontCheckReadOnly},
    {L"disabled", [](const CommandInputBase& input) { return !input.enabled(); }, kDontSetDisabled, kDontCheckDisabled},
    {L"hidden", [](const CommandInputBase& input) { return !input.visible(); }, kDontSetHidden, kDontCheckHidden},
    {L"suspended", [](const CommandInputBase& input) { return input.suspended(); }, kDontSetSuspended,
     kDontCheckSuspended},
};

bool isPassedOver(const CommandInputBase& input, std::uint64_t Obstacle::*bit)
{
    return std::ranges::any_of(kObstacles, [&](const Obstacle& obstacle) {
        return (valueCheckPolicy & obstacle.*bit) != 0 && obstacle.appliesTo(input);
    });
}

} // namespace

bool canSetValue(const CommandInputBase* input)
{
    return !isPassedOver(*input, &Obstacle::dontSet);
}

bool canCheckValue(const CommandInputBase* input)
{
    return (valueCheckPolicy & kDontCheck) == 0 && !isPassedOver(*input, &Obstacle::dontCheck);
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

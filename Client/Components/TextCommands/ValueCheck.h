#pragma once

#include "Client/Components/TextCommands/ResultCodes.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Framework/CommandInputBase.h"

#include <boost/format.hpp>

#include <optional>

namespace Kv {

/// What `valueCheckPolicy` allows for the input in its present state.
bool canSetValue(const CommandInputBase* input);
bool canCheckValue(const CommandInputBase* input);

/// Real numbers may differ by rounding, relative to the current value; all else must be equal.
bool differs(double current, double requested);
bool differs(float current, float requested);

template <class T>
bool differs(const T& current, const T& requested)
{
    return current != requested;
}

/// The sentences that tell what may have kept the input from taking a value; empty when nothing did.
std::wstring describeObstacles(const CommandInputBase* input);

template <class T>
Ks::TextCommandResult unexpectedValueResult(const CommandInputBase* input, const T& current, const T& requested)
{
    boost::wformat message(L"%1%Unexpected value \"%2%\" instead of \"%3%\"");
    return {kUnexpectedValue, str(message % describeObstacles(input) % current % requested)};
}

/// The answer of a check that found another value than the requested one; nothing when it found that value.
using Mismatch = std::optional<Ks::TextCommandResult>;

template <class T>
Mismatch checkValue(const CommandInputBase& input, const T& current, const T& requested)
{
    return differs(current, requested) ? unexpectedValueResult(&input, current, requested) : Mismatch();
}

} // namespace Kv

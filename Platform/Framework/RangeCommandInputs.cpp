/*
 * Makes the integer and real range inputs and writes their transcript lines, both through the
 * shared lineWith.
 */
#include "Platform/Framework/RangeCommandInputs.h"

#include "Platform/Core/Strings.h"
#include "Platform/Framework/TranscriptUtil.h"

namespace Kv {

using TranscriptUtil::lineFor;

// Defined outside the header, so it serves the element types used in this file, int and float;
// another type would need instantiating here.
template <class T>
std::wstring CommandInputEx<T>::lineWith(const std::wstring& commandForOne, const std::wstring& commandForTwo) const
{
    const std::wstring first = Ks::Strings::fromNumber(value(0));
    const std::wstring second = Ks::Strings::fromNumber(value(1));
    // The flag rises with the first write to index 1 and stays up. Values 3 and 8 give
    // SetIntValues with both; 3 alone gives SetIntValue.
    return m_usesSecond ? lineFor(commandForTwo, *this, {first, second}) : lineFor(commandForOne, *this, {first});
}

KS_DEFINE_INTERFACE(Kv::RangeCommandIntInput, CommandInputBase)

RangeCommandIntInput* RangeCommandIntInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new RangeCommandIntInput(set, id, info));
}

void RangeCommandIntInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineWith(L"SetIntValue", L"SetIntValues");
}

KS_DEFINE_INTERFACE(Kv::RangeCommandFloatInput, CommandInputBase)

RangeCommandFloatInput* RangeCommandFloatInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new RangeCommandFloatInput(set, id, info));
}

void RangeCommandFloatInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineWith(L"SetDoubleValue", L"SetDoubleValues");
}

} // namespace Kv

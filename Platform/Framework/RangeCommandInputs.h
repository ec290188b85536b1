#pragma once

#include "Platform/Framework/CommandInputBase.h"

#include <array>

namespace Kv {

/// An input that holds two numbers, such as the ends of a range. A slider with a single knob uses the first alone.
template <class T>
class KS_API CommandInputEx : public CommandInputBase {
public:
    /// The index is 0 or 1.
    T value(std::size_t index) const { return m_values.at(index); }
    void value(std::size_t index, T number)
    {
        m_values.at(index) = number;
        m_usesSecond |= index == 1;
        changed();
    }

protected:
    using CommandInputBase::CommandInputBase;

    /// The line that sets the numbers in use.
    std::wstring lineWith(const std::wstring& commandForOne, const std::wstring& commandForTwo) const;

private:
    std::array<T, 2> m_values{};
    bool m_usesSecond = false;
};

/// A slider for whole numbers.
class KS_API RangeCommandIntInput : public CommandInputEx<int> {
    KS_DECLARE_INTERFACE

public:
    static RangeCommandIntInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInputEx::CommandInputEx;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A slider for real numbers.
class KS_API RangeCommandFloatInput : public CommandInputEx<float> {
    KS_DECLARE_INTERFACE

public:
    static RangeCommandFloatInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInputEx::CommandInputEx;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

} // namespace Kv

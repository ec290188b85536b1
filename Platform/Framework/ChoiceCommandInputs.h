#pragma once

#include "Platform/Framework/CommandInputBase.h"

#include <map>

namespace Kv {

/// A check box.
class KS_API BoolValueCommandInput : public CommandInput<bool> {
    KS_DECLARE_INTERFACE

public:
    static BoolValueCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A switch that reverses a direction.
class KS_API FlipCommandInput : public CommandInput<bool> {
    KS_DECLARE_INTERFACE

public:
    static FlipCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A button, whose value tells whether it is pressed.
class KS_API ButtonCommandInput : public CommandInput<bool> {
    KS_DECLARE_INTERFACE

public:
    static ButtonCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A row of tabs, whose value is the index of the one in front.
class KS_API TabBarCommandInput : public CommandInput<int> {
    KS_DECLARE_INTERFACE

public:
    static TabBarCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A list of named items, any number of which are selected.
class KS_API MultiSelectCommandInput : public CommandInputBase {
    KS_DECLARE_INTERFACE

public:
    static MultiSelectCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

    /// The item starts out unselected.
    void addItem(const std::wstring& item) { m_selected.emplace(item, false); }

    /// An item that the list does not hold is never selected.
    bool isItemSelected(const std::wstring& item) const { return m_selected.contains(item) && m_selected.at(item); }
    void selectItem(const std::wstring& item, bool selected);

protected:
    using CommandInputBase::CommandInputBase;

    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    std::map<std::wstring, bool> m_selected;
    std::wstring m_lastChanged;
};

} // namespace Kv

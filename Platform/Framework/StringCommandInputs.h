#pragma once

#include "Platform/Framework/CommandInputBase.h"

namespace Kv {

/// A field for one line of text.
class KS_API StringCommandInputBase : public CommandInput<std::wstring> {
    KS_DECLARE_INTERFACE

public:
    static StringCommandInputBase* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A field for formatted text.
class KS_API TextAreaCommandInputBase : public CommandInput<std::wstring> {
    KS_DECLARE_INTERFACE

public:
    static TextAreaCommandInputBase* make(CommandInputSet* set, unsigned char id, Info* info);

protected:
    using CommandInput::CommandInput;

    void onCreateTranscriptEntry(std::wstring& entry) override;
};

/// A field for several lines of text.
class KS_API TextAreaCommandInput : public TextAreaCommandInputBase {
    KS_DECLARE_INTERFACE

public:
    static TextAreaCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

    /// Whether the value is an expression that evaluates to the text.
    bool getExpressionTextInputMode() const { return m_expressionMode; }
    void setExpressionTextInputMode(bool isExpression) { m_expressionMode = isExpression; }

protected:
    using TextAreaCommandInputBase::TextAreaCommandInputBase;

    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    bool m_expressionMode = false;
};

/// Marks an input that edits a parameter of the model, which decides for itself what becomes of a text.
class KS_API ParamCommandInputBase : public Ks::Identifiable {
    KS_DECLARE_INTERFACE
};

} // namespace Kv

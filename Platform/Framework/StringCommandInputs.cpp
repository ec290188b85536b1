#include "Platform/Framework/StringCommandInputs.h"

#include "Platform/Framework/TranscriptUtil.h"

namespace Kv {

using TranscriptUtil::lineFor;

// Its id carries no namespace.
KS_DEFINE_INTERFACE(ParamCommandInputBase)

KS_DEFINE_INTERFACE(Kv::StringCommandInputBase, CommandInputBase)

StringCommandInputBase* StringCommandInputBase::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new StringCommandInputBase(set, id, info));
}

void StringCommandInputBase::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetString", *this, {value()});
}

KS_DEFINE_INTERFACE(Kv::TextAreaCommandInputBase, CommandInputBase)

TextAreaCommandInputBase* TextAreaCommandInputBase::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new TextAreaCommandInputBase(set, id, info));
}

void TextAreaCommandInputBase::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(L"SetHTMLTextAreaString", *this, {value()});
}

KS_DEFINE_INTERFACE(Kv::TextAreaCommandInput, TextAreaCommandInputBase)

TextAreaCommandInput* TextAreaCommandInput::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return created(new TextAreaCommandInput(set, id, info));
}

void TextAreaCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    entry = lineFor(m_expressionMode ? L"SetTextAreaExpressionString" : L"SetTextAreaString", *this, {value()});
}

} // namespace Kv

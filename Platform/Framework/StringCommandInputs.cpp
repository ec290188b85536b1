#include "Platform/Framework/StringCommandInputs.h"

#include "Platform/Framework/TranscriptUtil.h"

#include <algorithm>
#include <string_view>

namespace Kv {
namespace {

using TranscriptUtil::lineFor;

/// The replaying command reads "<spc>" as a space and "<dq>" as a double quote, and then "<lt>" as "<". So a "<" that
/// would begin one of them is written as "<lt>", and every text comes back as it was.
std::wstring withMarkersEscaped(std::wstring_view text)
{
    constexpr std::wstring_view kMarkers[] = {L"<spc>", L"<dq>", L"<lt>"};
    std::wstring escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::wstring_view rest = text.substr(i);
        const bool beginsMarker =
            std::ranges::any_of(kMarkers, [&](std::wstring_view marker) { return rest.starts_with(marker); });
        if (beginsMarker)
            escaped += L"<lt>";
        else
            escaped += text[i];
    }
    return escaped;
}

} // namespace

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
    entry = lineFor(L"SetHTMLTextAreaString", *this, {withMarkersEscaped(value())});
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

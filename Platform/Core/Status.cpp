#include "Platform/Core/Status.h"

#include <algorithm>

namespace Ks {

using Severity = StatusCode::Severity;

StatusCode StatusCode::makeWarning(std::wstring message, std::string id)
{
    return {Severity::Warning, std::move(message), std::move(id)};
}

void Status::add(StatusCode code)
{
    m_codes.push_back(std::move(code));
}

void Status::addInformation(std::wstring message)
{
    add({Severity::Information, std::move(message), {}});
}

void Status::addWarning(std::wstring message)
{
    add(StatusCode::makeWarning(std::move(message)));
}

void Status::addError(std::wstring message)
{
    add({Severity::Error, std::move(message), {}});
}

bool Status::succeeded() const
{
    return std::ranges::find(m_codes, Severity::Error, &StatusCode::severity) == m_codes.end();
}

const StatusCode* Status::matchingWarning(const std::string& id) const
{
    const auto found = std::ranges::find_if(
        m_codes, [&](const StatusCode& code) { return code.severity == Severity::Warning && code.id == id; });
    return found != m_codes.end() ? &*found : nullptr;
}

std::wstring Status::message() const
{
    std::wstring text;
    for (const StatusCode& code : m_codes)
        text += (text.empty() ? L"" : L"\n") + code.message;
    return text;
}

} // namespace Ks

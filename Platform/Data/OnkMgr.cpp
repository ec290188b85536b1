#include "Platform/Data/OnkMgr.h"

namespace Ks {
namespace {

constexpr wchar_t kSeparator = L'/';
constexpr wchar_t kEscape = L'\\';

void appendName(std::wstring& text, const std::wstring& name)
{
    if (!text.empty() && !name.empty())
        text += kSeparator;
    for (const wchar_t c : name) {
        // With its quotes escaped, a name is never mistaken for quoted text.
        if (c == kSeparator || c == kEscape || c == L'"')
            text += kEscape;
        text += c;
    }
}

std::vector<std::wstring> splitNames(const std::wstring& text)
{
    std::vector<std::wstring> names(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kSeparator)
            names.emplace_back();
        else
            names.back() += text[i] == kEscape && i + 1 < text.size() ? text[++i] : text[i];
    }
    return names;
}

} // namespace

const OnkMgr* OnkMgr::get()
{
    static const OnkMgr instance;
    return &instance;
}

std::wstring OnkMgr::objectPathToString(const ObjectPath& path) const
{
    if (!path.isValid())
        return {};

    std::wstring text;
    for (const PassiveRef& step : path.stack())
        appendName(text, step.getTarget()->name());
    appendName(text, path.leaf()->subEntityName({path.leafClientType(), path.leafQualifier()}));
    return text;
}

ObjectPath OnkMgr::stringToObjectPath(const std::wstring& text, const IScriptableRootObject* root) const
{
    const Entity* current = root ? root->rootEntity() : nullptr;
    if (!current)
        return {};

    ObjectPath path;
    const std::vector<std::wstring> names = splitNames(text);
    for (const std::wstring& name : names) {
        if (Entity* child = current->findChild(name)) {
            path.push(*child);
            current = child;
            continue;
        }
        const std::optional<SubEntity> part = current->findSubEntity(name);
        if (!part || &name != &names.back())
            return {};
        path.leafClientType(part->clientType);
        path.leafQualifier(part->qualifier);
    }
    return path;
}

} // namespace Ks

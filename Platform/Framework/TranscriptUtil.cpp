#include "Platform/Framework/TranscriptUtil.h"

#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Geometry/PointText.h"

namespace Kv {

std::wstring getONKString(const Ks::StrongRef<Ks::LogicalSelection>& selection)
{
    return selection ? Ks::Strings::quote(Ks::OnkMgr::get()->objectPathToString(selection->logicalPath())) : L"";
}

std::wstring getHitPointString(const Ks::LogicalSelection& selection)
{
    return Ks::Types::Point3dToString(selection.localHitPoint(Ks::LogicalSelection::EHitInfoType::Selection));
}

namespace TranscriptUtil {

using Result = Ks::TextCommandResult;

Result checkInput(const CommandInputBase* input, const std::wstring& message)
{
    if (!input)
        return Result::failure(message);
    if (!input->busy())
        return Result::success();

    Result refusal(kInputBusy, L"The command input '" + input->key() + L"' is busy.");
    refusal.status.addError(refusal.message);
    return refusal;
}

Result succeeded(const CommandInputBase* input, const std::wstring& message)
{
    return {input ? Result::kSuccess : Result::kFailure, message};
}

std::wstring lineFor(const std::wstring& command, const CommandInputBase& input,
                     std::initializer_list<std::wstring> values)
{
    std::wstring line = L"Commands." + command + L' ' + Ks::TextCommandParameters::asParameter(input.key());
    for (const std::wstring& value : values)
        line += L' ' + Ks::TextCommandParameters::asParameter(value);
    return line;
}

Ks::ObjectPath objectPathOf(const std::wstring& text, const AssetSession& session)
{
    const Ks::AssetAdapter* adapter = session.asset() ? session.asset()->adapter() : nullptr;
    const auto* root = dynamic_cast<const Ks::IScriptableRootObject*>(adapter);
    return Ks::OnkMgr::get()->stringToObjectPath(Ks::Strings::unquote(text), root);
}

bool setHitPoint(Ks::LogicalSelection& selection, const std::wstring& text)
{
    constexpr auto kHit = Ks::LogicalSelection::EHitInfoType::Selection;

    ZaGePoint3d point;
    if (!Ks::Types::StringToPoint3d(text, point))
        return false;
    selection.hitInfo(point, selection.localToWorldTransform(kHit), kHit);
    return true;
}

} // namespace TranscriptUtil
} // namespace Kv

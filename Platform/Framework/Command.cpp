#include "Platform/Framework/Command.h"

#include "Platform/Design/EditAccess.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptedCommandTextCommand.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Command, CommandBase)

const Ks::UniqueString* StackingCategory::visibilityCategory()
{
    return Ks::UniqueString::find("Visibility", /*create=*/true);
}

bool Command::isObjectPathReadonly(const Ks::ObjectPath& path, bool /*nested*/) const
{
    return Ks::ComponentUtil::isObjectPathReadonly(asset(), path);
}

void Command::executeRequest(Ks::Request* request, bool /*interactive*/, EExecutionOption option, Ks::Status& status)
{
    if (!request)
        return;
    if (option == EExecutionOption::Recorded) {
        request->execute(status);
        return;
    }
    const auto consequences = Ks::TranscriptMgr::get()->pause();
    request->execute(status);
}

void Command::start(Ks::Status& status)
{
    onExecute(status);
    onPostExecute(status);
    if (status.succeeded())
        Ks::TranscriptMgr::get()->record(TranscriptedCommandTextCommand::lineFor(*commandDefinition()));

    Ks::Analytics::Report report;
    onPrepareAnalyticsReport(report, status.succeeded() ? ETerminationReason::Completed : ETerminationReason::Failed);
    assetSession()->commandManager()->analyticsSubscribers().call(report);
}

} // namespace Kv

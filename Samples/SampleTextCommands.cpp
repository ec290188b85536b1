/*
 * Four text commands under the subject `Sample` start a sample command, end the active one, print
 * one of its inputs as JSON and outline the scene. Each `execute` looks up what it needs step by
 * step and answers with a failure that names the first thing missing. They hold no state: the
 * session, the command and the input are looked up anew at each call.
 */
#include "InputReport.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Scene/Outline.h"
#include "SampleCommandDefinition.h"

namespace Kv::Samples {
namespace {

using Result = Ks::TextCommandResult;

const Ks::TextCommandSubjectArea area(L"Sample", L"Run the sample commands and look at what they hold.",
                                      /*forTranscripts=*/true);

class StartCommand final : public Ks::TextCommand {
public:
    StartCommand() : TextCommand(L"Sample", L"Start", L"Start a sample command: Path, Extrude, Revolve or Loft.", "%s")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        // The typed name goes through the same `commandKey` as the definition's own key, so `Path`
        // is looked up as `SamplePath` and the two cannot drift apart.
        CommandDefinition* definition = CommandDefinition::find(commandKey(parameters[0]));
        if (!definition)
            return Result::failure(L"There is no sample command '" + parameters[0] + L"'.");
        // Asked for after the definition, so an unknown name is reported as such even when no
        // document is open.
        AssetSession* session = ActiveAssetUtils::assetSession();
        if (!session)
            return Result::failure(L"No document is open.");

        const Ks::Status status = session->commandManager()->start(*definition);
        return status.succeeded() ? Result::success() : Result::failure(status.message());
    }
};

class EndCommand final : public Ks::TextCommand {
public:
    EndCommand() : TextCommand(L"Sample", L"End", L"End the active command.", "") {}

    Result execute(const Ks::TextCommandParameters&) const override
    {
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        if (!command)
            return Result::failure(L"No command is active.");
        // The session is taken from the command itself, so the manager asked is the one of the
        // session that the command runs in.
        command->assetSession()->commandManager()->endActiveCommand(/*cancelled=*/false);
        return Result::success();
    }
};

class ShowCommand final : public Ks::TextCommand {
public:
    ShowCommand() : TextCommand(L"Sample", L"Show", L"Print an input of the active command as JSON.", "%s") {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        CommandInputBase* input = activeInput(parameters[0]);
        if (!input)
            return Result::failure(L"No active command has an input '" + parameters[0] + L"'.");
        // An input that went away while it was reported on has nothing more to show.
        const std::optional<Ks::JSONNode> report = reportOn(*input);
        // A report that came to nothing still counts as success, with empty text.
        return Result::success(report ? Ks::ToIString(report->toString()) : L"");
    }
};

class SceneCommand final : public Ks::TextCommand {
public:
    SceneCommand() : TextCommand(L"Sample", L"Scene", L"Print the overlays that are now in the scene.", "") {}

    Result execute(const Ks::TextCommandParameters&) const override
    {
        const Ks::Scene::SceneAssetAdapter* content = SceneUtilitiesDI::sceneOf(ActiveAssetUtils::assetSession());
        if (!content)
            return Result::failure(L"No document is open.");
        return Result::success(Ks::ToIString(Ks::Scene::outlineBelow(*content->scene())));
    }
};

// Objects of one file are constructed in the order of their definitions, so `area` exists before
// these four.
const StartCommand start;
const EndCommand end;
const ShowCommand show;
const SceneCommand scene;

} // namespace
} // namespace Kv::Samples

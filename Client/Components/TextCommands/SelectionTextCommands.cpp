#include "Client/Components/TextCommands/DescribedCommand.h"
#include "Client/Components/TextCommands/InputLookup.h"
#include "Platform/Core/Application.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptUtil.h"

#include <boost/format.hpp>

namespace Kv {
namespace {

using Ks::LogicalSelection;
using Ks::Selection;
using Ks::StrongRef;
using TranscriptUtil::objectPathOf;
using TranscriptUtil::setHitPoint;
using Result = Ks::TextCommandResult;

constexpr const wchar_t* kNoActiveAsset = L"No active asset to work on, forgot to open a document?";
constexpr const wchar_t* kNotAPoint = L"Parameter value is not qualified.";

Ks::SelectionFilterContext transcriptContext()
{
    return {Ks::EFilterPurpose::Transcript, /*processed=*/false};
}

/// What the session's filter makes of a pick; null for nothing, as always while selecting is suspended.
StrongRef<Selection> filterPick(const AssetSession& session, const StrongRef<Selection>& pick,
                                Ks::SelectionFilterContext& context)
{
    Ks::SelectionFilter* filter = session.selectionManager()->selectionState()->effectiveFilter();
    return filter ? filter->filter(pick, context) : nullptr;
}

/// The groups among `selections` all of whose members are among `picks`.
Ks::Selections groupsWithin(const Ks::Selections& picks, Ks::Selections selections)
{
    Ks::SelectionSet named;
    named.batchChange(picks, /*toRemove=*/{});
    const auto isNamed = [&](const StrongRef<Selection>& member) { return named.contains(member); };
    std::erase_if(selections, [&](const StrongRef<Selection>& selection) {
        const auto group = Kv::interfaceCast<Ks::GroupSelection>(selection);
        return !group || !std::ranges::all_of(group->groupedSelections(), isNamed);
    });
    return selections;
}

/// What the filters make of a list of picks for one input.
struct FilteredList {
    Ks::Selections held; ///< by the input, before it saw a pick
    Ks::Selections accepted;
    bool someConsumed = false; ///< the input dealt with a pick by itself, and let nothing through for it
};

/// A pick is passed over when an accepted group has it already: each edge of a loop would grow into that loop again.
FilteredList filterList(const Ks::Selections& picks, SelectionCommandInput& input, const AssetSession& session)
{
    FilteredList list{.held = input.value().selections(), .accepted = {}};
    Ks::SelectionSet grouped;
    const auto accept = [&](const StrongRef<Selection>& selection) {
        list.accepted.push_back(selection);
        if (const auto group = Kv::interfaceCast<Ks::GroupSelection>(selection))
            grouped.batchChange(group->groupedSelections(), /*toRemove=*/{});
    };
    std::ranges::for_each(groupsWithin(picks, list.held), accept);

    for (const StrongRef<Selection>& pick : picks) {
        if (grouped.contains(pick))
            continue;
        Ks::SelectionFilterContext context = transcriptContext();
        StrongRef<Selection> taken = filterPick(session, pick, context);
        if (!taken)
            taken = input.requiredFilter()->filter(pick, context);
        if (taken)
            accept(taken);
        else
            list.someConsumed |= context.selectionsProcessed();
    }
    return list;
}

/// `LABEL`
class TextCmdCommandsEnableSelectionInput final : public Ks::TextCommand {
public:
    TextCmdCommandsEnableSelectionInput()
        : TextCommand(L"Commands", L"EnableSelectionInput", L"MakeSure the given selection input is enabled",
                      /*parameterFormat=*/"")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        std::wstring message;
        auto* input = findCommandInput<SelectionCommandInput>(parameters[0], message);
        if (!input)
            return Result::failure(message);
        input->enable();
        return TranscriptUtil::succeeded(input, message);
    }
};

/// `PATH [POINT] [/UnSelect]`. A pick that the filter refuses is no failure: a chain input, for one, refuses every pick
/// that it has worked into a chain of its own.
class TextCmdCommandsSelect final : public Ks::TextCommand {
public:
    TextCmdCommandsSelect()
        : TextCommand(L"Commands", L"Select", L"Select an object using ONK.", /*parameterFormat=*/"")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        const AssetSession* session = ActiveAssetUtils::assetSession();
        if (!session)
            return Result::failure(kNoActiveAsset);

        const StrongRef<LogicalSelection> pick = LogicalSelection::make(objectPathOf(parameters[0], *session));
        if (!pick)
            return Result::failure(L"Invalid object path.");
        if (parameters.parameters() > 1 && !setHitPoint(*pick, parameters[1]))
            return Result::failure(kNotAPoint);

        Ks::SelectionFilterContext context = transcriptContext();
        if (const StrongRef<Selection> taken = filterPick(*session, pick, context)) {
            Ks::SelectionSet* selected = session->selectionManager()->selectionSet();
            if (parameters.hasFlag(L"UnSelect"))
                selected->remove(taken, /*orEquivalent=*/true);
            else
                selected->add(taken, /*exclusive=*/false);
        }
        Ks::Application::get()->pendingTasks().executeAll();
        return Result::success();
    }
};

/// `LABEL [PATH POINT]...`
class TextCmdCommandsSetSelections final : public Ks::TextCommand {
public:
    TextCmdCommandsSetSelections()
        : TextCommand(L"Commands", L"SetSelections", L"Given a target label set a transform as its value",
                      /*parameterFormat=*/"")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        std::wstring message;
        auto* input = findCommandInput<SelectionCommandInput>(parameters[0], message);
        if (!input)
            return Result::failure(message);
        enableAlone(*input);

        const AssetSession* session = ActiveAssetUtils::assetSession();
        if (!session)
            return Result::failure(kNoActiveAsset);
        Ks::Application::get()->pendingTasks().executeAll();

        // Filtering may change what the input holds, so nothing is filtered until the whole line is known to be sound.
        Ks::Selections picks;
        for (std::size_t path = 1; path + 1 < parameters.parameters(); path += 2) {
            const StrongRef<LogicalSelection> pick = resolve(parameters[path], *input, *session, message);
            if (!pick)
                return Result::failure(message);
            if (!setHitPoint(*pick, parameters[path + 1]))
                return Result::failure(kNotAPoint);
            picks.push_back(pick);
        }

        replaceSelections(*input, picks, *session);
        return TranscriptUtil::succeeded(input, message);
    }

private:
    static void enableAlone(SelectionCommandInput& target)
    {
        target.enable();
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        if (!command || !command->commandInputSet())
            return;
        for (CommandInputBase* input : command->commandInputSet()->inputs()) {
            if (input != &target && Kv::isA<SelectionCommandInput>(input))
                input->disable();
        }
    }

    /// The selection that the input's listeners, or else the document, know by this text. When null, `message` says
    /// why.
    static StrongRef<LogicalSelection> resolve(const std::wstring& text, const SelectionCommandInput& input,
                                               const AssetSession& session, std::wstring& message)
    {
        SelectionInputTranscriptSelectionExtractionDelegateEvent event(&input, text);
        CommandInputEventSource::get()->fireCommandInputEvent(&event);

        StrongRef<LogicalSelection> selection = event.extractedSelection();
        if (!event.handled()) {
            const Ks::ObjectPath path = objectPathOf(text, session);
            if (path.empty()) {
                message = L"Failed to construct the object path.";
                return {};
            }
            selection = LogicalSelection::make(path);
        }
        if (!selection)
            message = L"Failed to create the selection.";
        return selection;
    }

    static void replaceSelections(SelectionCommandInput& input, const Ks::Selections& picks,
                                  const AssetSession& session)
    {
        const bool wasEmpty = input.value().empty();
        FilteredList list = filterList(picks, input, session);

        // A chain input works a pick into a chain that it holds, or refuses it for that chain's sake. The list is to
        // take the place of that chain, so it is put to an empty input instead.
        if (list.someConsumed && !wasEmpty) {
            input.clearSelections();
            list = filterList(picks, input, session);
        }

        // What is in both lists stays where it is, so naming the held objects again is no change.
        session.selectionManager()->selectionSet()->batchChange(list.accepted, list.held);

        if (!picks.empty() && wasEmpty && input.value().empty())
            warnOfFilteredOut(input, *picks.back());
    }

    static void warnOfFilteredOut(const SelectionCommandInput& input, const Selection& pick)
    {
        boost::wformat text(
            L"The \"%1%\" selection has been filtered out. The \"%2%\" command filter does not accept it.");
        Ks::Status status;
        status.addWarning(str(text % pick.typeName() % activeCommandName()));
        AlertMessage::pushAlert(input.assetSession(), status, EAlertSensitivity::Everyone);
    }

    static std::wstring activeCommandName()
    {
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        const CommandDefinition* definition = command ? command->commandDefinition() : nullptr;
        return definition && definition->info() ? definition->info()->name() : std::wstring();
    }
};

constexpr const char* kNoFlags[] = {nullptr};

// In order of registration.
const DescribedCommand<TextCmdCommandsSelect> selectObject(
    {.argumentFormat = "O", .keywords = {"selection"}, .parameterFormat = "%x", .optionalParameterFormat = ""});
const DescribedCommand<TextCmdCommandsSetSelections> setSelections({.argumentFormat = "sO",
                                                                    .keywords = {"input", "selections"},
                                                                    .parameterFormat = "%s%x",
                                                                    .optionalParameterFormat = "",
                                                                    .flags = kNoFlags});
const DescribedCommand<TextCmdCommandsEnableSelectionInput>
    enableSelectionInput({.argumentFormat = "s", .keywords = {"name"}, .parameterFormat = "%s"});

} // namespace
} // namespace Kv

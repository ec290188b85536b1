#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/TextCommands/DescribedCommand.h"
#include "Client/Components/TextCommands/InputLookup.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Platform/Geometry/PointText.h"
#include "Platform/Scene/SceneAssetAdapter.h"

#include <boost/format.hpp>

namespace Kv {
namespace {

using Ks::LogicalSelection;
using Ks::Selection;
using Ks::StrongRef;
using Result = Ks::TextCommandResult;

constexpr const wchar_t* kNoActiveAsset = L"No active asset to work on, forgot to open a document?";
constexpr const wchar_t* kNotAPoint = L"Parameter value is not qualified.";

/// Why the text commands filter their picks, as the platform numbers it.
constexpr auto kTranscriptPicks = Ks::EFilterPurpose{8};

/// The user whose sessions the commands work in: the one who runs them.
constexpr int kCurrentUser = -1;

/// Who is to see the warning about a filtered-out list.
constexpr auto kEveryUser = EAlertSensitivity{0};

constexpr auto kSelectionHit = LogicalSelection::EHitInfoType::Selection;

AssetSession* activeAssetSession()
{
    SessionMgr* sessions = SessionMgr::get(kCurrentUser, /*create=*/true);
    return sessions ? sessions->activeAssetSession() : nullptr;
}

/// The object path that a parameter names below `root`; empty when it names nothing.
Ks::ObjectPath objectPathOf(const std::wstring& text, const Ks::IScriptableRootObject* root)
{
    return Ks::OnkMgr::get()->stringToObjectPath(Ks::Strings::unquote(text), root);
}

/// Takes a parameter as the point at which the selection was picked. False for a text that is no point.
bool setHitPoint(LogicalSelection& selection, const std::wstring& text)
{
    ZaGePoint3d point;
    if (!Ks::Types::StringToPoint3d(text, point))
        return false;
    selection.hitInfo(point, selection.localToWorldTransform(kSelectionHit), kSelectionHit);
    return true;
}

/// What the session's filter makes of a pick; null for nothing, as always while selecting is suspended.
StrongRef<Selection> filterPick(const AssetSession& session, const StrongRef<Selection>& pick,
                                Ks::SelectionFilterContext& context)
{
    Ks::SelectionFilter* filter = session.selectionManager()->selectionState()->effectiveFilter();
    return filter ? filter->filter(pick, context) : nullptr;
}

Ks::SelectionSet setOf(const Ks::Selections& selections)
{
    Ks::SelectionSet set;
    set.batchChange(selections, /*toRemove=*/{});
    return set;
}

bool holdsAll(const Ks::SelectionSet& set, const Ks::Selections& selections)
{
    return std::ranges::all_of(selections, [&](const auto& selection) { return set.contains(selection); });
}

bool holdsAny(const Ks::SelectionSet& set, const Ks::Selections& selections)
{
    return std::ranges::any_of(selections, [&](const auto& selection) { return set.contains(selection); });
}

Ks::Selections membersOf(const StrongRef<Selection>& selection)
{
    const auto group = Kv::interfaceCast<Ks::GroupSelection>(selection);
    return group ? group->groupedSelections() : Ks::Selections{selection};
}

/// Whether the selection input that a line names by `label` is still the one that it found. The line enables it, and it
/// counts as disabled as soon as it is not enabled.
FoundInput presenceOf(const SelectionCommandInput& found, const std::wstring& label)
{
    return {found, label, /*isEnabledByTheLine=*/true};
}

/// How far a list of picks came.
enum class EListOutcome {
    Filtered,
    /// A listener disabled the input: the pick in hand was filtered to the end, and no other.
    InputDisabled,
    InputGone,
};

/// What a list of picks makes of the selections of one input, before anything of it is applied.
///
/// Each pick is filtered as though the input held nothing, so that the outcome does not hang on whether a pick touches
/// a group that is held; a pick that a group brought about earlier holds already is passed over. A held group then
/// takes the place of what the picks brought about within it when they name all of its members, or bring about a group
/// of the same members, so that naming what is held again changes nothing.
class ListOfPicks {
public:
    ListOfPicks(SelectionCommandInput& input, const AssetSession& session, const FoundInput& presence)
        : m_input(input), m_session(session), m_presence(presence), m_held(input.value().selections())
    {}

    /// Filtering a pick may be heard by listeners, who may take the input away or disable it. A chain input's list is
    /// ended in either case where the input is still there.
    [[nodiscard]] EListOutcome filter(const Ks::Selections& picks)
    {
        auto* chains = Kv::interfaceCast<Components::ChainSelectionCommandInput>(&m_input);
        if (chains)
            chains->beginSelectionList();
        const EListOutcome outcome = filterEach(picks);
        if (outcome == EListOutcome::InputGone)
            return outcome;
        const Ks::Selections members = chains ? chains->endSelectionList() : Ks::Selections();
        if (outcome != EListOutcome::Filtered)
            return outcome;
        std::ranges::copy(members, std::back_inserter(m_accepted));

        const Ks::SelectionSet named = setOf(picks);
        for (const StrongRef<Selection>& held : m_held)
            keepIfNamed(held, named);
        return EListOutcome::Filtered;
    }

    const Ks::Selections& held() const { return m_held; }
    const Ks::Selections& accepted() const { return m_accepted; }

    /// The type of the last pick that no filter passed, unless a later one passed.
    const std::wstring& lastRejectedType() const { return m_lastRejectedType; }

private:
    EListOutcome filterEach(const Ks::Selections& picks)
    {
        Ks::SelectionSet taken;
        for (const StrongRef<Selection>& pick : picks) {
            if (taken.contains(pick))
                continue;
            const std::optional<StrongRef<Selection>> result = filterOne(pick);
            if (!result)
                return EListOutcome::InputGone;
            if (*result) {
                m_accepted.push_back(*result);
                taken.batchChange(membersOf(*result), /*toRemove=*/{});
            }
            switch (m_presence.state()) {
            case FoundInput::EState::Gone:
                return EListOutcome::InputGone;
            case FoundInput::EState::Disabled:
                return EListOutcome::InputDisabled;
            case FoundInput::EState::Enabled:
                break;
            }
        }
        return EListOutcome::Filtered;
    }

    /// Nothing when the input went away meanwhile.
    std::optional<StrongRef<Selection>> filterOne(const StrongRef<Selection>& pick)
    {
        StrongRef<Selection> taken = filterPick(m_session, pick, m_context);
        if (m_presence.isGone())
            return std::nullopt;
        if (!taken && m_input.requiredFilter())
            taken = m_input.requiredFilter()->filter(pick, m_context);
        if (m_presence.isGone())
            return std::nullopt;
        if (taken)
            m_lastRejectedType.clear();
        else
            m_lastRejectedType = pick->typeName();
        return taken;
    }

    void keepIfNamed(const StrongRef<Selection>& held, const Ks::SelectionSet& named)
    {
        if (!Kv::isA<Ks::GroupSelection>(held))
            return;
        const Ks::Selections members = membersOf(held);
        const Ks::SelectionSet own = setOf(members);
        const auto overlaps = [&](const StrongRef<Selection>& accepted) { return holdsAny(own, membersOf(accepted)); };
        const auto liesWithin = [&](const StrongRef<Selection>& accepted) {
            return holdsAll(own, membersOf(accepted));
        };

        const bool isBroughtAbout = std::ranges::any_of(m_accepted, [&](const StrongRef<Selection>& accepted) {
            return Kv::isA<Ks::GroupSelection>(accepted) && membersOf(accepted).size() == members.size() &&
                   liesWithin(accepted);
        });
        const bool isNamed = holdsAll(named, members) && std::ranges::all_of(m_accepted, [&](const auto& a) {
                                 return !overlaps(a) || liesWithin(a);
                             });
        if (!isBroughtAbout && !isNamed)
            return;

        const auto first = std::ranges::find_if(m_accepted, overlaps);
        const auto place = m_accepted.insert(first, held);
        m_accepted.erase(std::remove_if(std::next(place), m_accepted.end(), overlaps), m_accepted.end());
    }

    SelectionCommandInput& m_input;
    const AssetSession& m_session;
    const FoundInput& m_presence;
    /// One for the whole list, as for the picks of any gesture.
    Ks::SelectionFilterContext m_context{kTranscriptPicks, /*processed=*/false};
    const Ks::Selections m_held;
    Ks::Selections m_accepted;
    std::wstring m_lastRejectedType;
};

/// The selections of `from` that compare equal to none of `others`.
Ks::Selections difference(const Ks::Selections& from, const Ks::Selections& others)
{
    const auto selectionLess = [](const StrongRef<Selection>& a, const StrongRef<Selection>& b) {
        return a->compare(b.get()) < 0;
    };
    Ks::Selections sortedFrom = from;
    Ks::Selections sortedOthers = others;
    std::ranges::sort(sortedFrom, selectionLess);
    std::ranges::sort(sortedOthers, selectionLess);
    Ks::Selections rest;
    std::ranges::set_difference(sortedFrom, sortedOthers, std::back_inserter(rest), selectionLess);
    return rest;
}

/// `LABEL`
class TextCmdCommandsEnableSelectionInput final : public CommandsAreaCommand {
public:
    TextCmdCommandsEnableSelectionInput()
        : CommandsAreaCommand(L"EnableSelectionInput", L"MakeSure the given selection input is enabled",
                              /*parameterFormat=*/"")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        std::wstring message;
        auto* input = findCommandInput<SelectionCommandInput>(parameters[0], message);
        if (!input)
            return Result(kCannotCarryOut, message);
        const FoundInput presence = presenceOf(*input, parameters[0]);
        input->enable();
        // Enabling is the whole line: an input that a listener disabled again meanwhile has finished it.
        return presence.isGone() ? inputWentAway() : TranscriptUtil::succeeded(input, message);
    }
};

/// `PATH [POINT] [/UnSelect]`. A pick that the filter refuses is no failure: a chain input, for one, refuses every pick
/// that it has worked into a chain of its own.
class TextCmdCommandsSelect final : public CommandsAreaCommand {
public:
    TextCmdCommandsSelect() : CommandsAreaCommand(L"Select", L"Select an object using ONK.", /*parameterFormat=*/"") {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        const AssetSession* session = activeAssetSession();
        if (!session)
            return Result(kCannotCarryOut, kNoActiveAsset);

        const StrongRef<LogicalSelection> pick = LogicalSelection::make(objectPathOf(parameters[0], rootOf(*session)));
        if (!pick)
            return Result(kCannotCarryOut, L"Invalid object path.");
        if (parameters.parameters() > 1 && !setHitPoint(*pick, parameters[1]))
            return Result(kCannotCarryOut, kNotAPoint);

        Ks::SelectionFilterContext context(kTranscriptPicks, /*processed=*/false);
        if (const StrongRef<Selection> taken = filterPick(*session, pick, context)) {
            Ks::SelectionSet* selected = session->selectionManager()->selectionSet();
            if (!parameters.hasFlag(L"UnSelect"))
                selected->add(taken, /*exclusive=*/false);
            else if (selected->contains(taken))
                selected->remove(taken, /*orEquivalent=*/true);
        }
        Ks::Application::get()->pendingTasks().executeAll();
        return {kCarriedOut, L""};
    }

private:
    /// The asset's adapter, when it is one of a scene.
    static const Ks::IScriptableRootObject* rootOf(const AssetSession& session)
    {
        Ks::AssetAdapter* adapter = session.asset() ? session.asset()->adapter() : nullptr;
        if (!adapter || !adapter->isSameOrDerivedFrom(Ks::Scene::SceneAssetAdapter::interfaceId()))
            return nullptr;
        return static_cast<const Ks::Scene::SceneAssetAdapter*>(adapter);
    }
};

/// `LABEL [PATH POINT]...`
class TextCmdCommandsSetSelections final : public CommandsAreaCommand {
public:
    TextCmdCommandsSetSelections()
        : CommandsAreaCommand(L"SetSelections", L"Given a target label set a transform as its value",
                              /*parameterFormat=*/"")
    {}

    Result execute(const Ks::TextCommandParameters& parameters) const override
    {
        std::wstring message;
        auto* input = findCommandInput<SelectionCommandInput>(parameters[0], message);
        if (!input)
            return Result(kCannotCarryOut, message);
        const FoundInput presence = presenceOf(*input, parameters[0]);
        if (!enableAlone(*input, presence))
            return inputWentAway();

        const AssetSession* session = activeAssetSession();
        if (!session)
            return Result(kCannotCarryOut, kNoActiveAsset);
        const auto* root =
            dynamic_cast<const Ks::IScriptableRootObject*>(session->asset() ? session->asset()->adapter() : nullptr);
        Ks::Application::get()->pendingTasks().executeAll();
        if (presence.isGone())
            return inputWentAway();

        // Filtering may change what the input holds, so nothing is filtered until the whole line is known to be sound.
        Ks::Selections picks;
        for (std::size_t path = 1; path + 1 < parameters.parameters(); path += 2) {
            const StrongRef<LogicalSelection> pick = resolve(parameters[path], *input, root, message);
            if (presence.isGone())
                return inputWentAway();
            if (!pick)
                return Result(kCannotCarryOut, message);
            if (!setHitPoint(*pick, parameters[path + 1]))
                return Result(kCannotCarryOut, kNotAPoint);
            picks.push_back(pick);
        }

        // An input that a listener has disabled meanwhile takes the picks no longer, and the list of them is not begun:
        // the session's selection would go to another input, or to none.
        switch (presence.state()) {
        case FoundInput::EState::Gone:
            return inputWentAway();
        case FoundInput::EState::Disabled:
            break;
        case FoundInput::EState::Enabled:
            if (!replaceSelections(*input, picks, *session, presence))
                return inputWentAway();
            break;
        }
        return TranscriptUtil::succeeded(input, message);
    }

private:
    /// False when the target went away meanwhile. Each input that is enabled or disabled may be heard by listeners,
    /// which may end the command and with it every input of the list, or enable and disable inputs themselves: the
    /// other inputs that are still there are disabled all the same, also when the target was disabled meanwhile.
    [[nodiscard]] static bool enableAlone(SelectionCommandInput& target, const FoundInput& presence)
    {
        target.enable();
        if (presence.isGone())
            return false;
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
        if (!set)
            return true;
        for (CommandInputBase* input : set->inputs()) {
            if (InteractiveCommandBaseUtil::activeInteractiveCommand() != command || command->commandInputSet() != set)
                break;
            if (!isStillIn(*set, input))
                continue;
            if (input != &target && Kv::isA<SelectionCommandInput>(input))
                input->disable();
        }
        return !presence.isGone();
    }

    /// Whether an input that the set listed is there yet, and may be touched.
    static bool isStillIn(const CommandInputSet& set, const CommandInputBase* input)
    {
        return std::ranges::count(set.inputs(), input) > 0;
    }

    /// The selection that the input's listeners, or else the document, know by this text. When null, `message` says
    /// why.
    static StrongRef<LogicalSelection> resolve(const std::wstring& text, const SelectionCommandInput& input,
                                               const Ks::IScriptableRootObject* root, std::wstring& message)
    {
        SelectionInputTranscriptSelectionExtractionDelegateEvent event(&input, text);
        CommandInputEventSource::get()->fireCommandInputEvent(&event);

        StrongRef<LogicalSelection> selection = event.extractedSelection();
        if (!event.handled()) {
            const Ks::ObjectPath path = objectPathOf(text, root);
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

    /// Makes one change of the session's selection, or none when the list names what is held, or when a listener
    /// disables the input while the picks are filtered. False when the input went away meanwhile.
    [[nodiscard]] static bool replaceSelections(SelectionCommandInput& input, const Ks::Selections& picks,
                                                const AssetSession& session, const FoundInput& presence)
    {
        ListOfPicks list(input, session, presence);
        switch (list.filter(picks)) {
        case EListOutcome::InputGone:
            return false;
        case EListOutcome::InputDisabled:
            return true;
        case EListOutcome::Filtered:
            break;
        }

        const Ks::Selections toInsert = difference(list.accepted(), list.held());
        const Ks::Selections toRemove = difference(list.held(), list.accepted());
        Ks::Selections toAdd;
        std::ranges::copy_if(list.accepted(), std::back_inserter(toAdd), [&](const StrongRef<Selection>& accepted) {
            return std::ranges::count(toInsert, accepted) > 0;
        });
        Ks::SelectionSet* selected = session.selectionManager()->selectionSet();
        selected->batchChange(toAdd, toRemove);
        if (presence.isGone())
            return false;
        if (!hasTaken(input, toAdd, toRemove) && !finishChange(input, toAdd, toRemove, *selected, presence))
            return false;

        // The alert's presenters are heard too.
        if (!list.lastRejectedType().empty() && list.accepted().empty() && toAdd.empty() && toRemove.empty())
            warnOfFilteredOut(input, list.lastRejectedType());
        return !presence.isGone();
    }

    static bool hasTaken(const SelectionCommandInput& input, const Ks::Selections& toAdd,
                         const Ks::Selections& toRemove)
    {
        const Ks::SelectionSet& held = input.value();
        return holdsAll(held, toAdd) && !holdsAny(held, toRemove);
    }

    /// A listener of the selection's events that disables the input, or enables another one, ends the mirroring before
    /// the input has taken the list; one that disables it and enables it again has the session take on the input's old
    /// value. The input began the change, so it finishes it: enabled, through the session once more; disabled, as its
    /// own value. False when the input went away meanwhile.
    [[nodiscard]] static bool finishChange(SelectionCommandInput& input, const Ks::Selections& toAdd,
                                           const Ks::Selections& toRemove, Ks::SelectionSet& selected,
                                           const FoundInput& presence)
    {
        if (input.enabled()) {
            selected.batchChange(toAdd, toRemove);
            return !presence.isGone();
        }
        Ks::SelectionSet changed = input.value();
        changed.batchChange(toAdd, toRemove);
        input.value(changed, /*silent=*/false);
        return !presence.isGone();
    }

    static void warnOfFilteredOut(const SelectionCommandInput& input, const std::wstring& rejectedType)
    {
        const CommandMgr* commands = input.assetSession() ? input.assetSession()->commandManager() : nullptr;
        if (!commands)
            return;
        boost::format text(
            "The \"%1%\" selection has been filtered out. The \"%2%\" command filter does not accept it.");
        Ks::Status status;
        status.addWarning(Ks::ToIString(str(text % Ks::ToHString(rejectedType) % Ks::ToHString(activeCommandName()))));
        AlertMessage::pushAlert(commands->assetSession(), status, kEveryUser);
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

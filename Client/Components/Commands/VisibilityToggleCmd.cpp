/*
 * Switches the visibility of the selected objects with a single request, then warns when a global
 * visibility override keeps one of them hidden although it is set visible. The definition decides
 * where the command is offered and creates it. onExecute stores the paths of the selected objects
 * in m_toggledPaths, and the analytics report is later written from them, so they must be gathered
 * before the report. The helpers at the top share one notion of a toggle: an interface of the last
 * object on a path.
 */
#include "Client/Components/Commands/VisibilityToggleCmd.h"

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/LocalizedText.h"
#include "Client/Components/TextCommands/DescribedCommand.h"
#include "Client/Components/TextCommands/ResultCodes.h"
#include "Platform/Core/BugAlert.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/BrowserItem.h"
#include "Platform/Design/ComponentAssetAdapter.h"
#include "Platform/Design/EditAccess.h"
#include "Platform/Design/OccurrencePath.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Design/VisibilityToggleRequest.h"
#include "Platform/Framework/Resources.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptedCommandTextCommand.h"
#include "Platform/Scene/GlobalVisibilityOverride.h"

namespace Kv {
namespace {

using Ks::CommonData::IVisibilityToggle;
using Ks::Scene::GlobalVisibilityOverride;

constexpr const char* kDesignAssetType = "OrviaAssetType";
constexpr const char* kMachineAssetSubtype = "MachineAsset";
constexpr const char* kOverrideWarningId = "HasVisibilityOverride";
constexpr std::uint64_t kUserCoordinateSystemClientType = 0x4259;

/// The flag of the in-place editing's document test, and of the command's read-only test.
constexpr bool kWithinNestedEdits = true;

/// Whoever is to see the alert.
constexpr EAlertSensitivity kEveryone{0};

/// Bug reports know the alert by this file and line, wherever it stands and wherever the sources are built.
constexpr const char* kNoAssetAlertFile = "Client/Components/Commands/VisibilityToggleCmd.cpp";
constexpr int kNoAssetAlertLine = 166;

/// Null for a selection that is no logical one.
const Ks::LogicalSelection* asLogical(const Ks::StrongRef<Ks::Selection>& selection)
{
    // The pointer is borrowed from the selection, so it is good only while the caller's reference
    // keeps that selection alive.
    return Kv::isA<Ks::LogicalSelection>(selection) ? dynamic_cast<const Ks::LogicalSelection*>(selection.get())
                                                    : nullptr;
}

/// Empty for a selection that is no logical one, or whose object is gone.
Ks::ObjectPath pathOf(const Ks::StrongRef<Ks::Selection>& selection)
{
    const Ks::LogicalSelection* object = asLogical(selection);
    return object ? object->logicalPath() : Ks::ObjectPath();
}

// Null when the object offers no toggle, so callers test the result before they use it.
const IVisibilityToggle* toggleOf(const Ks::ObjectPath& path)
{
    return Kv::interfaceCast<IVisibilityToggle>(path.leaf());
}

// There are two separate tests. Outside in-place editing, the path must not be read-only in the
// context's asset. During in-place editing, the object must not lie in the background and the
// session's open document must allow the change.
bool isEditable(const Ks::LogicalSelection& object, const Ks::ObjectPath& path, const CommandContext* context)
{
    if (!CommandDefinition::isEIPActive(context))
        return !Ks::ComponentUtil::isObjectPathReadonly(context ? context->asset() : nullptr, path);

    const Ks::CommonDataEIPUtil* inPlace = Ks::CommonDataEIPUtil::get();
    const AssetSession* session = context->assetSession();
    const auto* opened = session ? session->documentSession() : nullptr;
    const Ks::Document* document = opened ? opened->document() : nullptr;
    return !inPlace->isInBackground(object) && inPlace->canModify(document, path, kWithinNestedEdits);
}

// An exemption from read-only replaces the edit test but not the last one: an exempt object in a
// read-only design must still answer true to canToggleVisibility. An object without a toggle fails
// even when it is editable.
bool canBeToggled(const Ks::StrongRef<Ks::Selection>& selection, const CommandContext* context)
{
    const Ks::LogicalSelection* object = asLogical(selection);
    if (!object)
        return false;
    const Ks::ObjectPath path = object->logicalPath();
    if (path.empty())
        return false;
    const IVisibilityToggle* toggle = toggleOf(path);
    const bool exempt = toggle && toggle->isExemptFromReadOnly(path);
    // Past this test the toggle cannot be null: exempt is true only with a toggle, and the other
    // case checks for one.
    if (!exempt && (!isEditable(*object, path, context) || !toggle))
        return false;
    return toggle->canToggleVisibility();
}

/// Whether the override hides one of the kinds of object that the selection may stand for.
bool isOverridden(const Ks::Selection& selection, const GlobalVisibilityOverride& settings)
{
    using namespace Ks::Comp;
    using namespace Ks::Geometry;

    struct Row {
        const Ks::UniqueString* selectionClass;
        std::vector<GlobalVisibilityOverride::Kind> kinds;
    };
    // Built on the first call and kept. A row applies to its selection class and to classes
    // derived from it, and one hidden kind in such a row is enough: for a WorkPlaneSelection,
    // hidden origin planes give true even while work planes are shown.
    static const Row rows[] = {
        {OriginWorkGeometrySelection::interfaceId(), {"OriginPlane", "OriginAxis", "OriginPoint"}},
        {WorkPointSelection::interfaceId(), {"WorkPoint", "OriginPoint"}},
        {WorkAxisSelection::interfaceId(), {"WorkAxis", "OriginAxis"}},
        {WorkPlaneSelection::interfaceId(), {"WorkPlane", "OriginPlane"}},
        {WorkGeometriesSelection::interfaceId(), {"WorkPoint", "WorkAxis", "WorkPlane"}},
        {SketchSelection::interfaceId(), {"Sketch3D"}},
        {SketchesSelection::interfaceId(), {"Sketch3D"}},
        {JointOriginSelection::interfaceId(), {"JointOrigin"}},
        {UserCoordinateSystemSelection::interfaceId(), {kUserCoordinateSystemClientType}},
        {JointSelection::interfaceId(), {"JointClientType"}},
        {AssyConstraintsSelection::interfaceId(), {"JointClientType"}},
        {JointOccurrenceSelection::interfaceId(), {"JointClientType"}},
    };

    const auto isHidden = [&](const GlobalVisibilityOverride::Kind& kind) { return !settings.CheckVisiblity(kind); };
    return std::ranges::any_of(rows, [&](const Row& row) {
        return selection.isSameOrDerivedFrom(row.selectionClass) && std::ranges::any_of(row.kinds, isHidden);
    });
}

void alertOnce(AssetSession* session, Ks::Status& status)
{
    AlertMessage::enabled(session, /*isEnabled=*/true);
    AlertMessage::pushAlert(session, status, kEveryone);
    AlertMessage::clearAllAlerts(session);
    status.reported(true);
}

/// A machine is stored with the design of its document, so that is what has changed.
void smudgeDesignOfMachine(const Ks::Asset& asset)
{
    if (!asset.matchesAssetType(kDesignAssetType, kMachineAssetSubtype))
        return;
    if (Ks::Asset* design = asset.document()->findAsset(kDesignAssetType))
        design->markSmudge();
}

// Cuts after the last colon: in Ks::Comp::Body that colon is at index 9, so the result starts at
// 10 and is Body. A name without a colon comes back whole.
std::wstring unqualifiedClassName(const Ks::Entity& entity)
{
    const std::wstring name = Ks::ToIString(entity.getInterfaceId()->name());
    const std::size_t lastColon = name.rfind(L':');
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

// A path whose object is gone still yields the component type, and an object without a toggle
// yields no visibility state.
void describe(const Ks::ObjectPath& path, Ks::Analytics::Report& report)
{
    const Ks::Comp::OccurrencePath occurrences(path);
    report.insert(L"ComponentType", occurrences.isXAssetPath() ? L"XRef" : L"Local");
    if (!path.leaf())
        return;

    report.insert(L"EntityType", unqualifiedClassName(*path.leaf()));
    if (const IVisibilityToggle* toggle = toggleOf(path)) {
        const auto* instance = Kv::interfaceCast<Ks::Comp::ComponentBaseInstance>(path.leaf());
        // A component instance is asked about the occurrence that the path names, other objects
        // through their toggle. The state is read now, not when the path was stored, so it is the
        // one that holds when the report is written.
        const bool visible = instance ? instance->isVisible(occurrences) : toggle->isShown(path);
        report.insert(L"VisibilityState", visible ? L"Show" : L"Hide");
    }
}

class TextCmdKvClientComponentsVisibilityToggleCmd final : public TranscriptedCommandTextCommand {
public:
    TextCmdKvClientComponentsVisibilityToggleCmd()
        : TranscriptedCommandTextCommand(L"KvClientComponents", L"VisibilityToggleCmd", L"Toggle asset visibility.",
                                         /*parameterFormat=*/"", /*hidden=*/false, /*forDevelopers=*/false,
                                         VisibilityToggleCmdDef::info()->key())
    {
        postTextCommand(/*fixedParameters=*/L"");
    }

private:
    Ks::TextCommandResult onReadParameters(const Ks::TextCommandParameters&) const override
    {
        // The command works on the selection, so parameters are ignored here and none are written
        // by onWriteParameters.
        return {kCarriedOut, L""};
    }

    void onWriteParameters(std::wstring&) const override {}
};

const DescribedCommand<TextCmdKvClientComponentsVisibilityToggleCmd>
    textCommand({.argumentFormat = "|O", .keywords = {"args"}, .optionalParameterFormat = "%x"});

} // namespace

VisibilityToggleCmdDef::VisibilityToggleCmdDef() : VisibilityToggleCmdDef(info()) {}

VisibilityToggleCmdDef::VisibilityToggleCmdDef(Info* description) : CommandDefinition(description, /*publish=*/true)
{
    joinCommandGroup(Ks::UniqueString::find("CAMCommands", /*create=*/true));
    joinCommandGroup(CommandGroup::ConstructionGroup());
    joinCommandGroup(CommandGroup::PCBGroup());
    joinCommandGroup(CommandGroup::PCB3DGroup());
}

// The description is a function-local static, built on the first call. It is therefore ready for
// the text command above, whatever the order in which static objects are constructed, and the
// definition's default constructor uses the same object.
Info* VisibilityToggleCmdDef::info()
{
    static Info description(L"VisibilityToggleCmd", ClientComponents::localizedText("VisibilityToggleCmd", "Show/Hide"),
                            Resources::Eye());
    return &description;
}

bool VisibilityToggleCmdDef::onIsApplicable(CommandContext* context)
{
    return context && context->asset() && Kv::isA<Ks::Comp::ComponentAssetAdapter>(context->asset()->adapter());
}

std::unique_ptr<CommandBase> VisibilityToggleCmdDef::onCreateCommand(CommandContext* context)
{
    return std::make_unique<VisibilityToggleCmd>(this, context);
}

// This runs on the definition, so it reads the active session's selection, whereas a running
// command reads that of its own asset session. One object that can be toggled is enough to show
// the entry, even if the others cannot.
bool VisibilityToggleCmdDef::onAddToContextMenu(CommandContext* context)
{
    const Ks::SelectionSet* selected = SelectionMgr::activeSessionSelectionSet();
    if (!selected)
        return false;
    // The toggles are other modules' code, which may end the active command and with it change the selection: the walk
    // goes over a copy, which also keeps each selection alive while it is asked about.
    const Ks::Selections selections = selected->selections();
    return std::ranges::any_of(selections,
                               [context](const auto& selection) { return canBeToggled(selection, context); });
}

VisibilityToggleCmd::VisibilityToggleCmd(CommandDefinition* definition, CommandContext* context)
    : Command(definition, context)
{
    repeatable(false);
}

void VisibilityToggleCmd::onExecute(Ks::Status& status)
{
    if (!hasValidAsset()) {
        Ks::bugAlertInternal(L"No Valid asset during Visibility Toggle cmd execution",
                             "Kv::VisibilityToggleCmd::onExecute", kNoAssetAlertFile, kNoAssetAlertLine);
        return;
    }

    const Ks::SelectionSet* selected = selectionSet();
    if (!selected)
        return;
    // The paths are stored before the request runs, so that the report describes what was selected
    // at the start. Selections without a path are skipped here but still reach the request, which
    // receives the whole set.
    for (const auto& selection : selected->selections()) {
        if (Ks::ObjectPath path = pathOf(selection); !path.empty())
            m_toggledPaths.push_back(std::move(path));
    }

    // The request belongs to this method: it serves one run and is destroyed once executeRequest
    // returns, whatever the status.
    Ks::VisibilityToggleRequest* request = Ks::VisibilityToggleRequest::make(asset(), *selected);
    executeRequest(request, /*interactive=*/false, kOutsideTheTranscript, status);
    request->destroy();
    smudgeDesignOfMachine(*asset());
}

// The warning needs three things of one object: an override hides one of its kinds, the command
// may switch it, and it is set visible. A selected sketch that is set visible while Sketch3D is
// hidden brings the warning; the same sketch set to hidden does not.
void VisibilityToggleCmd::onPostExecute(Ks::Status& status)
{
    static const std::wstring warning = ClientComponents::localizedText(
        "visibilityToggleWarningMsg",
        "Some of the work features you are trying to set visible are set to invisible currently in Object Visibility "
        "Options from Display Settings.They will remain invisible unless set in Object Visibility Options.");

    const GlobalVisibilityOverride* settings = Ks::Scene::GetActiveGlobalVisibilityOverride();
    if (!settings || settings->AllVisible() || status.matchingWarning(kOverrideWarningId) || !hasValidAsset())
        return;
    const Ks::SelectionSet* selected = selectionSet();
    if (!selected)
        return;

    // The toggles are other modules' code, which may end the active command and with it change the selection: the walk
    // goes over a copy, which also keeps each selection alive while it is asked about.
    const Ks::Selections selections = selected->selections();
    if (selections.empty())
        return;

    // An object that is selected twice, or through two selections of one path, is asked about once.
    std::vector<std::vector<Ks::PassiveRef>> asked;
    bool warningNeeded = false;
    for (const Ks::StrongRef<Ks::Selection>& selection : selections) {
        if (!isOverridden(*selection, *settings) || !asLogical(selection))
            continue;
        const Ks::ObjectPath path = pathOf(selection);
        const IVisibilityToggle* toggle = countedToggleOf(path);
        // The path's stack serves as the object's identity. The search is linear, so the work can
        // grow with the square of the number of distinct objects.
        if (!toggle || std::ranges::count(asked, path.stack()) > 0)
            continue;
        // The call stands on the left of the "or", so isSetVisible is asked of each object that
        // gets here, even once a warning is certain.
        warningNeeded = toggle->isSetVisible(path) || warningNeeded;
        asked.push_back(path.stack());
    }
    if (warningNeeded) {
        // One warning covers all the objects. Its id is the one tested at the top, so a status
        // that already carries it does not get a second.
        status.add(Ks::StatusCode::makeWarning(warning, kOverrideWarningId));
        alertOnce(assetSession(), status);
    }
}

// Only a completed command is described. The paths are cleared afterwards, so that a later report
// does not repeat them.
void VisibilityToggleCmd::onPrepareAnalyticsReport(Ks::Analytics::Report& report, ETerminationReason reason)
{
    if (reason != kCompleted)
        return;
    for (const Ks::ObjectPath& path : m_toggledPaths)
        describe(path, report);
    m_toggledPaths.clear();
}

const Ks::SelectionSet* VisibilityToggleCmd::selectionSet() const
{
    SelectionMgr* selections = assetSession() ? assetSession()->selectionManager() : nullptr;
    return selections ? selections->selectionSet() : nullptr;
}

// On a read-only path, only a toggle that is exempt counts. Unlike canBeToggled, this uses the
// command's own read-only test and does not ask canToggleVisibility.
const IVisibilityToggle* VisibilityToggleCmd::countedToggleOf(const Ks::ObjectPath& path) const
{
    const IVisibilityToggle* toggle = toggleOf(path);
    if (isObjectPathReadonly(path, kWithinNestedEdits))
        return toggle && toggle->isExemptFromReadOnly(path) ? toggle : nullptr;
    return toggle;
}

} // namespace Kv

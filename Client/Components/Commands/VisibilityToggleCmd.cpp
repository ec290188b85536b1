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

/// Bug reports know the alert by this line, wherever it stands.
constexpr int kNoAssetAlertLine = 166;

/// Empty for a selection that is no logical one, or whose object is gone.
Ks::ObjectPath pathOf(const Ks::StrongRef<Ks::Selection>& selection)
{
    const auto* object = Kv::interfaceCast<Ks::LogicalSelection>(selection.get());
    return object ? object->logicalPath() : Ks::ObjectPath();
}

const IVisibilityToggle* toggleOf(const Ks::ObjectPath& path)
{
    return Kv::interfaceCast<IVisibilityToggle>(path.leaf());
}

bool isEditable(const Ks::LogicalSelection& object, const CommandContext* context)
{
    if (!CommandDefinition::isEIPActive(context))
        return !Ks::ComponentUtil::isObjectPathReadonly(context ? context->asset() : nullptr, object.logicalPath());

    const Ks::CommonDataEIPUtil* inPlace = Ks::CommonDataEIPUtil::get();
    const AssetSession* session = context->assetSession();
    const auto* opened = session ? session->documentSession() : nullptr;
    const Ks::Document* document = opened ? opened->document() : nullptr;
    return !inPlace->isInBackground(object) && inPlace->canModify(document, object.logicalPath(), kWithinNestedEdits);
}

bool canBeToggled(const Ks::StrongRef<Ks::Selection>& selection, const CommandContext* context)
{
    const auto* object = Kv::interfaceCast<Ks::LogicalSelection>(selection.get());
    const IVisibilityToggle* toggle = object ? toggleOf(object->logicalPath()) : nullptr;
    return toggle && (toggle->isExemptFromReadOnly(object->logicalPath()) || isEditable(*object, context)) &&
           toggle->canToggleVisibility();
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

std::wstring unqualifiedClassName(const Ks::Entity& entity)
{
    const std::wstring name = Ks::ToIString(entity.getInterfaceId()->name());
    const std::size_t lastColon = name.rfind(L':');
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

void describe(const Ks::ObjectPath& path, Ks::Analytics::Report& report)
{
    const Ks::Comp::OccurrencePath occurrences(path);
    report.insert(L"ComponentType", occurrences.isXAssetPath() ? L"XRef" : L"Local");
    if (!path.leaf())
        return;

    report.insert(L"EntityType", unqualifiedClassName(*path.leaf()));
    if (const IVisibilityToggle* toggle = toggleOf(path)) {
        const auto* instance = Kv::interfaceCast<Ks::Comp::ComponentBaseInstance>(path.leaf());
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

bool VisibilityToggleCmdDef::onAddToContextMenu(CommandContext* context)
{
    const Ks::SelectionSet* selected = SelectionMgr::activeSessionSelectionSet();
    return selected && std::ranges::any_of(selected->selections(), [context](const auto& selection) {
               return canBeToggled(selection, context);
           });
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
                             "Kv::VisibilityToggleCmd::onExecute", __FILE__, kNoAssetAlertLine);
        return;
    }

    const Ks::SelectionSet* selected = selectionSet();
    if (!selected)
        return;
    for (const auto& selection : selected->selections()) {
        if (Ks::ObjectPath path = pathOf(selection); !path.empty())
            m_toggledPaths.push_back(std::move(path));
    }

    Ks::VisibilityToggleRequest* request = Ks::VisibilityToggleRequest::make(asset(), *selected);
    executeRequest(request, /*interactive=*/false, kOutsideTheTranscript, status);
    request->destroy();
    smudgeDesignOfMachine(*asset());
}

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

    const auto staysHidden = [&](const Ks::StrongRef<Ks::Selection>& selection) {
        return isOverridden(*selection, *settings) && isSwitchedOn(pathOf(selection));
    };
    if (std::ranges::any_of(selected->selections(), staysHidden)) {
        status.add(Ks::StatusCode::makeWarning(warning, kOverrideWarningId));
        alertOnce(assetSession(), status);
    }
}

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

bool VisibilityToggleCmd::isSwitchedOn(const Ks::ObjectPath& path) const
{
    const IVisibilityToggle* toggle = toggleOf(path);
    return toggle && (!isObjectPathReadonly(path, kWithinNestedEdits) || toggle->isExemptFromReadOnly(path)) &&
           toggle->isSetVisible(path);
}

} // namespace Kv

#pragma once

#include "Client/Components/Export.h"
#include "Platform/Core/XInterface.h"
#include "Platform/Data/Request.h"
#include "Platform/Data/SelectionSet.h"
#include "Platform/Framework/Command.h"
#include "Platform/Framework/ScNotifier.h"

#include <vector>

namespace Ks::CommonData {
class IVisibilityToggle;
}

namespace Kv {

/// Offers the show/hide command in designs, and in the context menu when the selection holds something to toggle.
class KV_API VisibilityToggleCmdDef : public CommandDefinition, public ScNotifier, public Xi::imp::IXInterface {
public:
    VisibilityToggleCmdDef();
    explicit VisibilityToggleCmdDef(Info* description);

    static Info* info();

protected:
    bool onIsApplicable(CommandContext* context) override;
    std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) override;
    bool onAddToContextMenu(CommandContext* context) override;
};

/// Toggles the visibility of the selected objects, and warns when the display settings keep one of them hidden.
class KV_API VisibilityToggleCmd : public Command,
                                   public Xi::imp::IXInterface,
                                   public Ks::RequestEventSite,
                                   public ScNotifier {
public:
    VisibilityToggleCmd(CommandDefinition* definition, CommandContext* context);

    bool processDefaultMeasure() const override { return false; }
    const Ks::UniqueString* onStackingCategory() const override { return StackingCategory::visibilityCategory(); }
    bool onAffectsParentTransaction() const override { return true; }

protected:
    /// It edits the asset of its context, and caches nothing of its steps.
    Ks::Asset* onOverrideEditedAsset() const override { return nullptr; }
    const void* onStepCache() const override { return nullptr; }

    void onExecute(Ks::Status& status) override;
    void onPostExecute(Ks::Status& status) override;

    /// Each value describes the first toggled object that has one.
    void onPrepareAnalyticsReport(Ks::Analytics::Report& report, ETerminationReason reason) override;

private:
    /// The request's transcript entries would replay what this command's line replays.
    static constexpr EExecutionOption kOutsideTheTranscript{1};
    static constexpr ETerminationReason kCompleted{0};

    /// Null when the session has none.
    const Ks::SelectionSet* selectionSet() const;

    /// The toggle of the path's object where the command could switch it, else null.
    const Ks::CommonData::IVisibilityToggle* countedToggleOf(const Ks::ObjectPath& path) const;

    std::vector<Ks::ObjectPath> m_toggledPaths;
};

} // namespace Kv

#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/ExtentTypes.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/Notification.h"
#include "Platform/Data/Selection.h"
#include "Platform/Framework/DistanceManipulator.h"

namespace Kv {

/// What a command tells the handle of its extrude distance.
struct KV_API ExtrudeDistanceManipulatorPlacementData : LinearManipulatorPlacementData {
    KV_DECLARE_INTERFACE

public:
    static constexpr double kNoRadius = -1.0;

    void onToJSON(Ks::JSONNode& node) const override;
    bool onFromJSON(const Ks::JSONNode& node) override;

    ExtrudeExtentType extrudeExtentsType = ExtrudeExtentType::Distance;
    double profileAboutRadius = kNoRadius;
    bool isNearestDistance = false;

    /// Passed from the command to the handle's companions, and never stored.
    Ks::StrongRef<Ks::Selection> selection;
    double value = 0.0;
};

/// The distance handle of an extrude-like command. Its companions drag it, and tell it which extent it stands for and
/// which object it rests on: the inferred selection. A copy shares the notifications of its original.
class KV_API ExtrudeDistancemanipulator : public DistanceManipulator {
    KV_DECLARE_INTERFACE

public:
    using SelectionNotification = Notification<Ks::StrongRef<Ks::Selection>>;

    static ExtrudeDistancemanipulator* make(InteractiveCommandBase* command, int arrow, int drag);

    /// Notifies every assignment of the inferred selection, also of a null one.
    const std::shared_ptr<SelectionNotification>& selectionNotification() const { return m_selectionNotification; }

    /// Notifies the distances given to `updateManipulatorPosition`.
    const std::shared_ptr<Notification<double>>& positionNotification() const { return m_positionNotification; }

    /// None until it is set. The input reads it at the handle's next move.
    ExtrudeExtentType extrudeExtentsType() const { return m_extentType; }
    void extrudeExtentsType(ExtrudeExtentType type) { m_extentType = type; }

    Ks::StrongRef<Ks::Selection> inferedSelection() const { return m_inferredSelection; }

    /// Letting go of the object held before may end the command, as may a subscriber.
    void inferedSelection(Ks::StrongRef<Ks::Selection> selection);

    /// Lets go of the object, with no change of position needed.
    void clearInferedSelection();

    /// Also drops the expression of the bound input.
    void resetInferedSelection(Ks::StrongRef<Ks::Selection> selection);

    /// Does nothing for a selection that equals the one held.
    void setInferedSelectionFromTranscript(const Ks::StrongRef<Ks::Selection>& selection);

    /// Tells the companions whether the handle is to move when its inferred selection changes.
    bool isPositionChangeNeeded() const { return m_positionChangeNeeded; }
    void isPositionChangeNeeded(bool needed) { m_positionChangeNeeded = needed; }

    /// Whether the handle serves one of the application's own extrude or plane-offset commands.
    bool isRunFromExtrude() const;

    /// Only notifies: moving the handle is up to the subscribers.
    void updateManipulatorPosition(double newDistance);

    /// The command is asked only when none of the placement-query subscribers answers.
    void requeryPlacementData() override;

    /// Expires with the handle.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

protected:
    ExtrudeDistancemanipulator(InteractiveCommandBase* command, int arrow, int drag);

    /// Only the input reacts to a move.
    void onChanged() override {}

private:
    std::shared_ptr<SelectionNotification> m_selectionNotification = std::make_shared<SelectionNotification>();
    std::shared_ptr<Notification<double>> m_positionNotification = std::make_shared<Notification<double>>();
    bool m_positionChangeNeeded = true;
    ExtrudeExtentType m_extentType = ExtrudeExtentType::None;
    Ks::StrongRef<Ks::Selection> m_inferredSelection;
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(ExtrudeDistancemanipulator)

} // namespace Kv

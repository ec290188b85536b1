#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/LoftPlacementData.h"
#include "Client/Components/Manipulators/SessionAdorners.h"
#include "Platform/Framework/MultiInputManipulator.h"

#include <optional>
#include <string>

namespace Kv::Components {

class BoundedPointOnPathCommandInput;
struct PointOnPathManipulatorPlacementData;

enum class LoftProfileManipulatorAdornEventContext { DoubleClickToggled = 0, PointSelected = 1 };

/// The user did something on a profile that calls for other lines between the profiles.
class KV_API LoftProfileManipulatorAdornEvent : public ManipulatorEvent {
    KV_DECLARE_INTERFACE

public:
    using Context = LoftProfileManipulatorAdornEventContext;

    LoftProfileManipulatorAdornEvent(Manipulator* manipulator, Context context)
        : ManipulatorEvent(manipulator), m_context(context)
    {}

    Context getContext() const { return m_context; }

private:
    Context m_context;
};

/// The user has let go of a point of the handle's profile.
class KV_API LoftProfileManipulatorChangeEndEvent : public ManipulatorEvent {
    KV_DECLARE_INTERFACE

public:
    using ManipulatorEvent::ManipulatorEvent;
};

/// A point of the handle's profile asks the profile's input to write its transcript entry.
class KV_API LoftProfileCustomTranscriptEntryEvent : public ManipulatorEvent {
    KV_DECLARE_INTERFACE

public:
    LoftProfileCustomTranscriptEntryEvent(Manipulator* manipulator, std::wstring& entry)
        : ManipulatorEvent(manipulator), m_entry(entry)
    {}

    void writeCustomTranscriptEntry(std::wstring entry) { m_entry = std::move(entry); }

private:
    std::wstring& m_entry;
};

/// Holds the points mapped on one profile of a loft, with a hidden point-on-path input for each. A profile that is a
/// point shows a dot instead.
///
/// A drag moves one point. On a closed profile a double click switches to moving all points together, around the
/// profile and across its joint, and a second one switches back.
class KV_API LoftProfilePOPManipulator : public MultiInputManipulator {
    KV_DECLARE_INTERFACE

public:
    static LoftProfilePOPManipulator* make(InteractiveCommandBase* command);

    /// The copy has the profile and its points, but neither the inputs nor the previews.
    LoftProfilePOPManipulator(const LoftProfilePOPManipulator& other);

    void requeryPlacementData() override;
    bool validateInputs() const { return true; }

    /// The points on the profile.
    std::vector<ZaGePoint3d> getLoftProfileManipulatorData() const { return m_profile.pointsOnProfile; }

    /// The point last moved or selected, or `kNoLoftIndex`.
    std::size_t getDraggedPointIndex() const { return m_draggedIndex; }

    /// Whether a drag of a point has begun and not yet ended.
    bool isDragInProgress() const { return m_dragInProgress; }

    /// True as well for a profile that needs no point inputs.
    bool isAllChildInputsEnabled() const;

    /// Whether the handle is reporting a move that began while its points were enabled, though whoever heard of it
    /// may have disabled them since: the move finishes, and the host takes it all the same.
    bool isFinishingAMove() const { return m_finishingMove; }

    /// For the profile's input, as it is disabled: a move of a point that is under way, whose listener disables the
    /// profile, finishes.
    void settleMoveInHand();

    /// For the profile's input, once it is disabled: a later change of a point stays out.
    void noteEnabledPoints();

    bool isDoubleClickActive() const { return m_doubleClickActive; }

    /// Switches the double-click mode on or off, if the profile is closed.
    void processDoubleClickEvent();

    /// Has the point inputs ask for custom entries if the double-click mode is on, and record their own if it is off.
    void setTranscriptPermissionForChildInputs();

    /// The line that sets the dragged point; empty when there is none.
    std::wstring getTranscriptEntryForDraggedManipulator() const;

protected:
    explicit LoftProfilePOPManipulator(InteractiveCommandBase* command);

    void onFetchedPlacementData(ManipulatorPlacementData* record) override;
    void createCommandInputs(CommandInputSet* set) override;
    void onBegin() override;
    void onEnabled() override { onBegin(); }
    void onCommandInputEvent(CommandInputEvent* event) override;

private:
    /// False when a creator of the input's companions ended the command, and with it this handle.
    [[nodiscard]] bool addPointInput();
    void setBoundedPOPManipulatorData(PointOnPathManipulatorPlacementData& record);
    std::size_t indexOf(const CommandInputBase* input) const;
    bool isPlaced(std::size_t index) const;
    double paramOf(std::size_t index) const;

    void hearPoint(CommandInputEvent* event);
    void onPointValueChange(const CommandInputValueChangeEvent& change);
    void reportMove();

    /// Whether all points were enabled when the handle last heard of them. Whoever hears of a point's change before
    /// the handle does may disable the point: the change, begun while the point was enabled, still counts.
    bool wereAllPointsEnabled() const;
    bool wasPointEnabled(std::size_t index) const;
    void putBack(std::size_t index);
    void onPointSelected(const CommandInputBase* input);
    void updateProfilePointsData(std::size_t index);
    /// Where the points start from in the double-click mode: where their inputs are, or where the profile holds them.
    enum class StartParams { AtInputs, AtHeldPoints };
    void rememberStartParams(StartParams from);
    /// False when a listener of a point's move ended the command, and with it this handle, meanwhile, or kept placing
    /// the points anew.
    [[nodiscard]] bool moveOthersWithDraggedPoint();

    void adornPoint();
    void AdornProfileCurves();

    LoftProfilePOPManipPlacementData m_profile;
    std::vector<BoundedPointOnPathCommandInput*> m_pointInputs; ///< owned by the handle's set
    std::vector<std::optional<double>>
        m_startParams;    ///< as the double-click mode began; none for a point off its profile
    double m_shift = 0.0; ///< the param difference last applied to the points in the double-click mode
    SessionAdorners m_pointPreview;
    SessionAdorners m_curvePreviews;
    std::size_t m_draggedIndex = kNoLoftIndex;
    bool m_doubleClickActive = false;
    bool m_dragInProgress = false;
    bool m_placingPoints = false;      ///< the points' changes are the handle's own doing, not the user's; keeps the
                                       ///< double-click moves from taking their own echo for more moves
    unsigned m_placings = 0;           ///< how often the profile, or one of its points, was placed
    std::vector<bool> m_enabledPoints; ///< as the handle last heard of its points
    bool m_finishingMove = false;
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(LoftProfilePOPManipulator)

} // namespace Kv::Components

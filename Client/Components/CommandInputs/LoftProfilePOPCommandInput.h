#pragma once

#include "Client/Components/CommandInputs/LoftCommandInputBase.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"

namespace Kv::Components {

/// The double-click mode of the input's profile was switched on or off.
class KV_API LoftProfileAdornAllEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The user has selected a point of the input's profile.
class KV_API LoftAdornSelectedEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The user has let go of a point of the input's profile.
class KV_API LoftManipulatorChangeEndEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// One profile of a loft. It tells the host of the mapping what the user does to the profile's points.
///
/// A double click changes no value, so it has no transcript entry of its own: its line goes in front of the first move
/// that it bears on. Without a handle the input has no points.
class KV_API LoftProfilePOPCommandInput : public LoftCommandInputBase<LoftProfilePOPManipulator> {
    KV_DECLARE_INTERFACE

public:
    static LoftProfilePOPCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                            std::size_t profileIndex, bool isPointProfile, bool needsPointHandles);

    std::size_t getProfileIndex() const { return m_profileIndex; }
    bool isPointProfile() const { return m_isPointProfile; }
    bool needPOPManipulatorsForDrag() const { return m_needsPointHandles; }

    std::vector<ZaGePoint3d> getLoftProfilePointsData() const;

    /// The point last moved or selected, or `kNoLoftIndex`.
    std::size_t getDraggedPointIndex() const;

    bool isAllChildsEnabled() const;

    /// Whether the handle reports a move that began while the points were enabled, which the host then takes.
    bool isFinishingAMove() const;

    /// What replaying `Commands.LoftProfileDoubleClick` does.
    void processDoubleClickEventForTranscript();

    /// For the host, which hears the input only once it is made. An enabling by a creator of the input's companions
    /// begins the handle with nobody to place it: for an enabled input whose handle has no placement, the enabling is
    /// carried out once more, and the handle, placed now, makes its points. False when there was nothing to do.
    bool placeHandleBegunUnplaced();

protected:
    LoftProfilePOPCommandInput(CommandInputSet* set, unsigned char id, Info* info, std::size_t profileIndex,
                               bool isPointProfile, bool needsPointHandles);

    void onManipulatorEventSink(ManipulatorEvent* event) override;
    void onDisabled() override;

private:
    void onDoubleClickToggled();
    void writeCustomEntry(LoftProfileCustomTranscriptEntryEvent& request);

    std::size_t m_profileIndex;
    bool m_isPointProfile;
    bool m_needsPointHandles;
    bool m_modeOnInTranscript = false; ///< the double-click mode as a replay of the entries so far would leave it
};

KV_DECLARE_COMPANION_REGISTRY(LoftProfilePOPCommandInput)

} // namespace Kv::Components

#pragma once

#include "Client/Components/CommandInputs/LoftCommandInputBase.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"

#include <optional>

namespace Kv::Components {

/// The user has let go of a point of the input's mapping.
class KV_API LoftPointOnPathChangeEndEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// Lets the user map points between the profiles of a loft. The value rises by one with every move of a point.
///
/// The command supplies the profiles in answer to the handle's placement query. The mapping lives in the handle, and
/// disabling the input ends both: enabling it again starts over with the command's next answer. Without a handle there
/// are no points. A move that the input announces finishes, though whoever hears of it first disables the input: until
/// the announcement is over the input answers the move's points, and a handle made meanwhile starts from them, since
/// the command, told last, has yet to hear of them.
class KV_API LoftPointOnPathCommandInput : public LoftCommandInputBase<LoftPointOnPathManipulator> {
    KV_DECLARE_INTERFACE

public:
    static LoftPointOnPathCommandInput* make(CommandInputSet* set, unsigned char id, Info* info);

    /// The mapped points, in the order of LoftPOPManipulatorPlacementData.
    std::vector<ZaGePoint3d> getLoftPOPOutputData() const;

    /// The input keeps both lists and gives them to every handle that it makes, so that they may be set at any time
    /// after `make`. They are read when the handle makes the profiles' inputs.
    void setPointProfileIndices(const std::vector<std::size_t>& indices);
    void setProfileIndicesDoNotNeedManipulators(const std::vector<std::size_t>& indices);

    /// Removes the lines between the profiles, until the next redraw.
    void clearAllCurvePreviews();

protected:
    LoftPointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info);

    void onEnabled() override;
    void onDisabled() override;
    void onManipulatorEventSink(ManipulatorEvent* event) override;
    void createManipulators(ManipulatorList& list) override;

private:
    std::vector<std::size_t> m_pointProfiles;
    std::vector<std::size_t> m_profilesWithoutHandles;
    std::optional<std::vector<ZaGePoint3d>> m_announced; ///< the points of the move that the input is announcing
};

KV_DECLARE_COMPANION_REGISTRY(LoftPointOnPathCommandInput)

} // namespace Kv::Components

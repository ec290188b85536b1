#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/LoftMapping.h"
#include "Platform/Framework/MultiInputManipulator.h"

#include <optional>

namespace Kv::Components {

/// The user has let go of a point of one of the handle's profiles.
class KV_API LoftPointOnPathManipulatorChangeEndEvent : public ManipulatorEvent {
    KV_DECLARE_INTERFACE

public:
    using ManipulatorEvent::ManipulatorEvent;
};

/// The handle that hosts a loft's point mapping. It asks its command for the profiles, makes an input for each, and
/// reports every move of a point as a change of its own. Its lines go when it dies.
class KV_API LoftPointOnPathManipulator : public MultiInputManipulator, private LoftMapping {
    KV_DECLARE_INTERFACE

public:
    static LoftPointOnPathManipulator* make(InteractiveCommandBase* command);

    void requeryPlacementData() override;
    bool validateInputs() const { return true; }

    /// The mapped points, in the order of LoftPOPManipulatorPlacementData.
    std::vector<ZaGePoint3d> getLoftPOPManipulatorData() const { return mappedPoints(); }

    void removeAllCurveAdornings() { removeLines(); }

    /// For the input, as it makes the handle while it announces a move that the command has yet to hear of: the handle
    /// takes those points in place of the command's, which are the ones before the move, where they map as many.
    void continueFrom(std::vector<ZaGePoint3d> points) { m_continued = std::move(points); }

    using LoftMapping::setPointProfileIndices;
    using LoftMapping::setProfileIndicesDoNotNeedManipulators;

protected:
    explicit LoftPointOnPathManipulator(InteractiveCommandBase* command);

    void onFetchedPlacementData(ManipulatorPlacementData* record) override;
    void createCommandInputs(CommandInputSet* set) override;
    void onCommandInputEvent(CommandInputEvent* event) override;

private:
    void onMappingChanged() override { changed(/*byUser=*/true); }
    const LoftProfilePOPCommandInput* askingProfileInput(const CommandInputBase* input) const override;

    std::optional<std::vector<ZaGePoint3d>> m_continued;
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(LoftPointOnPathManipulator)

} // namespace Kv::Components

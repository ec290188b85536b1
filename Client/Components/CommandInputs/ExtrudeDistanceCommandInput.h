#pragma once

#include "Client/Components/CommandInputs/ExtentCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"

namespace Kv {

class ExtrudeDistancemanipulator;
struct LinearManipulatorPlacementData;

/// The distance of an extrude-like command. It can also stand for the extents To, To Next and All, and then shows their
/// label in place of the number. Whenever its handle moves, it takes over the handle's extent type.
///
/// Type 0, which a handle reports until it is given a type, and any other unknown type leave the text as it stands and
/// the validity as it was, record nothing and count as an extent: as To Next does, they leave the judgement to the
/// command.
class KV_API ExtrudeDistanceCommandInput
    : public ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance> {
    KV_DECLARE_INTERFACE

public:
    /// The record is not used: the handle asks the command for its place.
    static ExtrudeDistanceCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                             const Ks::Units::ComplexUnit* unit, bool useManipulator,
                                             LinearManipulatorPlacementData* record = nullptr);

    /// Setting another type fires a CommandInputExtentTypeChangedEvent, which says "extent" for every type but the
    /// distance. The validity follows at the next change.
    ExtrudeExtentType extrudeExtentsType() const { return extentType(); }
    void extrudeExtentsType(ExtrudeExtentType type) { extentType(type); }

    /// Empty for a type that has no label.
    const std::wstring& extentsLabel(ExtrudeExtentType type) const;

    /// Takes the object of a replayed To extent, and hands it to the handle.
    void setInferenceSelectionFromTranscript(Ks::StrongRef<Ks::Selection> selection);

    /// Makes the input and its handles forget the object of the To extent.
    void resetToSelection();

    /// Asks the handle's companions to show it at `distance`.
    void updateDistanceManipulator(double distance);

    /// False for the labels of the extents.
    bool validForMRU(const std::wstring& text) const override;

protected:
    ExtrudeDistanceCommandInput(CommandInputSet* set, unsigned char id, Info* info, const Ks::Units::ComplexUnit* unit,
                                bool useManipulator);

    void createManipulators(ManipulatorList& list) override;
    void onManipulatorEventSink(ManipulatorEvent* event) override;

private:
    EReach reach() const override;
    void changeDisplayText() override;
    void createInferSelectionEntry(std::wstring& entry) override;

    ExtrudeDistancemanipulator* getExtrudeDistanceManipulator() const;
};

KV_DECLARE_COMPANION_REGISTRY(ExtrudeDistanceCommandInput)

} // namespace Kv

#pragma once

#include "Client/Components/CommandInputs/ExtentCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"

namespace Kv {

struct AngleManipulatorPlacementData;

/// The angle of a revolve command, valid from 0 to a full turn. It can also stand for the extents To and Full, and then
/// shows their label in place of the number. Whenever its handle moves, it takes over the handle's extent type.
///
/// Any other extent type, type 0 of a handle that has not been given one included, is shown, validated and recorded as
/// the plain angle: taken as an extent there, showing the text would ask for a change and the change for the text
/// again, without end. Everywhere else it is no plain angle: its extent-type event says "extent", and a move of the
/// handle brings over the handle's object and its angle, as for To and Full.
class KV_API RevolveAngleCommandInput : public ExtentCommandInput<AngleValueCommandInput, RevolveExtentType::Angle> {
    KV_DECLARE_INTERFACE

public:
    /// The record is not used: the handle asks the command for its place.
    static RevolveAngleCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                          AngleManipulatorPlacementData* record = nullptr);

    /// Setting another type fires a CommandInputExtentTypeChangedEvent, which says "extent" for every type but Angle.
    RevolveExtentType revolveExtentType() const { return extentType(); }
    void revolveExtentType(RevolveExtentType type) { extentType(type); }

    /// As it read when the library was loaded. Empty for a type that has no label.
    const std::wstring& extentsLabel(RevolveExtentType type) const;

    /// Makes the input and its handles forget the object of the To extent.
    void resetToSelection();

protected:
    RevolveAngleCommandInput(CommandInputSet* set, unsigned char id, Info* info);

    void createManipulators(ManipulatorList& list) override;
    void onManipulatorEventSink(ManipulatorEvent* event) override;

private:
    EReach reach() const override;
    void changeDisplayText() override;
    void createInferSelectionEntry(std::wstring& entry) override;
};

KV_DECLARE_COMPANION_REGISTRY(RevolveAngleCommandInput)

} // namespace Kv

#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"

namespace Kv::Components {

/// The handle of a count. Its position does not stand for the value: when that is set, it returns to the middle of its
/// range, ready for a drag either way, unless its input has switched this off.
class KV_API QuantityManipulator : public BoundedPointOnPathManipulator {
    KV_DECLARE_INTERFACE

public:
    static QuantityManipulator* make(InteractiveCommandBase* command);
    static QuantityManipulator* make(Manipulator* parent);
    static QuantityManipulator* make(PointOnPathManipulatorPlacementData* record);

    explicit QuantityManipulator(InteractiveCommandBase* command);
    explicit QuantityManipulator(Manipulator* parent);

protected:
    void updateInputValue() override;
};

KV_DECLARE_COMPANION_REGISTRY(QuantityManipulator)

} // namespace Kv::Components

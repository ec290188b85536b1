#pragma once

#include "Platform/Framework/RealValueCommandInput.h"

namespace Kv {

/// The input for an angle, whose value is in radians whatever unit it is shown in.
class KS_API AngleValueCommandInput : public RealValueCommandInput {
    KS_DECLARE_INTERFACE

protected:
    AngleValueCommandInput(CommandInputSet* set, unsigned char id, Info* info)
        : RealValueCommandInput(set, id, info, /*unit=*/nullptr, /*useManipulator=*/true)
    {}

    /// Takes the angle of an angle handle that has moved.
    void onManipulatorEventSink(ManipulatorEvent* event) override;
};

} // namespace Kv

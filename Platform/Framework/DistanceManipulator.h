#pragma once

#include "Platform/Framework/InputBinding.h"
#include "Platform/Framework/LinearManipulator.h"
#include "Platform/Framework/RealValueCommandInput.h"

namespace Kv {

/// The linear handle of a distance input.
class KS_API DistanceManipulator : public LinearManipulator, public InputBinding<RealValueCommandInput> {
    KS_DECLARE_INTERFACE

public:
    /// How its companions are to draw it, and to drag it.
    int arrowStyle() const { return m_arrowStyle; }
    int dragStyle() const { return m_dragStyle; }

protected:
    DistanceManipulator(InteractiveCommandBase* command, int arrow, int drag)
        : LinearManipulator(command), m_arrowStyle(arrow), m_dragStyle(drag)
    {}

private:
    void follow(const RealValueCommandInput& input) override;

    int m_arrowStyle;
    int m_dragStyle;
};

} // namespace Kv

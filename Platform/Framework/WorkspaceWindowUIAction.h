#pragma once

#include "Platform/Core/Export.h"

#include <memory>

namespace Kv {

/// A request to the window that shows the active document.
class KS_API WorkspaceWindowUIAction {
public:
    /// Layers of the window, one to a bit.
    using InvalidateType = unsigned;
    static constexpr InvalidateType kEverything = 255;

    static std::unique_ptr<WorkspaceWindowUIAction> make();

    /// Has these layers drawn again at the next repaint.
    void invalidate(InvalidateType layers);

    /// Answers the layers that were out of date, and are no longer.
    InvalidateType repaint();
};

} // namespace Kv

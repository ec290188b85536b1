#pragma once

#include "Platform/Core/Interface.h"

#include <string>

namespace Ks {

/// What a library hands to the add-in manager from its `extern "C"` function `GetIAddIn`. The library owns it.
class KS_API IAddIn : public Identifiable {
    KS_DECLARE_INTERFACE

public:
    virtual std::string toString() const { return getInterfaceId()->name(); }

    /// Called once after the library was opened, and once before it is closed.
    virtual void onLoaded() = 0;
    virtual void onUnloading() = 0;

protected:
    IAddIn() = default;
};

/// An add-in that contributes to the user interface.
class KS_API IUIAddIn : public IAddIn {
    KS_DECLARE_INTERFACE

protected:
    IUIAddIn() = default;
};

} // namespace Ks

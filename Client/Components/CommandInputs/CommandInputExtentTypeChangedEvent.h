#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/CommandInputEvent.h"

namespace Kv {

/// An extrude or revolve input has taken another extent type.
class KV_API CommandInputExtentTypeChangedEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    CommandInputExtentTypeChangedEvent(const CommandInputBase* input, bool extent)
        : CommandInputEvent(input), m_isExtent(extent)
    {}

    /// False when the new type is the plain distance or angle.
    bool isExtent() const { return m_isExtent; }

private:
    bool m_isExtent;
};

} // namespace Kv

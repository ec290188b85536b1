#include "Client/Components/CommandInputs/CommandInputExtentTypeChangedEvent.h"

KS_DEFINE_INTERFACE(Kv::CommandInputExtentTypeChangedEvent, Kv::CommandInputEvent)

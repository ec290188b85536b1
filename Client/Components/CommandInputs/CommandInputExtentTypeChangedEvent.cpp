#include "Client/Components/CommandInputs/CommandInputExtentTypeChangedEvent.h"

KV_DEFINE_INTERFACE(Kv::CommandInputExtentTypeChangedEvent, Kv::CommandInputEvent)

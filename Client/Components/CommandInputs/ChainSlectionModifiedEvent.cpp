#include "Client/Components/CommandInputs/ChainSlectionModifiedEvent.h"

KV_DEFINE_INTERFACE(Kv::Components::ChainSlectionModifiedEvent, Kv::CommandInputEvent)

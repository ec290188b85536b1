#include "Client/Components/CommandInputs/ChainSlectionModifiedEvent.h"

KS_DEFINE_INTERFACE(Kv::Components::ChainSlectionModifiedEvent, Kv::CommandInputEvent)

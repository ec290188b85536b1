/*
 * Defines the interface of the placement record, naming no parent interface.
 */
#include "Platform/Framework/ManipulatorPlacementData.h"

KS_DEFINE_INTERFACE(Kv::ManipulatorPlacementData)

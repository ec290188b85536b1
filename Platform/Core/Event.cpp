/*
 * Defines the identity members of the event base, which names no interface bases.
 */
#include "Platform/Core/Event.h"

KS_DEFINE_INTERFACE(Ks::Event)

#include "Platform/Core/Object.h"

KS_DEFINE_INTERFACE(Ks::Object)

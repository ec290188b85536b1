#pragma once

#include "Platform/Core/Resource.h"

/// The images that the application offers to all commands.
namespace Kv::Resources {

KS_API const Ks::Resource* Eye();

} // namespace Kv::Resources

#pragma once

#include "Platform/Kernel/Entity.h"

#include <string>

namespace Ks::GMKInterface {

/// The body in a .brep file. When there is none, answers null and sets `error` to a message that names the file.
KS_API std::shared_ptr<BODY> readBody(const std::string& fileName, std::string& error);

} // namespace Ks::GMKInterface

#pragma once

#include "Platform/Core/Export.h"

#include <string>

namespace Ks::XMLUtility {

/// Whether both files can be read and the document conforms to the XML schema. What is wrong goes to standard error.
/// Nothing is fetched from the network, whatever either file refers to.
KS_API bool schemaValidator(const std::wstring& documentFile, const std::wstring& schemaFile);

} // namespace Ks::XMLUtility

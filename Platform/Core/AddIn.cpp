/*
 * Gives both add-in interfaces their ids and publishes them under their names.
 */
#include "Platform/Core/AddIn.h"

namespace Ks {

KS_DEFINE_INTERFACE(Ks::IAddIn)
KS_DEFINE_INTERFACE(Ks::IUIAddIn, IAddIn)

} // namespace Ks

#include "Platform/Core/RefCounted.h"

namespace Ks {

KS_DEFINE_INTERFACE(Ks::RefCounted, Object)

void RefCounted::destroy()
{
    delete this;
}

void RefCounted::release() const
{
    // The last reference stays counted during the farewell, so that a passing one does not start a second deletion.
    auto* self = const_cast<RefCounted*>(this);
    if (m_references == 1)
        self->onPreDelete();
    if (--m_references == 0)
        self->destroy();
}

} // namespace Ks

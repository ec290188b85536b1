/*
 * Asks the dynamic loader whether a library is loaded, without loading it.
 */
#pragma once

#include <dlfcn.h>

namespace Kv::Test {

inline bool isInProcess(const char* library)
{
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace Kv::Test

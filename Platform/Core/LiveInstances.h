#pragma once

#include <vector>

namespace Ks {

/// The list behind a class whose objects are registered for as long as they live. It is built on first use, so it
/// outlives every static object that enters it.
///
/// For the platform's own source files only: every module that instantiates this gets a list of its own.
template <class T>
__attribute__((visibility("hidden"))) std::vector<T*>& liveInstances()
{
    static std::vector<T*> instances;
    return instances;
}

} // namespace Ks

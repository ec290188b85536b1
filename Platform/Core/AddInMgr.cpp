/*
 * Loads add-in libraries and pairs each handle with the add-in that its entry function answers, so
 * that the destructor can notify and close them, last loaded first.
 */
#include "Platform/Core/AddInMgr.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Ks {

AddInMgr::~AddInMgr()
{
    for (; !m_loaded.empty(); m_loaded.pop_back()) {
        // The add-in's code lives in the library, so this call must return before dlclose.
        m_loaded.back().addIn->onUnloading();
        dlclose(m_loaded.back().library);
    }
}

IAddIn& AddInMgr::load(const boost::filesystem::path& library)
{
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error("Cannot open the add-in " + library.string() + ": " + dlerror());

    const auto getAddIn = reinterpret_cast<IAddIn* (*)()>(dlsym(handle, "GetIAddIn"));
    IAddIn* addIn = getAddIn ? getAddIn() : nullptr;
    if (!addIn) {
        dlclose(handle);
        throw std::runtime_error(library.string() + " is not an add-in: GetIAddIn is missing or answers nothing.");
    }

    // Recorded first, so that the destructor also unloads an add-in whose onLoaded throws.
    m_loaded.push_back({handle, addIn});
    addIn->onLoaded();
    return *addIn;
}

} // namespace Ks

# Provides the targets Kv::ClientComponents and Kv::Platform, and the function kv_add_add_in.
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74 COMPONENTS filesystem)

include(${CMAKE_CURRENT_LIST_DIR}/KvClientComponentsTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KvAddIn.cmake)

# The libraries, the host, the headers and a package through which an outside add-in finds them.
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/KvClientComponents)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/KvClientComponents)

# Everything finds its neighbours relative to itself, so an installation can be moved.
file(RELATIVE_PATH libraries_from_host ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(korvane-host PROPERTIES INSTALL_RPATH $ORIGIN/${libraries_from_host})
set_target_properties(KvPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(KvClientComponents PROPERTIES EXPORT_NAME ClientComponents INSTALL_RPATH $ORIGIN)

# These declare what only the libraries' own sources can link or compile.
set(private_headers
    BodyChecks ChainNeighbours ChainPick ChainSelectionFilter DescribedCommand EntryGeometry ImageSymbol InputLookup
    LocalizedText LoftUtil PlacementJSON ValueCheck ValueCommand
    LiveInstances MeasuredCurve Occt Records Shapes)
list(JOIN private_headers | private_headers)

install(TARGETS korvane-host)
install(TARGETS KvPlatform KvClientComponents EXPORT KvClientComponents INCLUDES DESTINATION ${headers})
install(DIRECTORY Client Platform DESTINATION ${headers}
    FILES_MATCHING PATTERN *.h
    REGEX "/(${private_headers})\\.h$" EXCLUDE
    REGEX "/Configuration$" EXCLUDE)

install(EXPORT KvClientComponents NAMESPACE Kv:: FILE KvClientComponentsTargets.cmake DESTINATION ${package})
write_basic_package_version_file(KvClientComponentsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    CMake/AddInExports.map
    CMake/KvAddIn.cmake
    CMake/KvClientComponentsConfig.cmake
    ${PROJECT_BINARY_DIR}/KvClientComponentsConfigVersion.cmake
    DESTINATION ${package})

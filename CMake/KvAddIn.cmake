include(GNUInstallDirs)

# kv_add_add_in(<name> <source>...)
#
# A shared library that the add-in manager can open and really close again. Static objects are built in the order of
# the sources.
function(kv_add_add_in name)
    add_library(${name} SHARED ${ARGN})

    # One unique symbol, or one template instance that another library binds to, would pin the add-in in the process.
    set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/AddInExports.map)
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LINK_DEPENDS ${exports})
endfunction()

# kv_add_core_files(<folder> [<file>...])
#
# Puts the files into a folder below the core add-in directory, which lies beside the platform library: in the build
# and in an installation alike.
function(kv_add_core_files folder)
    set(folder KvAddIns/${folder})
    file(MAKE_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${folder})
    install(DIRECTORY DESTINATION ${CMAKE_INSTALL_LIBDIR}/${folder})
    foreach(file IN LISTS ARGN)
        configure_file(${file} ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${folder}/ COPYONLY)
        install(FILES ${file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/${folder})
    endforeach()
endfunction()

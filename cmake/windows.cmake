enable_language(RC)

# The shipped plug-in: players must not need any runtime DLL, so the C and C++ runtimes are linked in.
set(VESTORA_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)

# ScriptHookV.dll exports MSVC-decorated names; an import library made from our .def lets the plug-in import
# them under link names of our own, so the Windows loader brings the host in with the plug-in.
set(VESTORA_HOST_IMPORTS_DEF ${CMAKE_SOURCE_DIR}/src/host/win/script_hook_imports.def)
set(VESTORA_HOST_IMPORTS_LIB ${CMAKE_BINARY_DIR}/libScriptHookV-imports.a)
add_custom_command(
    OUTPUT ${VESTORA_HOST_IMPORTS_LIB}
    COMMAND ${CMAKE_DLLTOOL} -m i386:x86-64 -d ${VESTORA_HOST_IMPORTS_DEF} -l ${VESTORA_HOST_IMPORTS_LIB}
    DEPENDS ${VESTORA_HOST_IMPORTS_DEF}
    COMMENT "Import library for ScriptHookV.dll")
add_custom_target(script_hook_imports DEPENDS ${VESTORA_HOST_IMPORTS_LIB})

# The version block of the file's Properties dialog, from the project version.
configure_file(${CMAKE_SOURCE_DIR}/src/host/win/version.rc.in ${CMAKE_BINARY_DIR}/vestora_version.rc @ONLY)
# For scripts/package.sh, which names the release after it.
file(WRITE ${CMAKE_BINARY_DIR}/VERSION "${Vestora_VERSION}\n")

add_library(Vestora SHARED ${CMAKE_SOURCE_DIR}/src/host/win/dll_main.cpp
                           ${CMAKE_SOURCE_DIR}/src/host/win/host_binding.cpp
                           ${CMAKE_SOURCE_DIR}/src/host/win/file_platform.cpp ${CMAKE_BINARY_DIR}/vestora_version.rc)
add_dependencies(Vestora script_hook_imports)
# shell32 and ole32: the player's %APPDATA% folder (SHGetKnownFolderPath, CoTaskMemFree).
target_link_libraries(Vestora PRIVATE vestora_core ${VESTORA_HOST_IMPORTS_LIB} shell32 ole32)
target_compile_options(Vestora PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${VESTORA_WARNINGS}>)
target_link_options(Vestora PRIVATE ${VESTORA_STATIC_RUNTIME} -Wl,--exclude-all-symbols -s)
set_target_properties(Vestora PROPERTIES PREFIX "" SUFFIX ".asi" OUTPUT_NAME "Vestora")

# The stand-in host and its runner, for running the shipped binary under wine.
if(EXISTS ${CMAKE_SOURCE_DIR}/tests/win/CMakeLists.txt)
    add_subdirectory(tests/win)
endif()

# The shipped plug-in: players must not need any runtime DLL, so the C and C++ runtimes are linked in.
set(VESTORA_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)

add_library(Vestora SHARED ${CMAKE_SOURCE_DIR}/src/host/win/dll_main.cpp ${CMAKE_SOURCE_DIR}/src/host/win/host_binding.cpp)
target_link_libraries(Vestora PRIVATE vestora_core)
target_compile_options(Vestora PRIVATE ${VESTORA_WARNINGS})
target_link_options(Vestora PRIVATE ${VESTORA_STATIC_RUNTIME} -Wl,--exclude-all-symbols -s)
set_target_properties(Vestora PROPERTIES PREFIX "" SUFFIX ".asi" OUTPUT_NAME "Vestora")

# The stand-in host and its runner, for running the shipped binary under wine.
if(EXISTS ${CMAKE_SOURCE_DIR}/tests/win/CMakeLists.txt)
    add_subdirectory(tests/win)
endif()

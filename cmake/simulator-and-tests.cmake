# The Linux builds: the simulator, the tests, the playground, the benchmarks and the soak run.
find_package(Threads REQUIRED)

# File primitives of every Linux program.
file(GLOB VESTORA_POSIX_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/host/posix/*.cpp)
add_library(vestora_posix STATIC ${VESTORA_POSIX_SOURCES})
target_include_directories(vestora_posix PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(vestora_posix PRIVATE ${VESTORA_WARNINGS})

# Linux host: registration, the script as a coroutine of the frame loop, native dispatch into the world.
# Linking it gives the core its host; the core itself never sees sim/.
file(GLOB VESTORA_SIM_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sim/*.cpp)
add_library(vestora_sim STATIC ${VESTORA_SIM_WORLD_SOURCES} ${VESTORA_SIM_HOST_SOURCES})
target_include_directories(vestora_sim PUBLIC ${CMAKE_SOURCE_DIR}/sim ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vestora_sim PUBLIC vestora_posix Threads::Threads)
target_compile_options(vestora_sim PRIVATE ${VESTORA_WARNINGS})

if(VESTORA_FUZZ)
    # The fuzz build (clang, libFuzzer) needs only the plug-in, the simulator and the targets.
    add_subdirectory(fuzz)
    return()
endif()

find_package(GTest REQUIRED)
enable_testing()
include(GoogleTest)

# One test program per folder of tests/, linked with the simulator as its host. A folder named with HOSTLESS
# tests pure code: its program links the core alone, without sim/ on its include path, so a native call or a
# file access that creeps into that code fails to build.
function(vestora_test_dir dir)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOSTLESS" "" "")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(sources)
        add_executable(test_${dir} ${sources})
        target_include_directories(test_${dir} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        if(arg_HOSTLESS)
            target_link_libraries(test_${dir} PRIVATE vestora_core GTest::gtest GTest::gtest_main)
        else()
            target_link_libraries(test_${dir} PRIVATE vestora_core vestora_sim GTest::gtest GTest::gtest_main)
        endif()
        target_compile_options(test_${dir} PRIVATE ${VESTORA_WARNINGS})
        gtest_discover_tests(test_${dir} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir})
    endif()
endfunction()
vestora_test_dir(storage_text HOSTLESS)
foreach(dir host catalog look storage menu screens plugin scenarios)
    vestora_test_dir(${dir})
endforeach()

foreach(sub tools/play bench tests/soak)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/CMakeLists.txt)
        add_subdirectory(${sub})
    endif()
endforeach()

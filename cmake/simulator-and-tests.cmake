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
# A fault that keeps the script from ending must fail its test soon, not hold the run for hours: the slowest
# test takes a few seconds. The sanitizer builds run several times slower and set more.
set(VESTORA_TEST_TIMEOUT 30 CACHE STRING "Seconds one unit or scenario test may take")

# One test program per folder of tests/, linked with the simulator as its host. The tests of pure code (the
# entry and hotkey lines, text cutting) make a program of their own that links the core alone, without sim/
# on its include path, so a native call or a file access that creeps into that code fails to build.
set(VESTORA_HOSTLESS_TESTS ${CMAKE_SOURCE_DIR}/tests/storage/entry_format_test.cpp
                           ${CMAKE_SOURCE_DIR}/tests/storage/hotkey_line_test.cpp
                           ${CMAKE_SOURCE_DIR}/tests/common/text_test.cpp)

function(vestora_test name hostless)
    add_executable(test_${name} ${ARGN})
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(hostless)
        target_link_libraries(test_${name} PRIVATE vestora_core GTest::gtest GTest::gtest_main)
    else()
        target_link_libraries(test_${name} PRIVATE vestora_core vestora_sim GTest::gtest GTest::gtest_main)
    endif()
    target_compile_options(test_${name} PRIVATE ${VESTORA_WARNINGS})
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT ${VESTORA_TEST_TIMEOUT})
endfunction()

vestora_test(storage_text ON ${VESTORA_HOSTLESS_TESTS})
foreach(dir host catalog look storage menu screens plugin scenarios sim)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(REMOVE_ITEM sources ${VESTORA_HOSTLESS_TESTS})
    vestora_test(${dir} OFF ${sources})
endforeach()

foreach(sub tools/play bench tests/soak)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/CMakeLists.txt)
        add_subdirectory(${sub})
    endif()
endforeach()

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Files that tests read, found beside the assets as ../share/plonx-tests.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/data ${CMAKE_BINARY_DIR}/share/plonx-tests SYMBOLIC)

# What tests and tools share. It does not depend on the test framework.
add_library(plonx-support OBJECT)
plonx_sources(plonx-support game tests/support)
target_include_directories(plonx-support PUBLIC tests)
target_link_libraries(plonx-support PUBLIC plonx-standin-server)

# Our own game server for tests and for playing the mod store on one machine. Only it includes the HTTP server.
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(plonx-standin-server OBJECT tools/standin/game_server_stand_in.cpp)
target_include_directories(plonx-standin-server PRIVATE src PUBLIC tools/standin)
target_link_libraries(plonx-standin-server PUBLIC PkgConfig::HTTP_SERVER)

add_executable(plonx-tests)
plonx_sources(plonx-tests testing tests/harness tests/engine tests/game tests/authored tests/journeys tests/tools)
target_link_libraries(plonx-tests PRIVATE plonx-engine plonx-game plonx-support plonx-standin-server GTest::gtest
                                          GTest::gmock)
# The recording tests read the written videos back with the codec libraries.
target_include_directories(plonx-tests SYSTEM PRIVATE ${BACKENDS_INCLUDE_DIRS})

function(plonx_tool name)
    add_executable(plonx-${name})
    plonx_sources(plonx-${name} game tools/${name})
    target_link_libraries(plonx-${name} PRIVATE plonx-engine plonx-game plonx-support plonx-standin-server ${ARGN})
endfunction()

plonx_tool(drive)
plonx_tool(presets)
plonx_tool(bench benchmark::benchmark)
add_executable(plonx-standin tools/standin/main.cpp)
target_include_directories(plonx-standin PRIVATE src)
target_link_libraries(plonx-standin PRIVATE plonx-engine plonx-standin-server)
if(PLONX_SANITIZE)
    plonx_tool(fuzz -fsanitize=fuzzer)
    plonx_tool(fuzz-files -fsanitize=fuzzer)
    plonx_tool(fuzz-mods -fsanitize=fuzzer)
endif()

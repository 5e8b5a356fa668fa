# CMake's own precompiled headers hold the path of the checkout, which defeats a shared ccache. These hold system
# headers only, even as their input file, so they are the same bytes wherever the project lies.

set(PLONX_STANDARD_HEADERS
    algorithm array chrono cmath concepts coroutine cstdint cstring deque exception filesystem functional limits map
    memory numeric optional set span sstream stdexcept string string_view tuple typeindex unordered_map unordered_set
    utility variant vector fmt/format.h glm/common.hpp glm/geometric.hpp glm/vec2.hpp glm/vec3.hpp glm/vec4.hpp)

find_file(PLONX_FIRST_HEADER stdc-predef.h REQUIRED)

function(plonx_precompile name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    list(TRANSFORM ARGN PREPEND --include= OUTPUT_VARIABLE includes)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${name}.pch
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${PLONX_LANGUAGE_FLAGS} ${includes} -MD -MF ${name}.pch.d
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header ${PLONX_FIRST_HEADER}
                -o ${name}.pch
        COMMAND sha256sum ${name}.pch > ${name}.pch.sum
        DEPFILE ${CMAKE_BINARY_DIR}/${name}.pch.d
        VERBATIM)
    add_custom_target(plonx-pch-${name} DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
endfunction()

function(plonx_use_precompiled target name)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_dependencies(${target} plonx-pch-${name})
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
        set_source_files_properties(${ARGN} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
    endif()
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    plonx_precompile(standard ${PLONX_STANDARD_HEADERS})
    plonx_precompile(testing ${PLONX_STANDARD_HEADERS} gtest/gtest.h gmock/gmock.h)
endif()

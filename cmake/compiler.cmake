if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 and older miscompile coroutines (temporaries are freed twice): use clang++-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The flags that a precompiled header and its users must agree on.
set(PLONX_LANGUAGE_FLAGS -pthread -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -DGTEST_HAS_PTHREAD=1)
if(PLONX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND PLONX_LANGUAGE_FLAGS ${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    # The counters that guide plonx-fuzz are cheap enough to spare it a build of its own.
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()
if(PLONX_SANITIZE_THREADS)
    list(APPEND PLONX_LANGUAGE_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
add_compile_options(${PLONX_LANGUAGE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Zero-initialised vectors are not trivially copyable, and the standard library's stable sort trips its own deprecation.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-range-loop-construct> -Wno-deprecated-declarations)
add_link_options(-pthread)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that a second checkout builds from the first one's cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fdebug-compilation-dir=.>)
endif()

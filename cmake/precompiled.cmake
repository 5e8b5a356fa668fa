# A precompiled header holds the path of its checkout, which would defeat a shared ccache. So each of ours comes with
# a checksum of its preprocessed text, which ccache reads in its place.

set(PLONX_ENGINE_HEADERS
    algorithm array chrono cmath concepts coroutine cstdint cstring deque exception filesystem functional limits map
    memory numeric optional set span sstream stdexcept string string_view tuple typeindex unordered_map unordered_set
    utility variant vector engine/core/color.h engine/core/log.h engine/scene/node.h)

# Only what is widely used and seldom edited: a change to any of these rebuilds the whole game.
set(PLONX_GAME_HEADERS
    ${PLONX_ENGINE_HEADERS}
    engine/animation/tween.h engine/audio/audio_source.h engine/injection/container.h engine/injection/signal_bus.h
    engine/physics/body.h engine/physics/colliders/collider.h engine/physics/physics.h engine/render/camera.h
    engine/render/particles/particle_system.h engine/render/renderers/sprite_renderer.h engine/scene/node_pool.h
    engine/scene/scene.h engine/storage/record.h engine/ui/canvas/canvas.h engine/ui/controls/scroll_view.h
    engine/ui/controls/ui_button.h engine/ui/controls/ui_toggle.h engine/ui/graphics/ui_image.h
    engine/ui/graphics/ui_text.h engine/ui/ui_rect.h
    game/common/prelude.h game/common/signals.h game/input_ui/widgets/ui_element.h
    game/objects/components/savable_part.h game/objects/object_controller.h)

function(plonx_precompile name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    list(TRANSFORM ARGN REPLACE "(.+)" "#include <\\1>\n" OUTPUT_VARIABLE includes)
    string(JOIN "" text ${includes})
    file(CONFIGURE OUTPUT ${name}.pch.h CONTENT "${text}")
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${PLONX_LANGUAGE_FLAGS} -w -I${PROJECT_SOURCE_DIR}/src
                -x c++-header ${name}.pch.h)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${name}.pch
        COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${name}.pch.d -o ${name}.pch
        COMMAND ${compile} -E -P | sha256sum > ${name}.pch.sum
        DEPFILE ${CMAKE_BINARY_DIR}/${name}.pch.d
        VERBATIM)
    add_custom_target(plonx-pch-${name} DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
endfunction()

function(plonx_use_precompiled target name)
    if(PLONX_PRECOMPILE)
        add_dependencies(${target} plonx-pch-${name})
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
        set_source_files_properties(${ARGN} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
    endif()
endfunction()

include(CMakeDependentOption)
cmake_dependent_option(PLONX_PRECOMPILE "Use precompiled headers" ON "CMAKE_CXX_COMPILER_ID STREQUAL Clang" OFF)
if(PLONX_PRECOMPILE)
    plonx_precompile(engine ${PLONX_ENGINE_HEADERS})
    plonx_precompile(game ${PLONX_GAME_HEADERS})
    plonx_precompile(testing ${PLONX_GAME_HEADERS} gtest/gtest.h gmock/gmock.h)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(BACKENDS REQUIRED sdl2 SDL2_image SDL2_ttf glesv2 libcurl libcrypto libzip libavcodec libavformat
                  libavutil libswscale libswresample libnotify)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

set(PLONX_LIBRARIES ${BACKENDS_LINK_LIBRARIES} box2d::box2d fmt::fmt spdlog::spdlog)
get_target_property(PLONX_LOG_DEFINITIONS spdlog::spdlog INTERFACE_COMPILE_DEFINITIONS)

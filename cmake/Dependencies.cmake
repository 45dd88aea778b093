# Every library the game stands on, all from Debian 12 packages
# (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)

if(NOT TARGET glm::glm AND TARGET glm)
  add_library(glm::glm ALIAS glm)
endif()

# Optional until the subsystems that need them exist; each subsystem's own
# CMakeLists asks for what it uses.
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_ttf CONFIG QUIET)
find_package(SDL2_image CONFIG QUIET)
find_package(SDL2_mixer CONFIG QUIET)
find_package(CURL QUIET)
find_package(OpenGL QUIET COMPONENTS EGL)
pkg_check_modules(GLES QUIET IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET QUIET IMPORTED_TARGET bullet)

find_library(RECAST_LIB Recast)
find_library(DETOUR_LIB Detour)
find_library(DETOUR_CROWD_LIB DetourCrowd)
if(RECAST_LIB AND DETOUR_LIB AND DETOUR_CROWD_LIB AND NOT TARGET recast::navigation)
  add_library(recast::navigation INTERFACE IMPORTED)
  set_target_properties(recast::navigation PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES /usr/include/recastnavigation
    INTERFACE_LINK_LIBRARIES "${DETOUR_CROWD_LIB};${DETOUR_LIB};${RECAST_LIB}")
endif()

if(RAVELIN_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(RAVELIN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

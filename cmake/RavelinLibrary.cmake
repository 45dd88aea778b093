# ravelin_library(NAME <target> DEPS <targets...>)
# Builds every .cpp of the calling folder into one static library. Folders own
# their sources by globbing, so adding a file never means touching CMake.
function(ravelin_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${RAVELIN_SOURCE_ROOT})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY RAVELIN_LIBRARIES ${ARG_NAME})
endfunction()

# ravelin_test(NAME <target> DIRS <folders under tests/...> DEPS <targets...>)
# One GoogleTest executable per subsystem; each TEST becomes a CTest case
# labelled with its layer and subsystem (test_game_mission: "game_mission").
# ctest -L takes a regular expression, so `ctest -L mission` runs one
# subsystem and `ctest -L engine` the whole engine.
function(ravelin_test)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} rv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${ARG_NAME} PRIVATE ${RAVELIN_SOURCE_ROOT})
  string(REGEX REPLACE "^test_" "" labels "${ARG_NAME}")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "RAVELIN_CONTENT_DIR=${RAVELIN_SOURCE_ROOT}/content"
                                  LABELS "${labels}")
endfunction()

set(SOLVARIN_COMMON_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits>
  <map> <memory> <mutex> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <thread>
  <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

# Precompiles the standard library, and any further system headers given, for a target.
function(solvarin_precompile target)
  target_precompile_headers(${target} PRIVATE ${SOLVARIN_COMMON_HEADERS} ${ARGN})
  target_link_libraries(${target} PUBLIC fmt::fmt)

  # A precompiled header embeds the folder it was built in, so ccache identifies it by this digest instead,
  # and the header itself is never taken from another checkout's build.
  set(header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
  string(SHA1 digest "${SOLVARIN_COMMON_HEADERS};${ARGN};${CMAKE_CXX_COMPILER_VERSION};${fmt_VERSION}")
  file(CONFIGURE OUTPUT ${header}.pch.sum CONTENT ${digest})
  string(SHA1 folder ${CMAKE_BINARY_DIR})
  set_source_files_properties(${header}.cxx PROPERTIES COMPILE_FLAGS -frandom-seed=${folder})
endfunction()

# Sets `variable` to every source file under the given folders.
function(solvarin_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library made of whole folders, but for the files that EXCLUDE matches:
# solvarin_library(name FOLDERS ... [EXCLUDE regex] [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...]).
function(solvarin_library name)
  cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
  solvarin_sources(sources ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  solvarin_precompile(${name} ${arg_PRECOMPILE})
endfunction()

# A layer of the client, a library of top folders of src/ whose headers are reached as "folder/File.hpp":
# solvarin_layer(name FOLDERS ... [EXCLUDE regex] [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...]). Each layer has an
# include folder of its own that holds a link to each of its folders, and hands it on only to what links the layer: a
# file can include what lies in its own layer and in the layers that it links, and the compiler finds no header of a
# layer above it.
function(solvarin_layer name)
  cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
  set(include ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include})
  # A folder that has moved to another layer is no longer seen from this one.
  file(GLOB links LIST_DIRECTORIES true ${include}/*)
  foreach(link IN LISTS links)
    file(REMOVE ${link})
  endforeach()
  foreach(folder IN LISTS arg_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include}/${folder} SYMBOLIC)
  endforeach()
  solvarin_library(${name} FOLDERS ${arg_FOLDERS} EXCLUDE "${arg_EXCLUDE}" PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} PRECOMPILE ${arg_PRECOMPILE})
  target_include_directories(${name} PUBLIC ${include})
endfunction()

# A test program made of whole folders: solvarin_tests(name TIMEOUT seconds FOLDERS ... LIBRARIES ... [DEPENDS ...]).
# Each of its tests fails once it has run for TIMEOUT seconds, four times as long under a sanitizer: a few times the
# longest that one takes, so that a test that hangs fails in a moment rather than in ten minutes.
function(solvarin_tests name)
  cmake_parse_arguments(arg "" "TIMEOUT" "FOLDERS;LIBRARIES;DEPENDS" ${ARGN})
  set(timeout ${arg_TIMEOUT})
  if(SOLVARIN_SANITIZE)
    math(EXPR timeout "${timeout} * 4")
  endif()
  solvarin_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  # Optimising test bodies costs far more build time than it saves in running them.
  target_compile_options(${name} PRIVATE -O0)
  solvarin_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  add_dependencies(${name} content ${arg_DEPENDS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${timeout})
endfunction()

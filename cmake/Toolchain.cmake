set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, which keeps a one-file rebuild short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

add_compile_options(
  -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
  -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  # Clang blames us for a deprecated call inside the std::stable_sort of libstdc++ 12.
  -Wno-deprecated-declarations
  -fdebug-compilation-dir=.
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

set(SOLVARIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(SOLVARIN_SANITIZE)
  add_compile_options(-fsanitize=${SOLVARIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SOLVARIN_SANITIZE})
endif()
# An optimised program links only the code that something calls, and one copy of two functions that compile alike
# and whose addresses nothing takes: all of a program's code that the client runs lies in memory, and the rest with it.
# A sanitized build links as it is, for its reports to name every function.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT SOLVARIN_SANITIZE)
  add_link_options(-Wl,--gc-sections -Wl,--icf=safe)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings every checkout on a machine shares one cache, precompiled headers notwithstanding.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE})
endif()

# What keeps a build fast as the tree grows:
# - ccache with paths made relative to the checkout, so that another clone or build folder on the
#   same machine hits the same cache entries (a CI run on a fresh clone after a local build);
# - unity builds: a library's sources are compiled in batches, so each batch parses the headers once;
# - precompiled headers shared between targets of one kind (see zw_reuse_precompiled_headers);
# - for the test suites, -O1 and line tables only (tests/CMakeLists.txt): they compile in half the
#   time of -O2 -g. The libraries they test keep -O2 and full debug info.

# ZW_PCH_AS_INCLUDES: each source includes the headers its target would precompile first, by -include
# of a header written into the build folder, instead of CMake's precompiled header. For clang: CMake
# hands it a precompiled header by absolute paths behind -Xclang, and the file names the build
# folder's own path inside, so that a second clone of the tree would miss the compiler cache for
# every source that uses one. With clang, tools/precompiled_header_launcher.sh precompiles each such
# header once per machine, in a folder every clone shares (the instrumented clang build,
# tools/instrumented_build.sh, turns it on).
option(ZW_PCH_AS_INCLUDES "Include the headers of each precompiled header first in every source instead" OFF)

find_program(CCACHE_PROGRAM ccache)
set(CMAKE_CXX_COMPILER_LAUNCHER)
if(ZW_PCH_AS_INCLUDES AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/precompiled_header_launcher.sh)
endif()
if(CCACHE_PROGRAM AND NOT ZW_NO_CCACHE)
  # base_dir: absolute paths under the checkout are hashed relative; no_hash_dir: the build folder's
  # own path stays out of the hash; sloppiness: precompiled headers may be cached and used;
  # inode cache: a header's hash (a precompiled one is 40 MB) is kept between compiles while the
  # file is unchanged, not computed again by every hit.
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER
       env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
       "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
       ${CCACHE_PROGRAM})
endif()
# Paths in debug information and __FILE__ are relative to the checkout, the same in every clone.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
# A precompiled header that cannot be used is said, not silently replaced by parsing the header.
add_compile_options(-Winvalid-pch)

set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile each target's sources in batches")
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# The standard headers that nearly every source of the model libraries reads.
set(ZW_STD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory>
    <optional> <stdexcept> <string> <string_view> <utility> <vector>)

# zw_reuse_precompiled_headers(target FROM source_target): the target compiles with the precompiled
# header of source_target (same compile flags required; -Winvalid-pch says when they differ).
function(zw_reuse_precompiled_headers target)
  cmake_parse_arguments(ARG "" "FROM" "" ${ARGN})
  target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
endfunction()

if(ZW_PCH_AS_INCLUDES)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zw_include_precompiled_headers)
endif()

function(zw_targets_below directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zw_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Every target that has or reuses a precompiled header includes a header of its headers instead.
function(zw_include_precompiled_headers)
  zw_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(origin ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT origin)
      set(origin ${target})
    endif()
    get_target_property(headers ${origin} PRECOMPILE_HEADERS)
    if(NOT headers)
      continue()
    endif()
    set(text "// The headers of ${origin}'s precompiled header, included first in every source that would use it.\n")
    foreach(header IN LISTS headers)
      if(header MATCHES "^<.*>$")
        string(APPEND text "#include ${header}\n")
      else()
        string(APPEND text "#include \"${header}\"\n")
      endif()
    endforeach()
    set(file ${PROJECT_BINARY_DIR}/precompiled_as_includes/${origin}.h)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
    target_compile_options(${target} PRIVATE "SHELL:-include \"${file}\"")
  endforeach()
endfunction()

# gold links in about half the time of the default linker (the test suites link every library they
# test, statically, with its debug information).
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=gold" ZW_HAVE_GOLD)
if(ZW_HAVE_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

#!/usr/bin/env bash
# The one clang build that the tests, the fuzz targets and the benchmarks' CI run share, in
# build-sanitize/: every source compiled once, with AddressSanitizer, UndefinedBehaviorSanitizer and
# libFuzzer's coverage instrumentation; the suites and the benchmark program link as plain programs,
# the fuzz targets with libFuzzer's main. Installs what the build needs (with clang, its sanitizer and
# fuzzer run-times and lld), configures the folder (and refreshes it, so that suites added since are
# known), then builds the targets given (all: everything).
#   tools/instrumented_build.sh [target...]      BUILD_JOBS=n builds with n jobs
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize

tools/install-deps.sh clang libclang-rt-14-dev lld

# float-cast-overflow: a value read from a file that does not fit the integer it is cast to.
# The coverage that guides libFuzzer goes only into the code the fuzz targets reach
# (tests/fuzz/CMakeLists.txt); the test programs link without libFuzzer's main.
# -O1 and line tables: the sanitizers' and libFuzzer's own advice, and about half the compile time
# of -O2 with full debug information; a report still names file and line.
# -O0 for the suites' own sources: a test batch compiles in about a third less time, and their run
# is spent in the libraries, which keep -O1.
# lld: links the instrumented programs in a fraction of the default linker's time (gold warns on
# every symbol of the sanitizer run-time).
# Precompiled headers made by tools/precompiled_header_launcher.sh (ZW_PCH_AS_INCLUDES), in a
# folder every clone of the tree shares: a clang precompiled header made by CMake in the build folder
# names the checkout's absolute paths inside it, so that a second clone would miss the compiler
# cache for every source that uses one.
settings=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DZW_HAVE_GOLD=OFF -DZW_FUZZ=ON -DZW_BUILD_BENCH=ON
  -DZW_PCH_AS_INCLUDES=ON -DZW_TEST_OPTIMISATION=-O0)
# A folder configured otherwise (by an older version of this script) is configured anew.
stamp="$build/instrumented-settings"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${settings[*]}" ]; then
  rm -rf "$build"
  cmake -S . -B "$build" "${settings[@]}" >/dev/null
  echo "${settings[*]}" >"$stamp"
else
  cmake "$build" >/dev/null
fi
if [ $# -gt 0 ]; then
  tools/build.sh --dir "$build" --target "$@" ${BUILD_JOBS:+-j "$BUILD_JOBS"}
fi

#!/usr/bin/env bash
# Builds the headless test suites with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs them: a memory error, a leak or undefined behaviour fails the suite that
# meets it, with the sanitizer's report in the test's output. The GUI suites are left to ./test.sh.
#   tools/sanitize.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-sanitize

if [ ! -f "$build/build.ninja" ]; then
  # float-cast-overflow: a value read from a file that does not fit the integer it is cast to; g++
  # leaves it out of -fsanitize=undefined.
  # -O1 and line tables: the sanitizers' own advice, and half the compile time of -O2 with full
  # debug information; a report still names file and line.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
else
  cmake "$build" >/dev/null  # suites added since the last run must be in the list below
fi
# Only what the headless suites need: the suites that ctest runs without the gui label.
mapfile -t suites < <(cd "$build" && ctest -N -LE gui | sed -n 's/^ *Test *#[0-9]*: *//p')
cmake --build "$build" --target "${suites[@]}" ${BUILD_JOBS:+-j "$BUILD_JOBS"}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build" && ctest --output-on-failure -j "$(nproc)" -LE gui "$@"

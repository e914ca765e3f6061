#!/usr/bin/env bash
# Runs the headless test suites under AddressSanitizer and UndefinedBehaviorSanitizer: a memory
# error, a leak or undefined behaviour fails the suite that meets it, with the sanitizer's report in
# the test's output. The suites are built in the clang build that the fuzz targets share
# (tools/instrumented_build.sh, build-sanitize/); only the suites are built here. The GUI suites
# are left to ./test.sh.
#   tools/sanitize.sh [ctest arguments...]      BUILD_JOBS=n builds with n jobs
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-sanitize

tools/instrumented_build.sh
# Only what the headless suites need: the suites that ctest runs without the gui label.
mapfile -t suites < <(cd "$build" && ctest -N -LE gui | sed -n 's/^ *Test *#[0-9]*: *//p')
tools/instrumented_build.sh "${suites[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan_suppressions.txt:print_suppressions=0}
cd "$build" && ctest --output-on-failure -j "$(nproc)" -LE gui "$@"

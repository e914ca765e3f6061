#!/usr/bin/env bash
# Builds and runs every test, in the one build that CI compiles (tools/instrumented_build.sh,
# build-sanitize/: clang with AddressSanitizer and UndefinedBehaviorSanitizer), so that a memory
# error, a leak or undefined behaviour fails the suite that meets it. All suites run in parallel, the
# GUI suites' shards each under a virtual display of its own (tools/with_display.sh), so that nothing
# waits for a display another holds. Arguments go to ctest (e.g. -R pier_gui_tests).
set -euo pipefail
cd "$(dirname "$0")"
tools/instrumented_build.sh all
# The files the tests write (PDFs, pictures) go to a folder of this run's own, so that two checkouts
# testing at once do not write over each other's; a folder given in TEST_TMPDIR is kept.
if [ -z "${TEST_TMPDIR:-}" ]; then
  TEST_TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/zw-tests.XXXXXX")
  trap 'rm -rf "$TEST_TMPDIR"' EXIT
fi
export TEST_TMPDIR
source tools/sanitizer_env.sh
# Half as many suites again as processors: a GUI suite waits for its display, for a program it
# started or for a window a good part of its time (a third to a half), and two suites on two
# processors left them idle that long. TEST_JOBS=n runs n at a time.
cd build-sanitize && ctest --output-on-failure -j "${TEST_JOBS:-$(($(nproc) * 3 / 2))}" "$@"

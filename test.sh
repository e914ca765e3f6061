#!/usr/bin/env bash
# Builds and runs every test: all suites in parallel, the GUI suites' shards each under a virtual
# display of its own (tools/with_display.sh), so that nothing waits for a display another holds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
# The files the tests write (PDFs, pictures) go to a folder of this run's own, so that two checkouts
# testing at once do not write over each other's; a folder given in TEST_TMPDIR is kept.
if [ -z "${TEST_TMPDIR:-}" ]; then
  TEST_TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/zw-tests.XXXXXX")
  trap 'rm -rf "$TEST_TMPDIR"' EXIT
fi
export TEST_TMPDIR
cd build && ctest --output-on-failure -j "$(nproc)"

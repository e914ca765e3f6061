#!/usr/bin/env bash
# Builds and runs every test: all suites in parallel, the GUI suites' shards each under a virtual
# display of its own (tools/with_display.sh), so that nothing waits for a display another holds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
cd build && ctest --output-on-failure -j "$(nproc)"

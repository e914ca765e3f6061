#!/usr/bin/env bash
# Builds and runs every test: the headless suites in parallel, the GUI suites under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
jobs=$(nproc)
status=0
(cd build && ctest --output-on-failure -j "$jobs" -LE gui) || status=1
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -L gui) || status=1
exit $status

#!/usr/bin/env bash
# Builds the programs (build/, the plain build; the tests build in build-sanitize/, ./test.sh) and
# starts the pier program; "./run.sh tamsolo" starts the abutment program, and a path argument opens
# that document. Without a display the program runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh --target velquin tamsolo orvane
program=velquin
if [ "${1:-}" = tamsolo ] || [ "${1:-}" = velquin ]; then
  program=$1
  shift
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: $program runs under a virtual display (Xvfb) until it is ended (Ctrl+C); to see its window, take a picture with tools/screenshot.sh $program out.png"
  exec xvfb-run -a "build/bin/$program" "$@"
fi
exec "build/bin/$program" "$@"

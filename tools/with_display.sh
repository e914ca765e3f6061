#!/usr/bin/env bash
# Runs a command under a virtual display of its own (Xvfb, 1366x1024 in 24 bits: as wide as the laptop
# screen every window must fit, and taller for the tests' windows), started for it and
# ended after it, so that any number of GUI test processes run at once. The X server takes a free
# display number itself (-displayfd), which two xvfb-run -a starting together may not; only the
# holder of this run's random cookie may connect to it.
#   tools/with_display.sh command [arguments...]
# ZW_DISPLAY_SIZE (e.g. 1366x768) gives the display another size: the laptop's screen itself.
# ZW_WINDOW_MANAGER=openbox runs a window manager on the display first, as on the engineer's desktop:
# which window has the keyboard, and when, is then the window manager's to decide.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 command [arguments...]" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/zw-display.XXXXXX")
xvfb=
wm=
finish() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

cookie=$(mcookie)
: >"$dir/server"
: >"$dir/client"
# The server reads every cookie of its file whatever display the entry names.
xauth -q -f "$dir/server" add :0 . "$cookie"
mkfifo "$dir/display"
Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -screen 0 "${ZW_DISPLAY_SIZE:-1366x1024}x24" 3>"$dir/display" \
  >"$dir/xvfb.log" 2>&1 &
xvfb=$!
# The server writes its display number once it accepts connections; should it fail to start, the
# pipe closes without one.
number=
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number" XAUTHORITY="$dir/client"
# The display has no accessibility bus. Without this, every program started on it looks for one
# through the session bus, and with no session bus the toolkit forks a launcher: in a sanitizer build
# that fork, from a process with threads, can hang on the allocator's lock before any window shows.
export NO_AT_BRIDGE=1
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

if [ -n "${ZW_WINDOW_MANAGER:-}" ]; then
  command -v "$ZW_WINDOW_MANAGER" >/dev/null || { echo "no $ZW_WINDOW_MANAGER: tools/install-deps.sh installs it" >&2; exit 1; }
  "$ZW_WINDOW_MANAGER" >"$dir/wm.log" 2>&1 &
  wm=$!
  # It manages the screen once it has named itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

status=0
"$@" || status=$?
exit "$status"

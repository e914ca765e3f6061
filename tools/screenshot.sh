#!/usr/bin/env bash
# Starts a program under its own Xvfb and saves a PNG of its main window.
#   tools/screenshot.sh velquin|tamsolo [out.png] [program arguments...]
# BUILD_DIR picks the build folder (default build); WAIT the seconds to let the window settle (default 3);
# KEYS, keys to press first (xdotool names, e.g. KEYS=alt+f opens the File menu): then the whole
# screen is saved, so that menus and dialogs, which are windows of their own, are in the picture.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:?usage: tools/screenshot.sh velquin|tamsolo [out.png] [arguments...]}
shift
out=${1:-$program.png}
[ $# -gt 0 ] && shift
binary=${BUILD_DIR:-build}/bin/$program
[ -x "$binary" ] || { echo "no $binary: build first (tools/build.sh)" >&2; exit 1; }

# The tool's own needs, installed only when missing (the tests do not use them).
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
[ -x /usr/bin/import ] || need+=(imagemagick)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# A display number that no X server holds.
display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
# The virtual display has no accessibility bus; looking for one forks a launcher, which in a sanitizer
# build can hang on the allocator's lock (as tools/with_display.sh says).
export NO_AT_BRIDGE=1
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$binary" "$@" &
program_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | tail -1) && [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || { echo "$program ended before showing a window" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "$program showed no window" >&2; exit 1; }
sleep "${WAIT:-3}"
# The first window shown may be the splash, gone by now: the window is looked for again.
window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | tail -1) || true
[ -n "$window" ] || { echo "$program has no window left to show" >&2; exit 1; }
if [ -n "${KEYS:-}" ]; then
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # shellcheck disable=SC2086  # several keys are several words
  xdotool key --window "$window" $KEYS
  sleep 1
  /usr/bin/import -window root "$out"
else
  /usr/bin/import -window "$window" "$out"
fi
echo "$out"

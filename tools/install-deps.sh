#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only those that dpkg does not show.
#   tools/install-deps.sh [package...]      the packages given besides (the clang build's own)
# Another install holding the package manager's lock (a second checkout setting up at the same time)
# is waited for, up to ten minutes, rather than failing at once.
set -euo pipefail
# openbox and x11-utils (xprop): the GUI tests of what only a window manager decides (which window
# takes the keyboard when the splash closes or the print preview opens) run under one.
packages=(cmake ninja-build g++ ccache libwxgtk3.2-dev googletest libgtest-dev libbenchmark-dev xvfb xauth
          fonts-ipafont-gothic fonts-ipafont-mincho locales libwmf-bin fonts-urw-base35 libcairo2-dev
          libpango1.0-dev zlib1g-dev poppler-utils wx3.2-i18n openbox x11-utils python3 "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  # apt-get waits for the package lock itself (the option above); the package lists' lock it does
  # not wait for, so an update refused for a lock is tried again.
  for try in $(seq 60); do
    status=0
    "${apt[@]}" update -qq 2>"${TMPDIR:-/tmp}/zw-apt-update.$$" || status=$?
    [ $status -ne 0 ] && grep -qi 'lock' "${TMPDIR:-/tmp}/zw-apt-update.$$" && [ "$try" -lt 60 ] || break
    echo "Another package install holds the lock: waiting"
    sleep 10
  done
  cat "${TMPDIR:-/tmp}/zw-apt-update.$$" >&2
  rm -f "${TMPDIR:-/tmp}/zw-apt-update.$$"
  [ $status -eq 0 ]
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma: the tests check that numbers never print with one, whatever the
# locale the toolkit sets.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
# The locale of a Japanese desktop: the GUI tests check that every field shows its whole value in it.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  echo "Generating the locale ja_JP.UTF-8"
  "${sudo_cmd[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

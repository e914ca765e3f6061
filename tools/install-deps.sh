#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only those that dpkg does not show.
set -euo pipefail
packages=(cmake ninja-build g++ ccache libwxgtk3.2-dev googletest libgtest-dev libbenchmark-dev xvfb xauth
          fonts-ipafont-gothic fonts-ipafont-mincho locales libwmf-bin fonts-urw-base35 libcairo2-dev
          libpango1.0-dev poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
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

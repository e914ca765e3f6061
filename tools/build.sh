#!/usr/bin/env bash
# Configures (once) and builds the plain build in build/ (or builds the folder given with --dir,
# configured already), then says how much of the build the compiler cache served (counted over this
# build only; other builds on the machine at the same time count too).
#   tools/build.sh [--dir folder] [cmake --build arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [ "${1:-}" = --dir ]; then
  dir=$2
  shift 2
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi

cache_counts() {
  command -v ccache >/dev/null || return 0
  ccache --print-stats 2>/dev/null |
    awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ {h += $2} $1 == "cache_miss" {m = $2} END {print h + 0, m + 0}'
}
read -r hits_before misses_before <<<"$(cache_counts)"
cmake --build "$dir" "$@"
read -r hits_after misses_after <<<"$(cache_counts)"
if [ -n "${hits_before:-}" ]; then
  hits=$((hits_after - hits_before)) misses=$((misses_after - misses_before))
  total=$((hits + misses))
  if [ "$total" -gt 0 ]; then
    echo "ccache: $hits of $total compilations from the cache ($((100 * hits / total)) %)"
  else
    echo "ccache: nothing compiled"
  fi
fi

#!/usr/bin/env bash
# Configures (once) and builds everything into build/, then says how much of the build the compiler
# cache served (counted over this build only; other builds on the machine at the same time count too).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi

cache_counts() {
  command -v ccache >/dev/null || return 0
  ccache --print-stats 2>/dev/null |
    awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ {h += $2} $1 == "cache_miss" {m = $2} END {print h + 0, m + 0}'
}
read -r hits_before misses_before <<<"$(cache_counts)"
cmake --build build "$@"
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

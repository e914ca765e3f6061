#!/usr/bin/env bash
# Times CI as a new two-core machine runs it: `taskset -c 0,1 bash .ci/run` with CI=true in a fresh
# clone with an empty compiler cache (cold), then in a second fresh clone that shares the cache the
# first filled (warm). Prints each step's time with the load average beside it, and each run's total.
#   tools/ci_timing.sh [commit]     the commit to time (default: this checkout's HEAD; changes not
#                                   committed are not timed)
# The clones, the cache and each run's whole log stay in one folder under /tmp, named at the start;
# remove it when done (a few GB).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source" rev-parse --verify "${1:-HEAD}^{commit}")
root=$(mktemp -d /tmp/zw-ci-timing.XXXXXX)
export CCACHE_DIR="$root/ccache" CI=true
mkdir -p "$CCACHE_DIR"
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "Timing $(git -C "$source" log -1 --format='%h %s' "$commit")"
echo "in $root, on cores 0 and 1 of a machine of $(nproc --all)"
failed=0
for run in cold warm; do
  clone="$root/$run"
  git clone -q --no-checkout "$source" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  echo "== $run: $clone (load average $(load) at the start)"
  start=$SECONDS
  status=0
  (cd "$clone" && taskset -c 0,1 bash .ci/run) </dev/null >"$root/$run.log" 2>&1 || status=$?
  # .ci/run's own lines: each step's time and the load average when it ended.
  sed -n 's/^== \(.*: [0-9]* s.*\)$/  \1/p' "$root/$run.log"
  echo "  $run total: $((SECONDS - start)) s, exit status $status (load average $(load)); log: $root/$run.log"
  ccache --print-stats |
    awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ {h += $2} $1 == "cache_miss" {m = $2}
         END {printf "  compiler cache so far: %d hits, %d misses\n", h, m}'
  [ "$status" -eq 0 ] || failed=1
done
exit $failed

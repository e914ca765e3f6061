#!/usr/bin/env bash
# Times CI as a new two-core machine runs it: `taskset -c 0,1 bash .ci/run` with CI=true in a fresh
# clone with an empty compiler cache (cold), then in a second fresh clone that shares the cache the
# first filled (warm). Prints each step's time with the load average beside it, and each run's total.
#   tools/ci_timing.sh [--cores list] [--warm-only] [commit]
#     commit        the commit to time (default: this checkout's HEAD; changes not committed are not
#                   timed)
#     --cores list  the two cores to run on (taskset's list, default 0,1): on a machine that others
#                   use, the least busy ones
#     --warm-only   only the warm run, with the compiler cache of the environment (CCACHE_DIR or
#                   ccache's own default) that a build of the commit has filled: the shorter figure,
#                   without the cold run's hour on a busy machine
# The clones, the cache and each run's whole log stay in one folder under /tmp, named at the start;
# remove it when done (a few GB).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
cores=0,1
runs=(cold warm)
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --warm-only) runs=(warm); shift ;;
    *) break ;;
  esac
done
commit=$(git -C "$source" rev-parse --verify "${1:-HEAD}^{commit}")
root=$(mktemp -d /tmp/zw-ci-timing.XXXXXX)
export CI=true
if [ "${runs[0]}" = cold ]; then
  export CCACHE_DIR="$root/ccache"
  # The precompiled headers the clang build shares between clones are a cache too.
  export ZW_PRECOMPILED_DIR="$root/precompiled"
  mkdir -p "$CCACHE_DIR"
fi
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "Timing $(git -C "$source" log -1 --format='%h %s' "$commit")"
echo "in $root, on cores $cores of a machine of $(nproc --all)"
failed=0
for run in "${runs[@]}"; do
  clone="$root/$run"
  git clone -q --no-checkout "$source" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  echo "== $run: $clone (load average $(load) at the start)"
  start=$SECONDS
  status=0
  (cd "$clone" && taskset -c "$cores" bash .ci/run) </dev/null >"$root/$run.log" 2>&1 || status=$?
  # .ci/run's own lines: each step's time and the load average when it ended.
  sed -n 's/^== \(.*: [0-9]* s.*\)$/  \1/p' "$root/$run.log"
  echo "  $run total: $((SECONDS - start)) s, exit status $status (load average $(load)); log: $root/$run.log"
  ccache --print-stats |
    awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ {h += $2} $1 == "cache_miss" {m = $2}
         END {printf "  compiler cache so far: %d hits, %d misses\n", h, m}'
  [ "$status" -eq 0 ] || failed=1
done
exit $failed

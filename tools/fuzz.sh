#!/usr/bin/env bash
# Fuzzes every reader of outside bytes: builds the libFuzzer targets in the clang build that the
# tests share (tools/instrumented_build.sh, build-sanitize/: AddressSanitizer,
# UndefinedBehaviorSanitizer; after ./test.sh there is nothing left to build) and runs each for the given seconds (default 60) from its corpus
# tests/fuzz/corpus/<target>/; what the runs find and keep goes to build-fuzz/.
#   tools/fuzz.sh [seconds] [target...]
# A finding (crash, sanitizer report, broken round trip, hang over 10 s, allocation over 256 MB) is
# saved in the target's corpus folder as finding-<kind>-<hash> and the script fails; the corpus
# replay suite (fuzz_corpus_tests, in ./test.sh) then fails on it until it is mended.
# FUZZ_MERGE=1 then minimises the corpus in the tree (-merge=1): besides the seeds and the findings it
# keeps the fewest inputs of the corpus and of all runs so far (build-fuzz/corpus/) that reach every
# edge they reach. FUZZ_JOBS=n runs n targets at a time (default 1); BUILD_JOBS=n builds with n jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
bin=build-sanitize/bin
build=build-fuzz
corpus=tests/fuzz/corpus

tools/instrumented_build.sh fuzzers
# Each program registers its own records under names the other's share: a seed generator each.
mkdir -p "$build"
for seeds in "$bin"/fuzz_*seeds; do "$seeds" "$corpus" "$build/dict"; done

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$bin"/fuzz_*; do
    name=${exe##*/fuzz_}
    [[ $name == *seeds || $name == *_tests ]] || targets+=("$name")  # not the replay suites
  done
fi

# The corpus kept in the tree: the seeds, every finding, and cov-<hash> files, the fewest inputs
# that reach every edge (hit counts aside) that the seeds, the findings and all inputs so far reach.
merge_corpus() {
  local t=$1 merged="$build/merge/$t" f
  rm -rf "$merged" && mkdir -p "$merged"
  cp "$corpus/$t"/seed-* "$merged/" 2>/dev/null || true
  cp "$corpus/$t"/finding-* "$merged/" 2>/dev/null || true
  ls "$merged" >"$build/merge/$t.kept"
  "$bin/fuzz_$t" -merge=1 -use_counters=0 -timeout=10 -malloc_limit_mb=256 "$merged" "$corpus/$t" "$build/corpus/$t"
  rm -f "$corpus/$t"/cov-*
  for f in "$merged"/*; do
    grep -qxF "${f##*/}" "$build/merge/$t.kept" || cp "$f" "$corpus/$t/cov-${f##*/}"
  done
}

run_target() {
  local t=$1
  local work="$build/corpus/$t" log="$build/logs/$t.log" dict=()
  mkdir -p "$work" "$build/logs"
  if [ -f "$build/dict/$t.dict" ]; then dict=("-dict=$build/dict/$t.dict")
  elif [ -f "tests/fuzz/dict/$t.dict" ]; then dict=("-dict=tests/fuzz/dict/$t.dict"); fi
  local status=0 before
  : >"$log.minimise"
  before=$(ls "$corpus/$t" | grep '^finding-' || true)
  "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -artifact_prefix="$corpus/$t/finding-" -print_final_stats=1 "${dict[@]}" "$work" "$corpus/$t" >"$log" 2>&1 || status=$?
  # A new finding is cut down to the fewest bytes that still fail, and named by them.
  local f kind small
  for f in "$corpus/$t"/finding-*; do
    [ -e "$f" ] && ! grep -qxF "${f##*/}" <<<"$before" || continue
    kind=${f##*/finding-}; kind=${kind%%-*}
    small="$build/logs/$t.minimised"
    if "$bin/fuzz_$t" -minimize_crash=1 -max_total_time=60 -timeout=10 -malloc_limit_mb=256 \
         -exact_artifact_path="$small" "$f" >>"$log.minimise" 2>&1 && [ -s "$small" ]; then
      rm -f "$f"
      f="$corpus/$t/finding-$kind-$(sha1sum "$small" | cut -c1-40)"
      mv "$small" "$f"
    fi
    echo "$t: finding kept as $f"
  done
  local execs cov edges
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  edges=$(grep -o '([0-9]* inline 8-bit counters)' "$log" | head -1 | tr -dc 0-9)
  if [ "${FUZZ_MERGE:-0}" = 1 ] && [ $status -eq 0 ]; then
    merge_corpus "$t" >"$log.merge" 2>&1 || status=$?
  fi
  if [ $status -eq 0 ]; then
    echo "$t: ${execs:-?} executions, ${cov:-no coverage line} (edges instrumented in the executable: ${edges:-?})"
  else
    echo "$t: FINDING (exit $status), see $log and $corpus/$t/finding-*"
    grep -m3 -E '^(finding of|==[0-9]+==ERROR|SUMMARY|terminate called)' "$log" || true
  fi
  return $status
}

failed=0
jobs=${FUZZ_JOBS:-1}
pids=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed

#!/usr/bin/env bash
# Times the calculations, the windows and the report: builds the benchmarks in Release in their own
# build folder (build-bench/) and prints their table. The program runs under a virtual display of its
# own (tools/with_display.sh): the window benchmarks start the pier and the abutment program and draw
# on the screen.
#   tools/bench.sh           every benchmark, five runs each in random order, the median time per call
#   tools/bench.sh --smoke   every benchmark's routine once with a minimal time (a row whose routine
#                            another row runs already is left out; both programs' processes side
#                            by side), from the sanitized build that the tests use (build-sanitize/,
#                            where ./test.sh builds the benchmark program too): that each still
#                            builds and runs, without a memory error or undefined behaviour (CI);
#                            the figures of such a run mean nothing
# Other arguments go to the benchmark program (Google Benchmark's flags, e.g.
# --benchmark_filter=level2). The exit status is nonzero when a benchmark fails.
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=0
args=()
for arg in "$@"; do
  case "$arg" in
    --smoke) smoke=1 ;;
    *) args+=("$arg") ;;
  esac
done
# Each program's benchmarks run in a process of their own (one process holds one program's classes):
# zw_bench (the shared calculations and the pier program), then zw_bench_abutment; a program none of
# whose rows the filter keeps is left out, and none left at all is a failure. With `at_once` set
# (the smoke run, whose figures mean nothing), both processes run side by side, each on a display
# of its own, and their tables follow one another when both have ended: each process runs its rows
# one at a time, and the other's rows keep a second core busy.
at_once=0
run_all() {
  local status=0 ran=0 bench folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/zw-bench.XXXXXX")
  local pids=() benches=()
  for bench in zw_bench zw_bench_abutment; do
    if [ -z "$(tools/with_display.sh "$1/bin/$bench" --benchmark_list_tests=true "${@:2}" 2>/dev/null)" ]; then
      continue
    fi
    ran=1
    if [ "$at_once" -eq 1 ]; then
      tools/with_display.sh "$1/bin/$bench" "${@:2}" >"$folder/$bench.log" 2>&1 &
      pids+=($!)
      benches+=("$bench")
    else
      tools/with_display.sh "$1/bin/$bench" "${@:2}" || status=1
    fi
  done
  for i in "${!pids[@]}"; do
    wait "${pids[i]}" || status=1
    cat "$folder/${benches[i]}.log"
  done
  rm -rf "$folder"
  [ "$ran" -eq 1 ] || { echo "no benchmark matches the filter" >&2; return 1; }
  return "$status"
}
if [ "$smoke" -eq 1 ]; then
  tools/instrumented_build.sh zw_bench zw_bench_abutment
  source tools/sanitizer_env.sh
  at_once=1
  # Each routine once: the whole report's rows time one pair of calls (ZW_BENCH_PAIRS=1), and the trees' walks and the calculation buttons run on one fixture of each
  # program, as the other fixtures' rows walk the same trees and press the same buttons (a whole
  # report or a whole walk costs tens of seconds under the sanitizers). A filter given among the
  # arguments replaces this one.
  # The whole report of the 100 × 100-pile pier (22,282 pages) takes minutes there; its footing
  # chapter's row runs the same tables. The abutment's report of 500 load cases a direction takes
  # minutes there too; its 50-case row runs the same chapters. The whole report's rows on the
  # pier's gravitational-unit fixtures and on the abutment's end side run the routines of the
  # direct and pile rows on other documents. A tree's first walk in a process of its own runs on the
  # pier's first fixture only (the walk of the same tree, in a process started for it).
  export ZW_BENCH_PAIRS=1
  run_all build-sanitize --benchmark_min_time=0 \
    '--benchmark_filter=-^((pier|abutment)/report/whole_(pdf|print)_(gravity|end)_[a-z]+|pier/(tree_click(_fresh)?/|calc_button/[a-z]+_)(direct_gravity_ed2|pile_si_ed4|pile_gravity_ed4)|abutment/tree_click_fresh/[a-z_]+|abutment/(tree_click/|calc_button/[a-z]+_)(start_piles|end_direct|end_piles)|pier/report/piles_100x100/whole_report|abutment/report/many_cases/cases_500)/' "${args[@]}"
  exit
fi
# Without unity batches: a source file's code is compiled the same whatever files join its library,
# so that a change in the figures belongs to the change that caused it.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF -DZW_BUILD_BENCH=ON \
  -DZW_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zw_bench zw_bench_abutment
run_all build-bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "${args[@]}"

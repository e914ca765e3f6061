#!/usr/bin/env bash
# Times the calculations, the windows and the report: builds the benchmarks in Release in their own
# build folder (build-bench/) and prints their table. The program runs under a virtual display of its
# own (tools/with_display.sh): the window benchmarks start the pier and the abutment program and draw
# on the screen.
#   tools/bench.sh           every benchmark, five runs each in random order, the median time per call
#   tools/bench.sh --smoke   every benchmark's routine once with a minimal time (a row whose routine
#                            another row runs already is left out), from the sanitized build that
#                            the tests use (build-sanitize/, where ./test.sh builds the benchmark
#                            program too): that each still builds and runs, without a memory error
#                            or undefined behaviour (CI); the figures of such a run mean nothing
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
# whose rows the filter keeps is left out, and none left at all is a failure.
run_all() {
  local status=0 ran=0
  for bench in zw_bench zw_bench_abutment; do
    if [ -z "$(tools/with_display.sh "$1/bin/$bench" --benchmark_list_tests=true "${@:2}" 2>/dev/null)" ]; then
      continue
    fi
    ran=1
    tools/with_display.sh "$1/bin/$bench" "${@:2}" || status=1
  done
  [ "$ran" -eq 1 ] || { echo "no benchmark matches the filter" >&2; return 1; }
  return "$status"
}
# The smoke run's two programs at once, each under a display of its own: their figures mean nothing
# there, and each process works on one core, so that one after the other left a core of a two-core
# machine idle for the whole run (ten minutes). Each program's output follows the other's whole.
run_all_at_once() {
  local status=0 ran=0 bench out
  out=$(mktemp -d "${TMPDIR:-/tmp}/zw-bench-smoke.XXXXXX")
  local -A pids=()
  for bench in zw_bench zw_bench_abutment; do
    if [ -z "$(tools/with_display.sh "$1/bin/$bench" --benchmark_list_tests=true "${@:2}" 2>/dev/null)" ]; then
      continue
    fi
    ran=1
    tools/with_display.sh "$1/bin/$bench" "${@:2}" >"$out/$bench.log" 2>&1 &
    pids[$bench]=$!
  done
  for bench in zw_bench zw_bench_abutment; do
    [ -n "${pids[$bench]:-}" ] || continue
    wait "${pids[$bench]}" || status=1
    cat "$out/$bench.log"
  done
  rm -rf "$out"
  [ "$ran" -eq 1 ] || { echo "no benchmark matches the filter" >&2; return 1; }
  return "$status"
}
if [ "$smoke" -eq 1 ]; then
  tools/instrumented_build.sh zw_bench zw_bench_abutment
  source tools/sanitizer_env.sh
  # Each routine once: the print dialog's row measures against the export's routine, which its own
  # row runs already, and the trees' worst-item rows walk the same items as the median rows (a whole
  # report or a whole walk costs tens of seconds under the sanitizers). A filter given among the
  # arguments replaces this one.
  # The whole report of the 100 × 100-pile pier (22,282 pages) takes minutes there; its footing
  # chapter's row runs the same tables. The abutment's report of 500 load cases a direction takes
  # minutes there too; its 50-case row runs the same chapters. The whole report's rows on the
  # pier's gravitational-unit fixtures and on the abutment's end side run the routines of the
  # direct and pile rows on other documents.
  run_all_at_once build-sanitize --benchmark_min_time=0 \
    '--benchmark_filter=-^((pier|abutment)/report/whole_print_[a-z]+/baseline|(pier|abutment)/report/whole_(pdf|print)_(gravity|end)_[a-z]+|(pier|abutment)/tree_click/worst_item|pier/report/piles_100x100/whole_report|abutment/report/many_cases/cases_500)/' "${args[@]}"
  exit
fi
# Without unity batches: a source file's code is compiled the same whatever files join its library,
# so that a change in the figures belongs to the change that caused it.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF -DZW_BUILD_BENCH=ON \
  -DZW_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target zw_bench zw_bench_abutment
run_all build-bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "${args[@]}"

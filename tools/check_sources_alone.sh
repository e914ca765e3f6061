#!/usr/bin/env bash
# Compiles every source of the programs and the benchmarks on its own, as the benchmarks' Release
# build (tools/bench.sh, without unity batches) compiles it: a source that uses a class its own includes never declare
# builds in a unity batch whose earlier sources include it, and fails in any build that compiles it
# alone (or in a batch that shifts when a file is added). Warnings fail the check too: the build has
# none.
#
# The test suites stay out: they build only in unity batches, and would double a first run.
# Cheap enough for every CI run: clang at -O0 without debug information or sanitizers, the standard
# and wx headers precompiled once per machine (tools/precompiled_header_launcher.sh), and the compiler
# cache (cmake/build_speed.cmake) answering every source whose text and headers are unchanged; only
# the objects are made, nothing is linked (the programs the benchmarks start are not built before
# the benchmarks' sources here: ZW_BENCH_RUN_DEPENDENCIES=OFF).
# A source that compiled on its own, and whose text, headers and command have not changed since, is not
# compiled again: tools/sources_alone.record keeps a digest of each that passed (written by every check
# that passes; commit it with the sources). ZW_ALONE_ALL=1 compiles every source anyway.
#   tools/check_sources_alone.sh [cmake --build arguments...]     BUILD_JOBS=n compiles with n jobs
#   (e.g. -- -k 0: every source that fails, not only the first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-alone

tools/install-deps.sh clang

settings=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror
  "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG"
  -DCMAKE_UNITY_BUILD=OFF -DZW_PCH_AS_INCLUDES=ON -DZW_BUILD_BENCH=ON -DZW_BUILD_TESTS=OFF -DZW_HAVE_GOLD=OFF
  -DZW_BENCH_RUN_DEPENDENCIES=OFF)
# A folder configured otherwise (by an older version of this script) is configured anew.
stamp="$build/alone-settings"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${settings[*]}" ]; then
  rm -rf "$build"
  cmake -S . -B "$build" "${settings[@]}" >/dev/null
  echo "${settings[*]}" >"$stamp"
else
  cmake "$build" >/dev/null
fi

# Every object file of every target: the compile rules' outputs, without the links; of them, only the
# sources whose digest (their text, the tree's headers they reach, their command) the record lacks
# (tools/sources_alone_record.py): a fresh clone compiles what changed since the record was written.
record=tools/sources_alone.record
mapfile -t objects < <(ninja -C "$build" -t targets all | sed -n 's/^\(.*\.o\): CXX_COMPILER_.*/\1/p')
[ "${#objects[@]}" -gt 0 ] || { echo "no source to compile in $build" >&2; exit 1; }
if [ -n "${ZW_ALONE_ALL:-}" ]; then
  pending=("${objects[@]}")
else
  mapfile -t pending < <(grep -Fxf <(python3 tools/sources_alone_record.py pending "$build" "$record") \
    <(printf '%s\n' "${objects[@]}") || true)
fi
echo "compiling ${#pending[@]} of ${#objects[@]} sources, each on its own (the others are in $record as they are)"
if [ "${#pending[@]}" -gt 0 ]; then
  tools/build.sh --dir "$build" --target "${pending[@]}" ${BUILD_JOBS:+-j "$BUILD_JOBS"} "$@"
fi
python3 tools/sources_alone_record.py update "$build" "$record"

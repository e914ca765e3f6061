// Runs the benchmarks (Google Benchmark's flags apply: --benchmark_filter, --benchmark_min_time,
// --benchmark_repetitions) and prints the one table of TableReporter. Exits 1 when a benchmark
// failed, so that a quick run in CI catches a calculation that no longer runs.

#include "bench/support/table_reporter.h"
#include "common/model/globals.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // The sections of the benchmarks are in SI units under the latest edition.
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    zw_bench::TableReporter table;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return ran == 0 || table.Failed() ? 1 : 0;
}

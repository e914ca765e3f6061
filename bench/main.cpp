// Runs the benchmarks (Google Benchmark's flags apply: --benchmark_filter, --benchmark_min_time,
// --benchmark_repetitions) and prints the one table of TableReporter. Exits 1 when a benchmark
// failed, so that a quick run in CI catches a calculation or a window that no longer works.
//
// With a display (tools/bench.sh runs the program under a virtual one) wx is started once for the
// benchmarks of the windows, which otherwise fail with a message; the programs' settings and GTK's
// go to a scratch folder, which the programs the start-up benchmark starts inherit.

#include "bench/support/gui_session.h"
#include "bench/support/table_reporter.h"
#include "common/model/globals.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    zw_bench::GuiSession gui(argc, argv);
    // The sections of the benchmarks are in SI units under the latest edition.
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    zw_bench::TableReporter table;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return ran == 0 || table.Failed() ? 1 : 0;
}

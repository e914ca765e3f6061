/*
 * Keeps the table's rows and registers the matching benchmarks with Google Benchmark under the
 * same names, by which FindRow links a result to its target. Plain rows leave the timing to the
 * library's clocks. Rows run in turns read the process CPU clock around each call themselves, hand
 * the routine's time over as manual time and the baseline's as a counter. Registration has to come
 * before the benchmarks are run.
 */
#include "bench/support/bench_table.h"

#include "bench/support/clock_seconds.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zw_bench {

namespace {

// The list is built on first use, because benchmarks register from initialisers of globals in
// other source files, whose order against a global here is not defined.
std::vector<TableRow>& Rows() {
    static std::vector<TableRow> rows;
    return rows;
}

// By default the CPU time of the whole process: a calculation that runs on its worker thread counts too.
void Add(const std::string& name, Routine routine, Clock clock = Clock::ProcessCpu, int calls = 0) {
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(name.c_str(), std::move(routine))->Unit(benchmark::kMicrosecond);
    switch (clock) {
    case Clock::ProcessCpu: b->MeasureProcessCPUTime(); break;
    case Clock::Wall: b->UseRealTime(); break;
    // With manual time each iteration has to call SetIterationTime.
    case Clock::Manual: b->UseManualTime(); break;
    }
    // With 0 the library chooses the number of iterations itself.
    if (calls > 0) b->Iterations(calls);
}

// Each iteration calls the routine, then the baseline; the iteration's time is the routine's, the
// baseline's goes into a counter averaged over the iterations. A call of either lasts tens of
// microseconds or more, against a fraction of one for reading the clock.
void RunInTurns(benchmark::State& state, const CallSetUp& routineSetUp, const CallSetUp& baselineSetUp) {
    const Call routine = routineSetUp(state);
    // The baseline is not set up when the routine's set-up failed. The empty call then ends the
    // run before the timing loop, with the message the set-up gave.
    const Call baseline = routine ? baselineSetUp(state) : Call();
    if (!routine || !baseline) return;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        routine();
        const double middle = ProcessCpuSeconds();
        baseline();
        baselineSeconds += ProcessCpuSeconds() - middle;
        state.SetIterationTime(middle - start);
    }
    // The sum is divided by the number of iterations: 0.6 s over 200 iterations is reported as
    // 0.003 s.
    state.counters[kBaselineSecondsCounter] = benchmark::Counter(baselineSeconds, benchmark::Counter::kAvgIterations);
}

// Sorts its own copy, so the caller's order, which Spread relies on, is kept. Needs at least one
// value; 4, 1, 2, 3 give 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// (largest − smallest) / median of the last `count` ratios.
double Spread(const std::vector<double>& ratios, std::size_t count) {
    // Needs at least `count` ratios. For 1.50, 1.10, 1.12, 1.08 and a count of 3, the first is
    // left out and the result is 0.04 / 1.10, about 0.036, which is within kSteadySpread.
    const std::vector<double> last(ratios.end() - static_cast<std::ptrdiff_t>(count), ratios.end());
    const auto [least, most] = std::minmax_element(last.begin(), last.end());
    return (*most - *least) / Median(last);
}

// Pairs of calls, the routine's then the baseline's, until their ratios are steady (bench_table.h).
void RunPairsUntilSteady(benchmark::State& state, const CheckedCallSetUp& routineSetUp,
                         const CheckedCallSetUp& baselineSetUp) {
    const CheckedCall routine = routineSetUp(state);
    const CheckedCall baseline = routine ? baselineSetUp(state) : CheckedCall();
    if (!routine || !baseline) return;
    const char* pairs = std::getenv("ZW_BENCH_PAIRS");
    // Only the exact value "1" shortens the run. A single ratio has a spread of 0, so the loop
    // below then stops after its first pair.
    const std::size_t least = pairs != nullptr && std::string(pairs) == "1" ? 1 : kSteadyPairs;
    for (auto _ : state) {
        std::vector<double> routineSeconds, baselineSeconds, ratios;
        double spread = 0.0;
        // The cap ends a run that never becomes steady; its medians are still reported, with the
        // last spread showing how far apart the ratios were.
        while (routineSeconds.size() < static_cast<std::size_t>(kMostPairs)) {
            const double start = ProcessCpuSeconds();
            const bool routineDone = routine();
            const double middle = ProcessCpuSeconds();
            const bool baselineDone = baseline();
            const double end = ProcessCpuSeconds();
            if (!routineDone || !baselineDone) {
                state.SkipWithError(!routineDone ? "the routine's call failed" : "the baseline's call failed");
                return;
            }
            routineSeconds.push_back(middle - start);
            baselineSeconds.push_back(end - middle);
            // The floor of a nanosecond avoids dividing by zero when the clock did not advance
            // during the baseline.
            ratios.push_back((middle - start) / std::max(end - middle, 1e-9));
            if (ratios.size() < least) continue;
            spread = Spread(ratios, least);
            if (spread <= kSteadySpread) break;
        }
        // The medians cover every pair, including early ones outside the steady window. The two
        // are taken separately, so their quotient need not equal the ratio of any one pair.
        state.SetIterationTime(Median(routineSeconds));
        state.counters[kBaselineSecondsCounter] = Median(baselineSeconds);
        state.counters["pairs"] = static_cast<double>(ratios.size());
        state.counters["spread"] = spread;
    }
}

void RegisterSteadyPairs(const std::string& name, CheckedCallSetUp routine, CheckedCallSetUp baseline, double maxRatio) {
    Rows().push_back({name, true, maxRatio, 0.0, Clock::ProcessCpu, true});
    // One iteration already holds all the pairs, so the count is fixed at 1; more iterations would
    // repeat the whole series and overwrite the counters.
    Add(
        name,
        [routine = std::move(routine), baseline = std::move(baseline)](benchmark::State& state) {
            RunPairsUntilSteady(state, routine, baseline);
        },
        Clock::Manual, 1);
}

}  // namespace

const std::vector<TableRow>& TableRows() { return Rows(); }

std::string BaselineName(const std::string& name) { return name + "/baseline"; }

void Register(const std::string& name, Routine routine) {
    Rows().push_back({name});
    Add(name, std::move(routine));
}

void RegisterWithLimit(const std::string& name, Routine routine, double limitSeconds, Clock clock, int calls) {
    Rows().push_back({name, false, 0.0, limitSeconds, clock});
    Add(name, std::move(routine), clock, calls);
}

void RegisterWithBaseline(const std::string& name, Routine routine, Routine baseline, double maxRatio, Clock clock) {
    Rows().push_back({name, true, maxRatio, 0.0, clock});
    Add(name, std::move(routine), clock);
    // The baseline gets no row of its own; it is found through the name built by BaselineName. It
    // shares the routine's clock so that the two times can be compared.
    Add(BaselineName(name), std::move(baseline), clock);
}

void RegisterInTurns(const std::string& name, CallSetUp routine, CallSetUp baseline, double maxRatio) {
    // The row says ProcessCpu although the benchmark is registered as manual, because the times
    // handed over are read from the process CPU clock.
    Rows().push_back({name, true, maxRatio, 0.0, Clock::ProcessCpu, true});
    Add(
        name,
        [routine = std::move(routine), baseline = std::move(baseline)](benchmark::State& state) {
            RunInTurns(state, routine, baseline);
        },
        Clock::Manual);
}

void RegisterWholeReportRows(const std::string& program, const std::string& suffix, WholeReportCalls calls) {
    // The export is copied here and again below, since it is the routine of the first row and the
    // yardstick of the second; the other two calls are used once and moved.
    RegisterSteadyPairs(program + "/report/whole_pdf_" + suffix, calls.pdf, std::move(calls.bareReplay), 1.2);
    RegisterSteadyPairs(program + "/report/whole_print_" + suffix, std::move(calls.printed), calls.pdf, 1.25);
}

// The pointer leads into the growing list, so a later registration may invalidate it; look rows up
// once all are registered. If a name occurs twice, the first row is returned.
const TableRow* FindRow(const std::string& name) {
    for (const TableRow& row : Rows())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace zw_bench

#include "bench/support/bench_table.h"

#include "bench/support/clock_seconds.h"

#include <utility>

namespace zw_bench {

namespace {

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
    case Clock::Manual: b->UseManualTime(); break;
    }
    if (calls > 0) b->Iterations(calls);
}

// Each iteration calls the routine, then the baseline; the iteration's time is the routine's, the
// baseline's goes into a counter averaged over the iterations. A call of either lasts tens of
// microseconds or more, against a fraction of one for reading the clock.
void RunInTurns(benchmark::State& state, const CallSetUp& routineSetUp, const CallSetUp& baselineSetUp) {
    const Call routine = routineSetUp(state);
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
    state.counters[kBaselineSecondsCounter] = benchmark::Counter(baselineSeconds, benchmark::Counter::kAvgIterations);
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
    Add(BaselineName(name), std::move(baseline), clock);
}

void RegisterInTurns(const std::string& name, CallSetUp routine, CallSetUp baseline, double maxRatio) {
    Rows().push_back({name, true, maxRatio, 0.0, Clock::ProcessCpu, true});
    Add(
        name,
        [routine = std::move(routine), baseline = std::move(baseline)](benchmark::State& state) {
            RunInTurns(state, routine, baseline);
        },
        Clock::Manual);
}

void RegisterWholeReportRows(const std::string& program, const std::string& suffix, const Routine& pdf,
                             Routine bareReplay, Routine printed) {
    RegisterWithBaseline(program + "/report/whole_pdf_" + suffix, pdf, std::move(bareReplay), 1.2);
    RegisterWithBaseline(program + "/report/whole_print_" + suffix, std::move(printed), pdf, 1.25);
}

const TableRow* FindRow(const std::string& name) {
    for (const TableRow& row : Rows())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace zw_bench

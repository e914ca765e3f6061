#include "bench/support/bench_table.h"

namespace zw_bench {

namespace {

std::vector<TableRow>& Rows() {
    static std::vector<TableRow> rows;
    return rows;
}

// The CPU time of the whole process: a calculation that runs on its worker thread counts too.
void Add(const std::string& name, Routine routine) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(routine))->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}

}  // namespace

const std::vector<TableRow>& TableRows() { return Rows(); }

std::string BaselineName(const std::string& name) { return name + "/baseline"; }

void Register(const std::string& name, Routine routine) {
    Rows().push_back({name});
    Add(name, std::move(routine));
}

void RegisterWithLimit(const std::string& name, Routine routine, double limitSeconds) {
    Rows().push_back({name, false, 0.0, limitSeconds});
    Add(name, std::move(routine));
}

void RegisterWithBaseline(const std::string& name, Routine routine, Routine baseline, double maxRatio) {
    Rows().push_back({name, true, maxRatio, 0.0});
    Add(name, std::move(routine));
    Add(BaselineName(name), std::move(baseline));
}

}  // namespace zw_bench

#pragma once
// Collects the runs of the benchmarks and prints, once all have run, one table: each row's CPU time
// per call (the median of the repetitions), its baseline's time and the ratio of the two, and its
// target with "met" or "missed" (no verdict on a time of fewer than kVerdictCalls calls over all
// repetitions: a quick run that only shows that each benchmark runs). Rows on the wall clock or on
// their own measure (bench_table.h) are marked "w". Under a row: its routine's label, its page count
// and time per page (counter "pages"), its document's size (counter "bytes"), its baseline's
// evaluation counts. Failed benchmarks print their error in place of a time.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zw_bench {

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // True when a benchmark reported an error.
    bool Failed() const { return m_failed; }

    static constexpr long kVerdictCalls = 5;

private:
    struct Measured {
        std::vector<double> seconds;  // CPU time per call of each repetition
        long calls = 0;               // calls of all repetitions
        std::string error;
        std::string label;
        std::map<std::string, double> counters;
    };
    const Measured* Find(const std::string& name) const;

    std::map<std::string, Measured> m_measured;
    int m_cpus = 0;
    double m_mhz = 0.0;
    bool m_failed = false;
};

}  // namespace zw_bench

/*
 * Gathers the timings of benchmark runs by name and turns them into a text table. ReportRuns adds
 * to m_measured with each call; Finalize then reads that map in the order of TableRows, not in the
 * order the runs came. A routine and its baseline are separate entries that meet when their row is
 * printed. For a row run in turns, one run fills both entries, the baseline's from the run's
 * counters.
 */
#include "bench/support/table_reporter.h"

#include "bench/support/bench_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace zw_bench {

namespace {

// Takes a copy, so that sorting leaves the caller's repetitions in order. An even count averages
// the two middle values: 1, 2, 4 and 9 give 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Three significant digits in ns, us or ms.
std::string FormatTime(double seconds) {
    const char* unit = "ns";
    double value = seconds * 1e9;
    if (seconds >= 1e-3) {
        unit = "ms";
        value = seconds * 1e3;
    } else if (seconds >= 1e-6) {
        unit = "us";
        value = seconds * 1e6;
    }
    char text[32];
    // The decimals shrink as the value grows: 1.234, 12.34 and 123.4 print as 1.23, 12.3 and 123.
    std::snprintf(text, sizeof text, value >= 100.0 ? "%.0f %s" : value >= 10.0 ? "%.1f %s" : "%.2f %s", value, unit);
    return text;
}

// The format must hold exactly one conversion, for a double; the text is cut at 31 characters.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

bool TableReporter::ReportContext(const Context& context) {
    m_cpus = context.cpu_info.num_cpus;
    m_mhz = context.cpu_info.cycles_per_second / 1e6;
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as the mean, which would
        // distort the median taken in Finalize.
        if (run.run_type != Run::RT_Iteration) continue;
        // A std::map keeps its elements in place, so this reference stays valid when the
        // baseline's entry is inserted further down.
        Measured& measured = m_measured[run.run_name.function_name];
        if (run.error_occurred) {
            measured.error = run.error_message;
            m_failed = true;
            continue;
        }
        if (run.iterations <= 0) continue;
        const std::string& name = run.run_name.function_name;
        const std::string suffix = "/baseline";
        const bool isBaseline = name.size() > suffix.size() && name.ends_with(suffix);
        // A baseline is looked up under its routine's name, so that both are read on the same
        // clock: "sort/baseline" finds the row "sort".
        const TableRow* row = FindRow(isBaseline ? name.substr(0, name.size() - suffix.size()) : name);
        // A row run in turns measures its routine's CPU time itself, as the manual time.
        const bool onCpu = row == nullptr || (row->clock == Clock::ProcessCpu && !row->inTurns);
        const double seconds = onCpu ? run.cpu_accumulated_time : run.real_accumulated_time;
        // The accumulated time covers the whole run: 2 s over 400 iterations is stored as 5 ms per
        // call.
        measured.seconds.push_back(seconds / static_cast<double>(run.iterations));
        measured.calls += static_cast<long>(run.iterations);
        if (!run.report_label.empty()) measured.label = run.report_label;
        // The baseline of a row run in turns is measured in the same runs: it takes their calls and
        // counters (its evaluation counts) and its time per call.
        Measured& counted = row != nullptr && row->inTurns ? m_measured[BaselineName(name)] : measured;
        // A later repetition replaces the counters of an earlier one, while times and calls pile
        // up.
        for (const auto& [key, counter] : run.counters) counted.counters[key] = counter.value;
        if (&counted != &measured) {
            counted.seconds.push_back(counted.counters[kBaselineSecondsCounter]);
            counted.calls += static_cast<long>(run.iterations);
        }
    }
}

const TableReporter::Measured* TableReporter::Find(const std::string& name) const {
    const auto it = m_measured.find(name);
    return it != m_measured.end() ? &it->second : nullptr;
}

void TableReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    // Nine is the length of the heading "Benchmark", the least width of the name column.
    std::size_t width = 9;
    for (const TableRow& row : TableRows()) width = std::max(width, row.name.size());
    std::size_t repetitions = 0;
    for (const auto& [name, measured] : m_measured) repetitions = std::max(repetitions, measured.seconds.size());

    char line[512];
    std::snprintf(line, sizeof line,
                  "CPU time of the process per call (w: wall clock), median of %zu run(s); %d CPUs at %.0f MHz\n",
                  repetitions, m_cpus, m_mhz);
    out << line;
    std::snprintf(line, sizeof line, "%-*s  %10s  %10s  %7s  %-9s %s\n", static_cast<int>(width), "Benchmark",
                  "Time/call", "Baseline", "Ratio", "Target", "");
    out << line;

    for (const TableRow& row : TableRows()) {
        const Measured* routine = Find(row.name);
        if (routine == nullptr) continue;  // filtered out
        const Measured* baseline = row.hasBaseline ? Find(BaselineName(row.name)) : nullptr;
        // An error of the baseline fails the whole row, but the routine's own message comes first.
        const std::string error = !routine->error.empty() ? routine->error : baseline ? baseline->error : "";
        if (!error.empty() || routine->seconds.empty()) {
            std::snprintf(line, sizeof line, "%-*s  failed: %s\n", static_cast<int>(width), row.name.c_str(),
                          error.c_str());
            out << line;
            continue;
        }
        const double time = Median(routine->seconds);
        std::string base, ratio, target, verdict;
        if (baseline != nullptr && !baseline->seconds.empty()) {
            const double baseTime = Median(baseline->seconds);
            base = FormatTime(baseTime);
            // Above 1 the routine is slower than its baseline: 3 ms against 2 ms prints 1.50x.
            const double r = time / baseTime;
            ratio = Format("%.2fx", r);
            if (row.maxRatio > 0.0) {
                target = Format("<= %gx", row.maxRatio);
                verdict = r <= row.maxRatio ? "met" : "missed";
            }
        }
        // Handled after the ratio, so a time limit replaces the ratio's target and verdict when a
        // row has both. A time equal to the limit is missed, whereas a ratio equal to its maximum
        // is met.
        if (row.limitSeconds > 0.0) {
            target = "< " + FormatTime(row.limitSeconds);
            verdict = time < row.limitSeconds ? "met" : "missed";
        }
        // Four calls or fewer on either side withdraw the verdict, but the target stays in the
        // table.
        if (!verdict.empty() &&
            (routine->calls < kVerdictCalls || (baseline != nullptr && baseline->calls < kVerdictCalls)))
            verdict = "-";
        const std::string clock = row.clock == Clock::ProcessCpu ? "" : " w";
        std::snprintf(line, sizeof line, "%-*s  %10s  %10s  %7s  %-9s %s\n", static_cast<int>(width), row.name.c_str(),
                      (FormatTime(time) + clock).c_str(), (base.empty() ? base : base + clock).c_str(),
                      ratio.c_str(), target.c_str(), verdict.c_str());
        out << line;
        if (!routine->label.empty()) {
            std::snprintf(line, sizeof line, "%-*s  %s\n", static_cast<int>(width), "", routine->label.c_str());
            out << line;
        }
        // A row run in turns keeps its counters with its baseline's measure.
        const auto& counters = row.inTurns && baseline != nullptr ? baseline->counters : routine->counters;
        if (counters.count("pairs") != 0) {
            std::snprintf(line, sizeof line, "%-*s  %.0f pairs in the last run, their last ratios within %.1f %%\n",
                          static_cast<int>(width), "", counters.at("pairs"), 100.0 * counters.at("spread"));
            out << line;
        }
        if (counters.count("pages") != 0 && counters.at("pages") > 0) {
            const double pages = counters.at("pages");
            // The median time is shared out over the pages: 0.5 s for 20 pages prints 25.0 ms.
            std::snprintf(line, sizeof line, "%-*s  %.0f pages, %s per page\n", static_cast<int>(width), "", pages,
                          FormatTime(time / pages).c_str());
            out << line;
        }
        if (routine->counters.count("bytes") != 0) {
            std::snprintf(line, sizeof line, "%-*s  a document of %.0f bytes\n", static_cast<int>(width), "",
                          routine->counters.at("bytes"));
            out << line;
        }
        if (baseline != nullptr && baseline->counters.count("strips") != 0) {
            std::snprintf(line, sizeof line, "%-*s  counted per call: %.0f strip and %.0f bar stress evaluations\n",
                          static_cast<int>(width), "", baseline->counters.at("strips"),
                          baseline->counters.count("bars") != 0 ? baseline->counters.at("bars") : 0.0);
            out << line;
        }
    }
}

}  // namespace zw_bench

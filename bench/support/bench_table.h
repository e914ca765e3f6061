#pragma once
// Every benchmark of this folder registers through these helpers, which also tell the table what
// its row is measured against: a baseline benchmark of the same run (the table prints the ratio of
// the two times) or a time per call that it should stay under.
//
// Names are paths ("rc/level2_points/rectangle_1500x1200"); the table keeps the order of
// registration. A baseline is registered as the row's name followed by "/baseline" and is printed
// in its row, not on its own line. A baseline may report its evaluation counts as the counters
// "strips" and "bars"; the table prints them under the row, and a routine's label too (what it
// drew, which item was worst).
//
// Rows are timed by the CPU time of the whole process, unless they say otherwise: the wall clock
// for what happens in other processes (a program's start-up, the display server drawing a
// window), or the time the routine measures itself (a part of each call, such as one tree item).
//
// A row and its baseline run one after the other, unless registered to run in turns: then one
// benchmark calls the routine and the baseline alternately, so that a machine whose speed drifts
// during the run slows both alike and their ratio keeps only what the routine adds.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace zw_bench {

using Routine = std::function<void(benchmark::State&)>;

enum class Clock { ProcessCpu, Wall, Manual };

struct TableRow {
    std::string name;
    bool hasBaseline = false;
    double maxRatio = 0.0;      // > 0: the routine should take at most this many baseline times
    double limitSeconds = 0.0;  // > 0: the routine should take less than this per call
    Clock clock = Clock::ProcessCpu;
    bool inTurns = false;  // the baseline's time comes from the row's own runs (RegisterInTurns)
};

// The counter by which a row run in turns reports its baseline's CPU time per call.
inline constexpr const char* kBaselineSecondsCounter = "baseline_seconds";

// One call of a routine, made ready by its set-up; empty when the set-up failed (and said why with
// State::SkipWithError).
using Call = std::function<void()>;
using CallSetUp = std::function<Call(benchmark::State&)>;

// The rows in registration order.
const std::vector<TableRow>& TableRows();

// A row with no target.
void Register(const std::string& name, Routine routine);
// A row that should take less than limitSeconds per call.
// Calls: a fixed number of calls per run (0: as many as Google Benchmark needs for its minimal
// time), for a routine whose own measure is a small part of a long call.
void RegisterWithLimit(const std::string& name, Routine routine, double limitSeconds,
                       Clock clock = Clock::ProcessCpu, int calls = 0);
// A calculation and the plain loop of the least arithmetic it needs, run one after the other (both
// on the same clock).
void RegisterWithBaseline(const std::string& name, Routine routine, Routine baseline, double maxRatio,
                          Clock clock = Clock::ProcessCpu);
// A calculation and its baseline timed call by call in turns, each on the CPU time of the process, in
// one benchmark: for a ratio that must hold on a machine whose speed drifts.
void RegisterInTurns(const std::string& name, CallSetUp routine, CallSetUp baseline, double maxRatio);
// One call that says whether it did its work (a report written whole), made ready by its set-up;
// empty when the set-up failed (and said why with State::SkipWithError).
using CheckedCall = std::function<bool()>;
using CheckedCallSetUp = std::function<CheckedCall(benchmark::State&)>;
// The calls of a program's whole report on one fixture: the export, the bare cairo replay of its
// drawing, the print dialog's path.
struct WholeReportCalls {
    CheckedCallSetUp pdf, bareReplay, printed;
};
// A program's two whole-report rows of one fixture, `<program>/report/whole_pdf_<suffix>` and
// `.../whole_print_<suffix>`: the export at most 1.2 times the bare cairo replay of its drawing, the
// print dialog's path at most 1.25 times the export. Each row times its routine and its yardstick
// in pairs, one call of each in turn on the CPU time of the process, until the ratios of the last
// kSteadyPairs pairs lie within kSteadySpread of one another (at most kMostPairs pairs; one pair
// where ZW_BENCH_PAIRS=1, as in the smoke run): a run's time and its yardstick's are the medians of
// its pairs, the pairs and their spread are shown under the row.
inline constexpr int kSteadyPairs = 3;
inline constexpr int kMostPairs = 12;
inline constexpr double kSteadySpread = 0.05;
void RegisterWholeReportRows(const std::string& program, const std::string& suffix, WholeReportCalls calls);
// The row of a name, null for none.
const TableRow* FindRow(const std::string& name);

std::string BaselineName(const std::string& name);

}  // namespace zw_bench

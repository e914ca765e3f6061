#pragma once
// One print run of a program's report driver onto a PDF file through a surface that keeps what it
// drew: the yardstick of both programs' whole-report benchmarks replays that drawing by a bare loop
// (bare_replay.h), so both trace it the same way.

#include "bench/support/bare_replay.h"
#include "common/graphics/pdf/pdf_surface.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace report {
class ReportRunDriver;
}

namespace zw_bench {

// Prints every page of the driver's report (its document names already set) onto a PDF of that
// paper, keeping each page's drawing in `traced`; the page count, 0 when the run or the file failed.
int TraceReportRun(report::ReportRunDriver& driver, const graphics::PdfPaper& paper,
                   const std::filesystem::path& path, TracedPages& traced);

// The yardstick's loop: replays the traced drawing onto a PDF of that paper at `path`, once to check
// that it reads back with `pages` pages (else the row is skipped), then once per iteration.
void TimeBareReplay(benchmark::State& state, const graphics::PdfPaper& paper, const std::filesystem::path& path,
                    const TracedPages& traced, int pages);

}  // namespace zw_bench

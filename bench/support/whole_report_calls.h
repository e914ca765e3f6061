#pragma once
// The three calls of a program's whole-report rows, each checked once before it is timed, on the
// run their rows share (bench/support/shared_run.h): the export to PDF, the bare cairo replay of its
// drawing, and the print dialog's path onto a PDF printer. A program's `Run` holds the document
// (`doc`, `names`), its page count (`pages`), the traced drawing (`traced`), the folder its files go
// to (`folder`), its bench scope (`scope`) and an error text (`error`, empty when it opened).

#include "bench/support/bare_replay.h"
#include "bench/support/bench_table.h"
#include "bench/support/drawn_label.h"
#include "bench/support/pdf_check.h"
#include "bench/support/shared_run.h"
#include "common/graphics/pdf/pdf_surface.h"

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace zw_bench {

// The run of the fixture, or null (the row skipped with its error) when it did not open.
template <class Run, class Fixture>
std::shared_ptr<Run> OpenedRun(benchmark::State& state, const Fixture& fixture) {
    std::shared_ptr<Run> run = SharedRun<Run>(fixture);
    if (run->error.empty()) return run;
    state.SkipWithError(run->error.c_str());
    return nullptr;
}

// `write(run, path)` exports the report, answering `written`, `pages` and `error`.
template <class Run, class Fixture, class Write>
CheckedCall WholeReportExport(benchmark::State& state, const Fixture& fixture, const char* file, Write write) {
    std::shared_ptr<Run> run = OpenedRun<Run>(state, fixture);
    if (!run) return {};
    const std::filesystem::path path = run->folder / file;
    const auto first = write(*run, path);
    if (!first.written || first.pages != run->pages || PdfPageCount(path) != run->pages || run->scope.MessageShown()) {
        state.SkipWithError(("the report PDF is not written whole: " + first.error).c_str());
        return {};
    }
    state.counters["pages"] = run->pages;
    state.SetLabel(DrawnLabel(CountDrawn(run->traced.drawn)));
    return [run, path, write] { return write(*run, path).written; };
}

// The bare loop of the export's drawing onto a PDF of the paper.
template <class Run, class Fixture>
CheckedCall WholeReportReplay(benchmark::State& state, const Fixture& fixture, const char* file,
                              const graphics::PdfPaper& paper) {
    std::shared_ptr<Run> run = OpenedRun<Run>(state, fixture);
    if (!run) return {};
    const std::filesystem::path path = run->folder / file;
    const auto replay = [run, path, paper] {
        return ReplayOntoPdf(path.string(), paper.widthMm, paper.heightMm, paper.dotsPerInch, run->traced);
    };
    if (!replay() || PdfPageCount(path) != run->pages) {
        state.SkipWithError("the bare loop's PDF does not read back");
        return {};
    }
    return replay;
}

// `print(run, path)` prints the report through the print dialog's path, answering its page count.
template <class Run, class Fixture, class Print>
CheckedCall WholeReportPrint(benchmark::State& state, const Fixture& fixture, const char* file, Print print) {
    std::shared_ptr<Run> run = OpenedRun<Run>(state, fixture);
    if (!run) return {};
    const std::filesystem::path path = run->folder / file;
    if (print(*run, path) != run->pages || PdfPageCount(path) != run->pages || run->scope.MessageShown()) {
        state.SkipWithError("the printed report does not have the export's pages");
        return {};
    }
    return [run, path, print] { return print(*run, path) == run->pages; };
}

}  // namespace zw_bench

// The whole report of each report fixture pier (tests/fixtures/report/) written as a PDF file as the
// program writes it: every chapter the report driver has, in detail, with the cover and contents
// pages the document asks for; pagination, the pages' drawing and the
// file. The yardstick draws the same texts, lines, polygons and figures, traced from one run of the
// program's, into a PDF by a bare cairo and pango loop (bench/support/bare_replay.h).

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/whole_report_calls.h"
#include "bench/support/bare_replay.h"
#include "bench/support/bench_output.h"
#include "bench/support/bench_table.h"
#include "bench/support/drawn_label.h"
#include "bench/support/pdf_check.h"
#include "bench/support/printer_pdf_run.h"
#include "bench/support/traced_report_run.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/report_pdf.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/ui/preview/view/report_printout.h"

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace zw_bench {

namespace {

namespace fs = std::filesystem;

const graphics::PdfPaper kPaper{210.0, 297.0, 600, 0.0};
// A fixture pier and the suffix of its rows: the SI piers of the latest edition, then the piers in
// gravitational units (tools/bench.sh --smoke leaves the gravity rows out: the same routines).
struct ReportPier {
    report_fixtures::Fixture fixture;
    const char* suffix;
};
constexpr ReportPier kReportPiers[] = {{report_fixtures::Fixture::DirectSi4, "direct"},
                                       {report_fixtures::Fixture::PileSi4, "piles"},
                                       {report_fixtures::Fixture::DirectGravity2, "gravity_direct"},
                                       {report_fixtures::Fixture::PileGravity4, "gravity_piles"}};

pier::ReportDocumentNames NamesOf(const ReportPier& bridge) {
    const std::string file = std::string(report_fixtures::FixtureName(bridge.fixture)) + ".zwd";
    return {"/home/sekkei/" + file, file, "P1橋脚"};
}

// A folder of this process's own for the files written.
fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / ("zw_bench_report_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// The fixture with every chapter that the driver has in the print order, in detail.
bool OpenWholeReport(const ReportPier& bridge, pier::CVelquinDoc& doc) {
    return report_fixtures::Open(bridge.fixture, doc) && report_fixtures::SelectWholeReport(doc);
}

// One print run of the program's on a surface that keeps what it drew; the page count.
int TraceReport(pier::CVelquinDoc& doc, const pier::ReportDocumentNames& names, const fs::path& path,
                TracedPages& traced) {
    pier::PierReportDriver driver(doc);
    driver.SetDocumentNames(names);
    return TraceReportRun(driver.Run(), kPaper, path, traced);
}

struct ReportRun {
    PierBenchScope scope;
    pier::CVelquinDoc doc;
    pier::ReportDocumentNames names;
    std::string suffix;
    fs::path folder = Folder();
    TracedPages traced;
    int pages = 0;
    std::string error;

    explicit ReportRun(const ReportPier& bridge) : names(NamesOf(bridge)), suffix(bridge.suffix) {
        if (!OpenWholeReport(bridge, doc)) {
            error = "the report fixture could not be opened";
            return;
        }
        pages = TraceReport(doc, names, folder / "traced.pdf", traced);
        if (pages <= 0 || static_cast<int>(traced.pageEnds.size()) != pages) {
            error = "the traced print run gave no pages";
            return;
        }
        if (PdfPageCount(folder / "traced.pdf") != pages) error = "the traced print run's PDF does not read back";
    }
    ~ReportRun() {
        std::error_code ignored;
        if (const auto output = OutputFolder())
            for (const char* name : {"report", "bare"})
                if (fs::exists(folder / (std::string(name) + ".pdf")))
                    fs::copy_file(folder / (std::string(name) + ".pdf"), *output / (std::string(name) + "_" + suffix + ".pdf"),
                                  fs::copy_options::overwrite_existing, ignored);
        fs::remove_all(folder, ignored);
    }
};

// The whole report as the print dialog prints it on GTK: the printout lays the report out for the
// printer's A4 sheet and draws every page onto the printer's cairo context, here a PDF file's set up
// as GTK's print-to-file printer sets it up (points, scaled to the printer's 1200 dpi each page).
int PrintReport(pier::CVelquinDoc& doc, const pier::ReportDocumentNames& names, const fs::path& path) {
    pier::ui::ReportPrintout printout(doc, names, CPrintFormInfo::PaperSize{kPaper.widthMm, kPaper.heightMm}, {});
    if (!printout.Driver().CheckPrintPrerequisites() || !printout.Paginate(kPaper, false)) return 0;
    return PrintOntoPdfPrinter(printout.Driver().Run(), kPaper, path, [&printout](cairo_t* cr, int dotsPerInch, int page) {
        return printout.DrawPageOnPrinter(cr, dotsPerInch, page);
    });
}


[[maybe_unused]] const bool registered = [] {
    for (const ReportPier& bridge : kReportPiers)
        RegisterWholeReportRows(
            "pier", bridge.suffix,
            {[&bridge](benchmark::State& state) {
                 return WholeReportExport<ReportRun>(state, bridge, "report.pdf", [](ReportRun& run, const fs::path& path) {
                     return pier::WriteReportPdf(run.doc, path, kPaper, run.names);
                 });
             },
             [&bridge](benchmark::State& state) { return WholeReportReplay<ReportRun>(state, bridge, "bare.pdf", kPaper); },
             [&bridge](benchmark::State& state) {
                 return WholeReportPrint<ReportRun>(state, bridge, "printed.pdf", [](ReportRun& run, const fs::path& path) {
                     return PrintReport(run.doc, run.names, path);
                 });
             }});
    return true;
}();

}  // namespace

}  // namespace zw_bench

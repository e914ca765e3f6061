// The whole report of each saved fixture abutment (bench/abutment/saved_abutment_runs.h) written as a
// PDF file as the program writes it: every chapter its results make ready, in detail, with the
// cover and contents pages the document asks for; pagination, the pages' drawing and the file. The
// yardstick draws the same texts, lines, polygons and figures, traced from one run of the
// program's, into a PDF by a bare cairo and pango loop (bench/support/bare_replay.h); the print
// dialog's path is measured against the export.

#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/frame/view/report_printing.h"
#include "bench/abutment/saved_abutment_runs.h"
#include "bench/support/whole_report_calls.h"
#include "bench/support/bare_replay.h"
#include "bench/support/bench_output.h"
#include "bench/support/bench_table.h"
#include "bench/support/drawn_label.h"
#include "bench/support/pdf_check.h"
#include "bench/support/printer_pdf_run.h"
#include "bench/support/traced_report_run.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/pdf/report_pdf.h"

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

report::ReportDocumentNames NamesOf(const SavedAbutment& abutment) {
    const std::string file = std::string(saved_abutments::FixtureName(abutment.fixture)) + ".zwd";
    return {"/home/sekkei/" + file, file, "A1橋台"};
}

// A folder of this process's own for the files written.
fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / ("zw_bench_abutment_report_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// One print run of the program's on a surface that keeps what it drew; the page count.
int TraceReport(abutment::CTamsoloDoc& doc, const report::ReportDocumentNames& names, const fs::path& path,
                TracedPages& traced) {
    abutment::AbutmentReportDriver abutmentDriver(doc);
    report::ReportRunDriver& driver = abutmentDriver.Run();
    driver.SetDocumentNames(names);
    return TraceReportRun(driver, kPaper, path, traced);
}

// The export as the tests and the program write it: a driver of its own per run.
report::ReportPdfResult WritePdf(abutment::CTamsoloDoc& doc, const report::ReportDocumentNames& names,
                                 const fs::path& path) {
    abutment::AbutmentReportDriver driver(doc);
    driver.Run().SetDocumentNames(names);
    return report::WriteReportPdf(driver.Run(), path, kPaper);
}

struct ReportRun {
    BenchScope scope;
    abutment::CTamsoloDoc doc;
    report::ReportDocumentNames names;
    fs::path folder = Folder();
    std::string suffix;
    TracedPages traced;
    int pages = 0;
    std::string error;

    explicit ReportRun(const SavedAbutment& abutment) : names(NamesOf(abutment)), suffix(abutment.suffix) {
        if (!saved_abutments::Open(abutment.fixture, doc) || !SelectWholeAbutmentReport(doc)) {
            error = "the saved abutment could not be opened with its chapters";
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
            for (const char* name : {"abutment_report", "abutment_bare"}) {
                const std::string file = std::string(name) + ".pdf";
                if (fs::exists(folder / file))
                    fs::copy_file(folder / file, *output / (std::string(name) + "_" + suffix + ".pdf"),
                                  fs::copy_options::overwrite_existing, ignored);
            }
        fs::remove_all(folder, ignored);
    }
};

// The whole report as the print dialog prints it on GTK: the printout lays the report out for the
// printer's A4 sheet and draws every page onto the printer's cairo context, here a PDF file's set up
// as GTK's print-to-file printer sets it up (points, scaled to the printer's 1200 dpi each page).
int PrintReport(abutment::CTamsoloDoc& doc, const report::ReportDocumentNames& names, const fs::path& path) {
    abutment::ui::AbutmentReportPrintout printout(doc, names, CPrintFormInfo::PaperSize{kPaper.widthMm, kPaper.heightMm},
                                                  {});
    if (!printout.RunDriver().CheckPrintPrerequisites() || !printout.Paginate(kPaper, false)) return 0;
    return PrintOntoPdfPrinter(printout.RunDriver(), kPaper, path, [&printout](cairo_t* cr, int dotsPerInch, int page) {
        return printout.DrawPageOnPrinter(cr, dotsPerInch, page);
    });
}


[[maybe_unused]] const bool registered = [] {
    for (const SavedAbutment& abutment : kReportAbutments)
        RegisterWholeReportRows(
            "abutment", abutment.suffix,
            {[&abutment](benchmark::State& state) {
                 return WholeReportExport<ReportRun>(state, abutment, "abutment_report.pdf",
                                                     [](ReportRun& run, const fs::path& path) {
                                                         return WritePdf(run.doc, run.names, path);
                                                     });
             },
             [&abutment](benchmark::State& state) {
                 return WholeReportReplay<ReportRun>(state, abutment, "abutment_bare.pdf", kPaper);
             },
             [&abutment](benchmark::State& state) {
                 return WholeReportPrint<ReportRun>(state, abutment, "abutment_printed.pdf",
                                                    [](ReportRun& run, const fs::path& path) {
                                                        return PrintReport(run.doc, run.names, path);
                                                    });
             }});
    return true;
}();

}  // namespace

}  // namespace zw_bench

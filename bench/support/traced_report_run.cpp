/*
 * Runs a report through its driver while recording what it draws, then times the drawing of that
 * record without the driver. TraceReportRun fills the TracedPages that TimeBareReplay needs, and
 * returns the page count it checks against.
 */
#include "bench/support/traced_report_run.h"

#include "bench/support/pdf_check.h"
#include "bench/support/tracing_surface.h"
#include "common/report/driver/report_run_driver.h"
#include "common/report/layout/page_device.h"

namespace zw_bench {

int TraceReportRun(report::ReportRunDriver& driver, const graphics::PdfPaper& paper,
                   const std::filesystem::path& path, TracedPages& traced) {
    if (!driver.CheckPrintPrerequisites()) return 0;
    driver.SetPrinterPaper(CPrintFormInfo::PaperSize{paper.widthMm, paper.heightMm});
    graphics::PdfSurface pdf(path.string(), paper);
    TracingSurface surface(pdf);
    report::PrintJob job;
    const report::DevicePage device =
        report::DevicePage::ForPaper(paper.widthMm, paper.heightMm, paper.dotsPerInch, paper.edgeMm);
    if (!driver.BeginPrinting(surface, device, job)) return 0;
    // The page counter lives in the job, which is how PrintPage is given the page to draw.
    for (job.currentPage = 1; job.currentPage <= driver.PageCount() && job.continuePrinting; ++job.currentPage) {
        pdf.BeginPage();
        driver.PrintPage(surface, job);
        pdf.EndPage();
        // The ends are running totals: pages of 40 and 30 entries store 40 and 70. They are
        // appended, so traced must come in without ends.
        traced.pageEnds.push_back(surface.Drawing().size());
    }
    driver.EndPrinting();
    traced.drawn = surface.Drawing();
    traced.pictures = surface.Pictures();
    return pdf.Close() ? driver.PageCount() : 0;
}

void TimeBareReplay(benchmark::State& state, const graphics::PdfPaper& paper, const std::filesystem::path& path,
                    const TracedPages& traced, int pages) {
    const auto replay = [&] {
        return ReplayOntoPdf(path.string(), paper.widthMm, paper.heightMm, paper.dotsPerInch, traced);
    };
    // One replay outside the timed loop is read back first.
    if (!replay() || PdfPageCount(path) != pages) {
        state.SkipWithError("the bare loop's PDF does not read back");
        return;
    }
    for (auto _ : state) replay();
}

}  // namespace zw_bench

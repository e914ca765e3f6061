#pragma once
// The report driver of the pier program: the shared driver (common/report/driver/report_run_driver.h)
// over the pier's document, chapter table (chapter_table.h) and result items (result_items.h). A
// print run (printer, print preview or PDF) paginates the whole report in the user's print order —
// cover page, chapters, contents pages — into page-state records and then draws each page from its
// record; the result pane lays out the pages of every available result item and draws the pages of
// the one shown. Every surface gets the same records: the toolkit's printout, the result pane and
// the PDF writer only hand their surfaces in (pier/ui/preview/view, report_pdf.h).
//
// A print run:
//     if (!driver.CheckPrintPrerequisites()) return;        // the user has been told why
//     report::PrintJob job{preview};
//     if (!driver.BeginPrinting(surface, device, job)) return;   // the job was stopped
//     for (job.currentPage = 1; job.currentPage <= driver.PageCount() && job.continuePrinting; ++job.currentPage)
//         driver.PrintPage(surface, job);                     // on the page's own surface
//     driver.EndPrinting();
//
// Every step sets the document's output mode it needs (1 printing, 0 the preview, 2 the result
// pane) and puts the previous one back before it returns. A chapter that fails to paginate is named
// and left out; one whose page fails to draw is named and ends the job.

#include "common/report/driver/report_run_driver.h"
#include "pier/calc/calc_messages.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/pier_report_context.h"

#include <memory>
#include <optional>
#include <string>

namespace pier {

class CVelquinDoc;

using ReportDocumentNames = report::ReportDocumentNames;
using DisplayItemPages = report::DisplayItemPages;

class PierReportDriver {
public:
    explicit PierReportDriver(CVelquinDoc& document);
    ~PierReportDriver();
    PierReportDriver(const PierReportDriver&) = delete;
    PierReportDriver& operator=(const PierReportDriver&) = delete;

    PierReportContext& Context() { return context_; }
    const PierReportContext& Context() const { return context_; }
    report::ReportRunDriver& Run() { return run_; }

    void SetDocumentNames(ReportDocumentNames names) { run_.SetDocumentNames(std::move(names)); }
    // The default printer's paper, on which a cover page not laid out yet is laid out (none: A4).
    void SetPrinterPaper(std::optional<CPrintFormInfo::PaperSize> paper) { run_.SetPrinterPaper(paper); }
    // The page format's first chapter number as the last print run took it (1 before any); the
    // result pane's header code "$N" prints it.
    int FirstChapterNumber() const { return run_.FirstChapterNumber(); }
    void SetFirstChapterNumber(int number) { run_.SetFirstChapterNumber(number); }

    // ---- a print run (report_run_driver.h) ----
    // Whether every chapter of the print order has its results (and the order prints anything);
    // false after the message that says which is missing. Every run asks, whatever the output mode.
    bool CheckPrintPrerequisites() const;
    // The footing's check positions and slab check are refreshed before the chapters paginate.
    // A cause that fails the calculations of many cases as the chapters paginate is told once.
    bool BeginPrinting(graphics::DrawingSurface& surface, const report::DevicePage& device, report::PrintJob& job) {
        const calc::OneMessagePerCause once;
        return run_.BeginPrinting(surface, device, job);
    }
    int PageCount() const { return run_.PageCount(); }
    bool PrintPage(graphics::DrawingSurface& surface, report::PrintJob& job) { return run_.PrintPage(surface, job); }
    void EndPrinting() { run_.EndPrinting(); }

    // ---- the result pane (output mode 2) ----
    void SetCurrentResultItem(int item) { run_.SetCurrentResultItem(item); }
    void MarkLayoutStale() { run_.MarkLayoutStale(); }
    bool IsLayoutStale() const { return run_.IsLayoutStale(); }
    bool LayoutDisplayItem(graphics::DrawingSurface& surface, const report::PanePaper& paper, DisplayItemPages& pages) {
        const calc::OneMessagePerCause once;
        return run_.LayoutDisplayItem(surface, paper, pages);
    }
    bool DrawDisplayPage(graphics::DrawingSurface& surface, const report::PanePaper& paper, int page) {
        return run_.DrawDisplayPage(surface, paper, page);
    }

private:
    class Program;

    CVelquinDoc& document_;
    PierReportContext context_;
    std::unique_ptr<Program> program_;
    report::ReportRunDriver run_;
};

}  // namespace pier

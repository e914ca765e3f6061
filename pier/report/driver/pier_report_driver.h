#pragma once
// The report driver of the pier program, without the toolkit: a print run (printer, print preview or
// PDF) paginates the whole report in the user's print order — cover page, chapters, contents pages —
// into page-state records and then draws each page from its record; the result pane lays out the
// pages of every available result item and draws the pages of the one shown. Every surface gets the
// same records: the toolkit's printout, the result pane and the PDF writer only hand their surfaces
// in (pier/ui/preview/view, report_pdf.h).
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
// pane) and puts the previous one back before it returns.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/format/print_form_info.h"
#include "common/report/layout/page_device.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/pier_report_context.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pier {

class CVelquinDoc;

// What the report prints of the document's file and of its cover: the path and title for the
// header codes "$F" and "$f", and the title line of a cover page not laid out yet (the page-format
// command's title: the data title, or the program's title without one).
struct ReportDocumentNames {
    std::string path;
    std::string title;
    std::string coverTitle;
};

// The result item's pages after a layout: has-pages flag and page count, as the pane takes them.
struct DisplayItemPages {
    int hasPages = 0;
    int pageCount = 1;
};

class PierReportDriver {
public:
    explicit PierReportDriver(CVelquinDoc& document);
    ~PierReportDriver();
    PierReportDriver(const PierReportDriver&) = delete;
    PierReportDriver& operator=(const PierReportDriver&) = delete;

    PierReportContext& Context() { return context_; }
    const PierReportContext& Context() const { return context_; }

    void SetDocumentNames(ReportDocumentNames names) { names_ = std::move(names); }
    // The default printer's paper, on which a cover page not laid out yet is laid out (none: A4).
    void SetPrinterPaper(std::optional<CPrintFormInfo::PaperSize> paper) { printerPaper_ = paper; }
    // The page format's first chapter number as the last print run took it (1 before any); the
    // result pane's header code "$N" prints it.
    int FirstChapterNumber() const { return firstChapterNumber_; }
    void SetFirstChapterNumber(int number) { firstChapterNumber_ = number; }

    // ---- a print run ----
    // Whether every chapter of the print order has its results (and the order prints anything);
    // false after the message that says which is missing. Every run asks, whatever the output mode.
    bool CheckPrintPrerequisites() const;
    // The pagination of the whole report on the print device's surface: metrics and page box for
    // the device's paper, the footing's check positions and slab check refreshed, then the cover
    // page, the chapters in print order (at most eleven, numbered from the page format's first
    // chapter number) and the contents pages into the print set. False when the job was stopped:
    // margins refused or paper too small (the metrics said so), a chapter that failed (a message
    // names it) or a broken print order; job.continuePrinting is then false.
    bool BeginPrinting(graphics::DrawingSurface& surface, const report::DevicePage& device, report::PrintJob& job);
    // Pages of the last pagination of a print run (0 after one that stopped).
    int PageCount() const;
    // Draws page job.currentPage (1-based): frame, header, footer, page number and the page's
    // content. False, with job.continuePrinting false, for a page that is missing or whose drawing
    // failed: the job ends after it.
    bool PrintPage(graphics::DrawingSurface& surface, report::PrintJob& job);
    // The end of the run: the body font is let go.
    void EndPrinting();

    // ---- the result pane (output mode 2) ----
    // The result item the pane shows (-1 none).
    void SetCurrentResultItem(int item) { context_.SetCurrentResultItem(item); }
    // The pane's pages are laid out anew at the next layout.
    void MarkLayoutStale() { context_.Pages().m_bLayoutStale = 1; }
    bool IsLayoutStale() const { return context_.Pages().m_bLayoutStale != 0; }
    // The current item's pages on the pane's paper. A stale layout (and any change of the document
    // since the last one) lays out every available item first, each by its chapter, chapters
    // numbered by their index + 1. False outside output mode 2 and when the metrics fail.
    bool LayoutDisplayItem(graphics::DrawingSurface& surface, const report::PanePaper& paper, DisplayItemPages& pages);
    // Draws page `page` (1-based) of the current item with its corner at paper.origin. False outside
    // output mode 2, when the item has no such page, or when the metrics fail: the pane stops.
    bool DrawDisplayPage(graphics::DrawingSurface& surface, const report::PanePaper& paper, int page);

private:
    // The writers of the chapter table, made anew for every pagination.
    void MakeChapters();
    report::ChapterWriter* Chapter(int chapter);
    // Paginate of one chapter (an empty entry paginates nothing); false when it failed.
    bool PaginateChapter(int chapter, graphics::DrawingSurface& surface);
    // Walks the print order. A chapter that fails is named and left out, the others paginate; false
    // when every listed chapter failed or the order is broken (told).
    bool PaginateChapters(graphics::DrawingSurface& surface);
    void ApplyRunNames();
    void RefreshFootingChecks();
    bool DrawRecord(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record);
    // The document as stored: a layout made for other contents is stale.
    std::optional<std::string> DocumentFingerprint() const;
    graphics::Font BodyFont() const;

    CVelquinDoc& document_;
    PierReportContext context_;
    std::array<std::unique_ptr<report::ChapterWriter>, kReportChapterCount> chapters_;
    ReportDocumentNames names_;
    std::optional<CPrintFormInfo::PaperSize> printerPaper_;
    int firstChapterNumber_ = 1;
    int printPageCount_ = 0;
    // The document as the pane's records were laid out for it.
    std::optional<std::string> layoutFingerprint_;
};

}  // namespace pier

#pragma once
// The report driver both programs print with, without the toolkit: a print run (printer, print
// preview or PDF) paginates the whole report in the user's print order — cover page, chapters,
// contents pages — into page-state records and then draws each page from its record; the result
// pane lays out the pages of every available result item and draws the pages of the one shown.
// What differs between the programs (their document, chapters, result items, the checks before a
// run) comes through ReportProgram; the pier's and the abutment's drivers are thin classes over it.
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
// pane) and puts the previous one back before it returns, also when it stops.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/chapter/chapter_writer.h"
#include "common/report/driver/report_run_watch.h"
#include "common/report/format/print_form_info.h"
#include "common/report/layout/page_device.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PrintOrder;

namespace report {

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
    // 1 when the item's results are there yet it has nothing to print for the document (a section
    // that none of its cases takes): no pages, and the pane says so.
    int nothingToPrint = 0;
    // Why an item without results has none, in lines the pane shows on its empty page (the
    // program's UnavailableItemNote); empty: no word.
    std::string note;
};

// A program's side of the driver: its document, chapters, print order and result items.
class ReportProgram {
public:
    virtual ~ReportProgram() = default;

    virtual ReportContext& Context() = 0;
    // The document's page format and print order.
    virtual CPrintFormInfo& PrintForm() = 0;
    virtual const PrintOrder& Order() const = 0;
    // Sets the document's output mode and returns the one it replaces.
    virtual int SetOutputMode(int mode) = 0;
    virtual int GetOutputMode() const = 0;

    // The chapters, indexed as the print-order records; the writer of one (null: not written yet,
    // it paginates no page).
    virtual int ChapterCount() const = 0;
    virtual std::unique_ptr<ChapterWriter> MakeChapter(int chapter) = 0;
    // The chapter's long name (headings, "$S") or its short one (the driver's messages).
    virtual std::string ChapterName(int chapter, bool longForm) const = 0;

    // Whether every chapter of the print order has its results; false after the program's message.
    virtual bool CheckPrintPrerequisites() = 0;
    // What the report prints that is derived from the input before a print run (check positions).
    virtual void BeforePagination() = 0;

    // The result items of the pane: their count, availability, chapter and drawer kind.
    virtual int ResultItemCount() const = 0;
    virtual bool IsResultItemAvailable(int item) const = 0;
    virtual int ResultItemChapter(int item) const = 0;
    virtual int ResultItemKind(int item) const = 0;
    // Whether an available item's chapter cannot be shown on what the document holds (results
    // stored on input its calculation now refuses): true after the calculation's own message; the
    // item then lays out no page until the document changes.
    virtual bool RefusesResultItem(int /*item*/) { return false; }
    // Why an item without results has none, and what the engineer can do about it; empty when the
    // program has no word for it.
    virtual std::string UnavailableItemNote(int /*item*/) const { return {}; }

    // A short digest of the document as stored (a layout made for other contents is stale); none
    // when it cannot be written down (laid out anew every time).
    virtual std::optional<std::string> DocumentFingerprint() const = 0;
    // A message of the driver with the program's title and the warning icon.
    virtual void ShowMessage(const std::string& text) const = 0;
};

class ReportRunDriver {
public:
    explicit ReportRunDriver(ReportProgram& program);
    ~ReportRunDriver();
    ReportRunDriver(const ReportRunDriver&) = delete;
    ReportRunDriver& operator=(const ReportRunDriver&) = delete;

    ReportProgram& Program() { return program_; }

    void SetDocumentNames(ReportDocumentNames names) { names_ = std::move(names); }
    // The default printer's paper, on which a cover page not laid out yet is laid out (none: A4).
    void SetPrinterPaper(std::optional<CPrintFormInfo::PaperSize> paper) { printerPaper_ = paper; }
    std::optional<CPrintFormInfo::PaperSize> PrinterPaper() const { return printerPaper_; }
    // The page format's first chapter number as the last print run took it (1 before any); the
    // result pane's header code "$N" prints it.
    int FirstChapterNumber() const { return firstChapterNumber_; }
    void SetFirstChapterNumber(int number) { firstChapterNumber_ = number; }

    // Who is told of the pages of a long run and may stop it (report_run_watch.h); none by default.
    void SetWatcher(ReportRunWatcher* watcher) { watcher_ = watcher; }
    // True when the last print run's pagination or result-item layout was stopped by the watcher.
    bool WasStopped() const { return stopped_; }

    // ---- a print run ----
    bool CheckPrintPrerequisites() { return program_.CheckPrintPrerequisites(); }
    // The pagination of the whole report on the print device's surface: metrics and page box for
    // the device's paper, what is derived from the input refreshed, then the cover page, the
    // chapters in print order (numbered from the page format's first chapter number) and the
    // contents pages into the print set. False when the job was stopped: margins refused or paper
    // too small (the metrics said so), a chapter that failed ("[%s]の印刷ﾍﾟｰｼﾞを作成できませんでした")
    // or a broken print order; job.continuePrinting is then false. Also false, without a message,
    // when the watcher stopped it (WasStopped). A chapter that failed because what it prints cannot
    // be computed on the document (ReportContext::NoteUncomputable, after the calculation's own
    // message) stops nothing: its pages give way to one page in its place, under its number and in
    // the contents, with its heading and the line "[%s]の印刷ﾍﾟｰｼﾞを作成できませんでした", and the
    // chapters after it print as numbered.
    bool BeginPrinting(graphics::DrawingSurface& surface, const DevicePage& device, PrintJob& job);
    // Pages of the last pagination of a print run (0 after one that stopped).
    int PageCount() const { return printPageCount_; }
    // Draws page job.currentPage (1-based): frame, header, footer, page number and the page's
    // content. False, with job.continuePrinting false, for a page that is missing or whose drawing
    // failed (the chapter is named: "[%s]の印刷ﾍﾟｰｼﾞを出力できませんでした"): the job ends there.
    bool PrintPage(graphics::DrawingSurface& surface, PrintJob& job);
    // Whether page `page` (1-based) of the last pagination is such a chapter's page in its place.
    bool IsUncomputedChapterPage(int page);
    // The end of the run: the body font is let go.
    void EndPrinting();

    // ---- the result pane (output mode 2) ----
    void SetCurrentResultItem(int item) { program_.Context().SetCurrentResultItem(item); }
    void MarkLayoutStale() { program_.Context().Pages().m_bLayoutStale = 1; }
    bool IsLayoutStale() const { return program_.Context().Pages().m_bLayoutStale != 0; }
    // The current item's pages on the pane's paper. Items are laid out as they are shown, each by
    // its chapter numbered by its index + 1, and kept until the layout is stale: marked so, or the
    // document changed since the last one (then every kept item goes). An item whose chapter fails
    // has no pages. False outside output mode 2, when the metrics fail, and when the watcher stopped
    // the item's layout (WasStopped; the item is laid out again when it is shown next). An item with
    // its results that lays out no page (and whose chapter did not fail) has nothing to print for the
    // document, which the pages say.
    bool LayoutDisplayItem(graphics::DrawingSurface& surface, const PanePaper& paper, DisplayItemPages& pages);
    // Draws page `page` (1-based) of the current item with its corner at paper.origin. False outside
    // output mode 2, when the item has no such page, or when the metrics fail: the pane stops.
    bool DrawDisplayPage(graphics::DrawingSurface& surface, const PanePaper& paper, int page);

    // The writer of a chapter of the last run (null outside or not written).
    ChapterWriter* Chapter(int chapter);

private:
    void MakeChapters();
    bool PaginateChapter(int chapter, graphics::DrawingSurface& surface);
    // The watcher hears of every page added while `run` is running; false when it stopped the run.
    template <class Run>
    bool Watched(const Run& run);
    // The display set emptied and no item laid out.
    void ForgetDisplayItems();
    bool PaginateChapters(graphics::DrawingSurface& surface);
    void ApplyRunNames();
    bool DrawRecord(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record);
    // The page in the place of a chapter that cannot be computed: laid out, and drawn.
    void AddUncomputedChapterPage(int chapter);
    void DrawUncomputedChapterPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record);
    graphics::Font BodyFont() const;

    ReportProgram& program_;
    std::vector<std::unique_ptr<ChapterWriter>> chapters_;
    ReportDocumentNames names_;
    std::optional<CPrintFormInfo::PaperSize> printerPaper_;
    int firstChapterNumber_ = 1;
    int printPageCount_ = 0;
    std::optional<std::string> layoutFingerprint_;
    // The items whose chapter failed since the layout went stale: they have no pages, yet not for
    // want of anything to print.
    std::vector<int> failedItems_;
    std::vector<bool> itemLaidOut_;  // by result item, in the display set
    ReportRunWatcher* watcher_ = nullptr;
    std::string watchedChapter_;
    bool stopped_ = false;
};

// The message of a chapter whose page could not be drawn, and of one that could not be paginated.
std::string PageDrawFailedMessage(const std::string& chapterName);
std::string PaginateFailedMessage(const std::string& chapterName);

}  // namespace report

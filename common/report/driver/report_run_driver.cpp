#include "common/report/driver/report_run_driver.h"

#include <algorithm>

#include "common/report/order/print_order.h"
#include "common/report/pages/contents_info.h"

namespace report {

namespace {

// The document's output mode for one step, the previous one back at its end.
class OutputModeScope {
public:
    OutputModeScope(ReportProgram& program, int mode) : program_(program), previous_(program.SetOutputMode(mode)) {}
    ~OutputModeScope() { program_.SetOutputMode(previous_); }
    OutputModeScope(const OutputModeScope&) = delete;
    OutputModeScope& operator=(const OutputModeScope&) = delete;

private:
    ReportProgram& program_;
    int previous_;
};

// The contents pages as a long run's progress names them.
constexpr char kContentsName[] = "目次";

int PrintModeOf(const PrintJob& job) { return job.preview ? kOutputNormal : kOutputPrinting; }

void StopJob(PrintJob& job) {
    job.continuePrinting = false;
    job.aborted = true;
}

}  // namespace

std::string PageDrawFailedMessage(const std::string& chapterName) {
    return "[" + chapterName + "]の印刷ﾍﾟｰｼﾞを出力できませんでした";
}

std::string PaginateFailedMessage(const std::string& chapterName) {
    return "[" + chapterName + "]の印刷ﾍﾟｰｼﾞを作成できませんでした";
}

ReportRunDriver::ReportRunDriver(ReportProgram& program) : program_(program) {}

ReportRunDriver::~ReportRunDriver() = default;

void ReportRunDriver::MakeChapters() {
    chapters_.clear();
    for (int chapter = 0; chapter < program_.ChapterCount(); ++chapter) chapters_.push_back(program_.MakeChapter(chapter));
}

ChapterWriter* ReportRunDriver::Chapter(int chapter) {
    if (chapter < 0 || chapter >= static_cast<int>(chapters_.size())) return nullptr;
    return chapters_[static_cast<std::size_t>(chapter)].get();
}

bool ReportRunDriver::PaginateChapter(int chapter, graphics::DrawingSurface& surface) {
    ChapterWriter* writer = Chapter(chapter);
    watchedChapter_ = program_.ChapterName(chapter, false);
    return writer == nullptr || writer->Paginate(&surface);
}

template <class Run>
bool ReportRunDriver::Watched(const Run& run) {
    CPrintPageManageRoot& pages = program_.Context().Pages();
    if (watcher_ != nullptr)
        pages.SetPageListener([this](int count) { watcher_->PageLaidOut({watchedChapter_, count}); });
    // The listener goes whatever way the run ends.
    struct Unlisten {
        CPrintPageManageRoot& pages;
        ~Unlisten() { pages.SetPageListener(nullptr); }
    } unlisten{pages};
    try {
        run();
    } catch (const ReportRunStopped&) {
        stopped_ = true;
        return false;
    }
    return true;
}

void ReportRunDriver::ForgetDisplayItems() {
    CPrintPageManageRoot& pages = program_.Context().Pages();
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    itemLaidOut_.assign(static_cast<std::size_t>(std::max(program_.ResultItemCount(), 0)), false);
    failedItems_.clear();
    MakeChapters();
}

bool ReportRunDriver::PaginateChapters(graphics::DrawingSurface& surface) {
    const PrintOrder& order = program_.Order();
    CPrintPageManageRoot& pages = program_.Context().Pages();
    const int count = program_.ChapterCount();
    int walked = 0;
    for (int chapter = order.GetHead(); chapter >= 0; chapter = order.GetRecord(chapter)->m_nNext) {
        // A chain of more chapters than there are, or to an index beyond them, is a damaged order.
        if (chapter >= count || chapter >= order.GetChapterCount() || ++walked > count) {
            program_.ShowMessage("印刷順の設定が正しくありません");
            return false;
        }
        const int pagesBefore = pages.GetPageCount();
        const int contentsBefore = pages.GetContentsCount();
        program_.Context().TakeUncomputable();
        if (!PaginateChapter(chapter, surface)) {
            if (!program_.Context().TakeUncomputable()) {
                // A chapter that cannot be laid out stops the job with its name: a report printed
                // without it, the chapters after it renumbered, would look complete.
                program_.ShowMessage(PaginateFailedMessage(program_.ChapterName(chapter, false)));
                return false;
            }
            // What the chapter prints cannot be computed on the document (its calculation has said
            // why): the report names it on a page in its place, under its own number.
            pages.TruncateTo(pagesBefore, contentsBefore);
            AddUncomputedChapterPage(chapter);
        }
        ++pages.m_nChapterCounter;
    }
    return true;
}

void ReportRunDriver::AddUncomputedChapterPage(int chapter) {
    CPrintPageManageRoot& pages = program_.Context().Pages();
    CPrintPageManageInfo record;
    pages.InitPageInfo(record);
    record.m_nChapterIndex = chapter;
    record.m_bInPlaceOfChapter = true;
    const int page = pages.GetPageCount();
    CContentsInfo entry;
    entry.m_nLevel = 0;
    entry.m_nNumbers = {record.m_nChapterNumber, -1, -1, -1};
    entry.m_strTitle = program_.ChapterName(chapter, true);
    entry.m_nPageNumber = program_.Context().Page().Format().GetPageNumberForContents(page);
    entry.m_nResultItem = program_.Context().CurrentResultItem();
    pages.AddContents(entry);
    pages.AddPage(record);
}

void ReportRunDriver::DrawUncomputedChapterPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    const ReportPage& page = program_.Context().Page();
    const int chapter = record.m_nChapterIndex;
    int y = page.TopOfPage();
    y += page.PrintChapterTitle(&surface, y, record.m_nChapterNumber, program_.ChapterName(chapter, true));
    y += 2 * page.Metrics().linePitch;
    page.TextOutAt(&surface, page.MmToLogical(5.0), y, PaginateFailedMessage(program_.ChapterName(chapter, false)));
}

bool ReportRunDriver::IsUncomputedChapterPage(int page) {
    CPrintPageManageRoot& pages = program_.Context().Pages();
    pages.SetPrintSetActive(true);
    CPrintPageManageInfo record;
    return pages.GetPage(page - 1, record) && record.m_bInPlaceOfChapter;
}

void ReportRunDriver::ApplyRunNames() {
    CPrintFormInfo& format = program_.Context().Page().Format();
    format.Run().documentPath = names_.path;
    format.Run().documentTitle = names_.title;
    // The title line of a cover page that the user has not laid out: the page-format command's.
    if (format.m_coverElements.m_bBuilt == 0 && format.m_coverElements.m_strTitleText.empty())
        format.m_coverElements.m_strTitleText = names_.coverTitle;
}

graphics::Font ReportRunDriver::BodyFont() const {
    const ReportPage& page = program_.Context().Page();
    return page.BodyFont() ? *page.BodyFont() : page.Format().m_bodyFont.NewFont(page.Metrics().bodyFontHeight);
}

bool ReportRunDriver::BeginPrinting(graphics::DrawingSurface& surface, const DevicePage& device, PrintJob& job) {
    stopped_ = false;
    ReportPage& page = program_.Context().Page();
    CPrintPageManageRoot& pages = program_.Context().Pages();
    surface.SetMapMode(graphics::MapMode::Text);
    page.SetYDirection(1);
    const OutputModeScope mode(program_, PrintModeOf(job));
    page.SetDevicePage(device);
    printPageCount_ = 0;
    if (!page.SetupPrintMetrics(surface, program_.PrintForm(), &job)) return false;
    ApplyRunNames();
    pages.SetPrintSetActive(true);
    program_.BeforePagination();

    CPrintFormInfo& format = page.Format();
    firstChapterNumber_ = format.m_nFirstChapterNumber;
    pages.m_nChapterCounter = firstChapterNumber_;
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    if (format.m_bCoverPage != 0 && format.AddCoverPage(pages) == 0) {
        StopJob(job);
        return false;
    }

    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetFont(BodyFont());
    MakeChapters();
    // The result pane's items were laid out by the chapters made before: they are laid out anew.
    MarkLayoutStale();
    bool laidOut = false;
    const bool ran = Watched([&] {
        laidOut = PaginateChapters(surface);
        if (!laidOut || format.m_bContentsPages == 0) return;
        watchedChapter_ = kContentsName;
        laidOut = format.PaginateContents(surface, pages) != 0;
    });
    if (!ran || !laidOut) {
        // A stopped run keeps no page of what it laid out.
        if (!ran) pages.RemoveAllPages();
        StopJob(job);
        return false;
    }
    printPageCount_ = pages.GetPageCount();
    return true;
}

bool ReportRunDriver::DrawRecord(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    CPrintFormInfo& format = program_.Context().Page().Format();
    const CPrintFormInfo::ProgramLayout& layout = CPrintFormInfo::Layout();
    if (record.m_nChapterIndex == layout.coverChapter) return format.DrawCoverPage(surface, record, printerPaper_) != 0;
    if (record.m_nChapterIndex == layout.contentsChapter)
        return format.DrawContentsPageRecord(surface, program_.Context().Pages(), record) != 0;
    ChapterWriter* writer = Chapter(record.m_nChapterIndex);
    return writer != nullptr && writer->PrintPage(surface, record);
}

bool ReportRunDriver::PrintPage(graphics::DrawingSurface& surface, PrintJob& job) {
    ReportPage& page = program_.Context().Page();
    CPrintPageManageRoot& pages = program_.Context().Pages();
    CPrintPageManageInfo record;
    pages.SetPrintSetActive(true);
    if (!pages.GetPage(job.currentPage - 1, record)) {
        StopJob(job);
        return false;
    }
    const OutputModeScope mode(program_, PrintModeOf(job));
    surface.SetMapMode(graphics::MapMode::Text);
    CPrintFormInfo& format = page.Format();
    if (format.m_bOddEven != 0) page.ComputePageBox(page.GetPrintedPageNumber(job) % 2 != 0);
    page.DrawPageFrame(surface, job.preview);
    // Cover and contents pages carry no chapter and no header or footer text.
    const bool chapterPage = record.m_nChapterIndex >= 0 && record.m_nChapterIndex < program_.ChapterCount();
    format.Run().chapterNumber = chapterPage ? record.m_nChapterNumber : 0;
    format.Run().chapterName = chapterPage ? program_.ChapterName(record.m_nChapterIndex, true) : "";
    page.DrawHeaderFooter(surface, &job, page.PageBox(), !chapterPage);

    bool drawn = false;
    {
        const graphics::SurfaceStateKeeper keep(surface);
        surface.SetFont(BodyFont());
        if (chapterPage && record.m_bInPlaceOfChapter) {
            DrawUncomputedChapterPage(surface, record);
            drawn = true;
        } else {
            drawn = DrawRecord(surface, record);
        }
    }
    if (!drawn) {
        job.continuePrinting = false;
        // A chapter's page that its writer could not draw: the pages after it would be missing
        // without a word, so the job stops and says where.
        if (chapterPage && Chapter(record.m_nChapterIndex) != nullptr) {
            job.aborted = true;
            program_.ShowMessage(PageDrawFailedMessage(program_.ChapterName(record.m_nChapterIndex, false)));
        }
    }
    return drawn;
}

void ReportRunDriver::EndPrinting() { program_.Context().Page().ForgetBodyFont(); }

bool ReportRunDriver::LayoutDisplayItem(graphics::DrawingSurface& surface, const PanePaper& paper,
                                        DisplayItemPages& out) {
    stopped_ = false;
    if (program_.GetOutputMode() != kOutputResultPane) return false;
    ReportContext& context = program_.Context();
    CPrintPageManageRoot& pages = context.Pages();
    pages.SetPrintSetActive(false);
    const int item = context.CurrentResultItem();
    // An edit that changed no result (the data title) leaves the records of other contents: any
    // change of the document since the last layout makes every kept item stale.
    const std::optional<std::string> now = program_.DocumentFingerprint();
    if (!now || !layoutFingerprint_ || *now != *layoutFingerprint_) MarkLayoutStale();
    if (IsLayoutStale() || itemLaidOut_.size() != static_cast<std::size_t>(std::max(program_.ResultItemCount(), 0)))
        ForgetDisplayItems();
    pages.m_bLayoutStale = 0;
    layoutFingerprint_ = now;

    // Only the item shown is laid out: laying out every item at a click took minutes on a document
    // of thousands of load cases.
    const bool known = item >= 0 && item < static_cast<int>(itemLaidOut_.size());
    if (known && !itemLaidOut_[static_cast<std::size_t>(item)] && program_.IsResultItemAvailable(item) &&
        program_.RefusesResultItem(item)) {
        itemLaidOut_[static_cast<std::size_t>(item)] = true;
        failedItems_.push_back(item);
    }
    if (known && !itemLaidOut_[static_cast<std::size_t>(item)] && program_.IsResultItemAvailable(item)) {
        ReportPage& page = context.Page();
        page.SetPanePaper(paper);
        page.SetYDirection(1);
        const OutputModeScope mode(program_, kOutputResultPane);
        if (!page.SetupPrintMetrics(surface, program_.PrintForm(), nullptr)) return false;
        ApplyRunNames();
        const int pagesBefore = pages.GetPageCount();
        const int contentsBefore = pages.GetContentsCount();
        const int chapter = program_.ResultItemChapter(item);
        bool laidOut = false;
        bool ran = false;
        {
            const graphics::SurfaceStateKeeper keep(surface);
            surface.SetFont(BodyFont());
            pages.m_nChapterCounter = chapter + 1;
            context.TakeUncomputable();
            ran = Watched([&] { laidOut = PaginateChapter(chapter, surface); });
            // The pane gives an item that cannot be computed no pages, as any failing item.
            context.TakeUncomputable();
        }
        page.ForgetBodyFont();
        // A failing item has no pages, nor has one that was stopped (it is laid out when shown next).
        if (!ran || !laidOut) pages.TruncateTo(pagesBefore, contentsBefore);
        if (!ran) return false;
        if (!laidOut) failedItems_.push_back(item);
        itemLaidOut_[static_cast<std::size_t>(item)] = true;
    }
    out = {};
    CContentsInfo entry;
    int first = 0;
    if (pages.FindItemFirstPage(item, entry, first) && entry.m_nPageCount > 0) {
        out.hasPages = 1;
        out.pageCount = entry.m_nPageCount;
    } else {
        // An item with its results laid out without a page has nothing to print for the document;
        // one whose chapter failed has no pages for another reason.
        const bool failed = std::find(failedItems_.begin(), failedItems_.end(), item) != failedItems_.end();
        out.nothingToPrint = known && itemLaidOut_[static_cast<std::size_t>(item)] && !failed &&
                                     program_.IsResultItemAvailable(item)
                                 ? 1
                                 : 0;
        if (known && !program_.IsResultItemAvailable(item)) out.note = program_.UnavailableItemNote(item);
    }
    return true;
}

bool ReportRunDriver::DrawDisplayPage(graphics::DrawingSurface& surface, const PanePaper& paper, int k) {
    if (program_.GetOutputMode() != kOutputResultPane) return false;
    ReportContext& context = program_.Context();
    ReportPage& page = context.Page();
    page.SetPanePaper(paper);
    page.SetYDirection(1);
    const OutputModeScope mode(program_, kOutputResultPane);
    if (!page.SetupPrintMetrics(surface, program_.PrintForm(), nullptr)) return false;
    CPrintFormInfo& format = page.Format();
    if (format.m_bOddEven != 0) page.ComputePageBox(k % 2 != 0);
    page.DrawPageFrame(surface, false);

    CPrintPageManageRoot& pages = context.Pages();
    pages.SetPrintSetActive(false);
    page.SetDisplayPageNumber(k);
    const int item = context.CurrentResultItem();
    CContentsInfo entry;
    int first = 0;
    CPrintPageManageInfo record;
    // Only the item's own pages: a page number past them would draw the next item's.
    const bool found = pages.FindItemFirstPage(item, entry, first) && k >= 1 && k <= entry.m_nPageCount &&
                       pages.GetPage(first + k - 1, record);
    if (!found) {
        page.ForgetBodyFont();
        return false;
    }
    {
        const graphics::SurfaceStateKeeper keep(surface);
        surface.SetFont(BodyFont());
        ApplyRunNames();
        format.Run().chapterNumber = firstChapterNumber_;
        format.Run().chapterName = program_.ChapterName(record.m_nChapterIndex, true);
        page.DrawHeaderFooter(surface, nullptr, page.PageBox(), false);
        if (ChapterWriter* writer = Chapter(program_.ResultItemChapter(item)))
            writer->DrawDisplayPage(surface, record, item, program_.ResultItemKind(item));
    }
    page.ForgetBodyFont();
    return true;
}

}  // namespace report

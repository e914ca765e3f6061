#include "pier/report/driver/pier_report_driver.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/result_items.h"
#include "platform/core/archive.h"

#include <functional>
#include <string_view>

namespace pier {

namespace {

// The document's output mode for one step, the previous one back at its end.
class OutputModeScope {
public:
    OutputModeScope(CVelquinDoc& document, std::int32_t mode)
        : document_(document), previous_(document.SetOutputMode(mode)) {}
    ~OutputModeScope() { document_.SetOutputMode(previous_); }
    OutputModeScope(const OutputModeScope&) = delete;
    OutputModeScope& operator=(const OutputModeScope&) = delete;

private:
    CVelquinDoc& document_;
    std::int32_t previous_;
};

std::int32_t PrintModeOf(const report::PrintJob& job) {
    return job.preview ? CVelquinDoc::kOutputNormal : CVelquinDoc::kOutputPrinting;
}

void StopJob(report::PrintJob& job) {
    job.continuePrinting = false;
    job.aborted = true;
}

}  // namespace

PierReportDriver::PierReportDriver(CVelquinDoc& document) : document_(document), context_(document) {}

PierReportDriver::~PierReportDriver() = default;

bool PierReportDriver::CheckPrintPrerequisites() const {
    return calc::CheckPrintPreconditions(document_.GetModel()) != 0;
}

void PierReportDriver::MakeChapters() {
    for (int chapter = 0; chapter < kReportChapterCount; ++chapter) {
        const ChapterFactory& make = GetChapterFactory(chapter);
        chapters_[static_cast<std::size_t>(chapter)] = make ? make(context_) : nullptr;
    }
}

report::ChapterWriter* PierReportDriver::Chapter(int chapter) {
    if (chapter < 0 || chapter >= kReportChapterCount) return nullptr;
    return chapters_[static_cast<std::size_t>(chapter)].get();
}

bool PierReportDriver::PaginateChapter(int chapter, graphics::DrawingSurface& surface) {
    report::ChapterWriter* writer = Chapter(chapter);
    return writer == nullptr || writer->Paginate(&surface);
}

bool PierReportDriver::PaginateChapters(graphics::DrawingSurface& surface) {
    const PrintOrder& order = document_.GetModel().GetPrintOrder();
    CPrintPageManageRoot& pages = context_.Pages();
    int walked = 0;
    int failed = 0;
    int paginated = 0;
    for (int chapter = order.GetHead(); chapter >= 0; chapter = order.GetRecord(chapter)->m_nNext) {
        // A chain of more chapters than there are, or to an index beyond them, is a damaged order.
        if (chapter >= kReportChapterCount || ++walked > kReportChapterCount) {
            calc::ShowCalcMessage("印刷順の設定が正しくありません");
            return false;
        }
        const int pageCount = pages.GetPageCount();
        const int contentsCount = pages.GetContentsCount();
        if (!PaginateChapter(chapter, surface)) {
            // The chapter is named and left out, its pages and contents entries with it; the
            // chapters after it take its number and the report prints without it.
            pages.TruncateTo(pageCount, contentsCount);
            calc::ShowCalcMessage(std::string("[") + GetChapterName(chapter, 0) + "]の印刷ﾍﾟｰｼﾞを作成できませんでした");
            ++failed;
            continue;
        }
        ++pages.m_nChapterCounter;
        ++paginated;
    }
    // Nothing of the report is left when every listed chapter failed.
    return failed == 0 || paginated > 0;
}

void PierReportDriver::ApplyRunNames() {
    CPrintFormInfo& format = context_.Page().Format();
    format.Run().documentPath = names_.path;
    format.Run().documentTitle = names_.title;
    // The title line of a cover page that the user has not laid out: the page-format command's.
    if (format.m_coverElements.m_bBuilt == 0 && format.m_coverElements.m_strTitleText.empty())
        format.m_coverElements.m_strTitleText = names_.coverTitle;
}

void PierReportDriver::RefreshFootingChecks() {
    CTarvoPCalc& model = document_.GetModel();
    for (const int level1 : {1, 0}) {
        calc::SetFootingMomentCheckPositions(model, level1, -1, nullptr, nullptr, 0);
        calc::SetFootingShearCheckPositions(model, level1, -1, nullptr, nullptr, 0);
    }
}

graphics::Font PierReportDriver::BodyFont() const {
    const report::ReportPage& page = context_.Page();
    return page.BodyFont() ? *page.BodyFont() : page.Format().m_bodyFont.NewFont(page.Metrics().bodyFontHeight);
}

bool PierReportDriver::BeginPrinting(graphics::DrawingSurface& surface, const report::DevicePage& device,
                                     report::PrintJob& job) {
    report::ReportPage& page = context_.Page();
    CPrintPageManageRoot& pages = context_.Pages();
    surface.SetMapMode(graphics::MapMode::Text);
    page.SetYDirection(1);
    const OutputModeScope mode(document_, PrintModeOf(job));
    page.SetDevicePage(device);
    if (!page.SetupPrintMetrics(surface, document_.GetModel().GetPrintForm(), &job)) return false;
    ApplyRunNames();
    pages.SetPrintSetActive(true);
    RefreshFootingChecks();

    CPrintFormInfo& format = page.Format();
    firstChapterNumber_ = format.m_nFirstChapterNumber;
    pages.m_nChapterCounter = firstChapterNumber_;
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    if (format.m_bCoverPage != 0) format.AddCoverPage(pages);
    calc::CalcFootingSlab(document_.GetModel());

    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetFont(BodyFont());
    MakeChapters();
    printPageCount_ = 0;
    if (!PaginateChapters(surface) || (format.m_bContentsPages != 0 && format.PaginateContents(surface, pages) == 0)) {
        StopJob(job);
        return false;
    }
    printPageCount_ = pages.GetPageCount();
    return true;
}

int PierReportDriver::PageCount() const { return printPageCount_; }

bool PierReportDriver::DrawRecord(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    CPrintFormInfo& format = context_.Page().Format();
    switch (record.m_nChapterIndex) {
    case CPrintPageManageInfo::kCoverPage: return format.DrawCoverPage(surface, record, printerPaper_) != 0;
    case CPrintPageManageInfo::kContentsPage:
        return format.DrawContentsPageRecord(surface, context_.Pages(), record) != 0;
    default: {
        report::ChapterWriter* writer = Chapter(record.m_nChapterIndex);
        return writer != nullptr && writer->PrintPage(surface, record);
    }
    }
}

bool PierReportDriver::PrintPage(graphics::DrawingSurface& surface, report::PrintJob& job) {
    report::ReportPage& page = context_.Page();
    CPrintPageManageInfo record;
    context_.Pages().SetPrintSetActive(true);
    if (!context_.Pages().GetPage(job.currentPage - 1, record)) {
        StopJob(job);
        return false;
    }
    const OutputModeScope mode(document_, PrintModeOf(job));
    surface.SetMapMode(graphics::MapMode::Text);
    CPrintFormInfo& format = page.Format();
    if (format.m_bOddEven != 0) page.ComputePageBox(page.GetPrintedPageNumber(job) % 2 != 0);
    page.DrawPageFrame(surface, job.preview);
    // Cover and contents pages carry no chapter and no header or footer text.
    const bool chapterPage = record.m_nChapterIndex >= 0 && record.m_nChapterIndex < kReportChapterCount;
    format.Run().chapterNumber = chapterPage ? record.m_nChapterNumber : 0;
    format.Run().chapterName = chapterPage ? GetChapterName(record.m_nChapterIndex, 1) : "";
    page.DrawHeaderFooter(surface, &job, page.PageBox(), !chapterPage);

    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetFont(BodyFont());
    const bool drawn = DrawRecord(surface, record);
    if (!drawn) job.continuePrinting = false;
    return drawn;
}

void PierReportDriver::EndPrinting() { context_.Page().ForgetBodyFont(); }

std::optional<std::string> PierReportDriver::DocumentFingerprint() const {
    try {
        platform::Archive stored;
        document_.Serialize(stored);
        const std::vector<std::uint8_t>& bytes = stored.Bytes();
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        return std::nullopt;  // a document that cannot be written down is laid out anew every time
    }
}

bool PierReportDriver::LayoutDisplayItem(graphics::DrawingSurface& surface, const report::PanePaper& paper,
                                         DisplayItemPages& out) {
    if (document_.GetOutputMode() != CVelquinDoc::kOutputResultPane) return false;
    CPrintPageManageRoot& pages = context_.Pages();
    pages.SetPrintSetActive(false);
    const int item = context_.CurrentResultItem();
    const auto lookUp = [&] {
        CContentsInfo entry;
        int first = 0;
        if (pages.FindItemFirstPage(item, entry, first) && entry.m_nPageCount > 0) {
            out.hasPages = 1;
            out.pageCount = entry.m_nPageCount;
        }
    };
    // An edit that changed no result (the data title) leaves the records of other contents.
    if (!IsLayoutStale()) {
        const std::optional<std::string> now = DocumentFingerprint();
        if (!now || !layoutFingerprint_ || *now != *layoutFingerprint_) MarkLayoutStale();
    }
    if (!IsLayoutStale()) {
        lookUp();
        return true;
    }

    report::ReportPage& page = context_.Page();
    page.SetPanePaper(paper);
    page.SetYDirection(1);
    const OutputModeScope mode(document_, CVelquinDoc::kOutputResultPane);
    if (!page.SetupPrintMetrics(surface, document_.GetModel().GetPrintForm(), nullptr)) return false;
    ApplyRunNames();
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    out = {};
    {
        const graphics::SurfaceStateKeeper keep(surface);
        surface.SetFont(BodyFont());
        MakeChapters();
        const auto& available = document_.DisplayItems();
        for (int i = 0; i < kResultItemCount; ++i) {
            if (available[static_cast<std::size_t>(i)].m_nAvailable == 0) continue;
            const int chapter = GetResultItem(i).chapter;
            context_.SetCurrentResultItem(i);
            pages.m_nChapterCounter = chapter + 1;
            // A failing item has no pages; the others go on.
            PaginateChapter(chapter, surface);
        }
    }
    page.ForgetBodyFont();
    context_.SetCurrentResultItem(item);
    lookUp();
    pages.m_bLayoutStale = 0;
    layoutFingerprint_ = DocumentFingerprint();
    return true;
}

bool PierReportDriver::DrawDisplayPage(graphics::DrawingSurface& surface, const report::PanePaper& paper, int k) {
    if (document_.GetOutputMode() != CVelquinDoc::kOutputResultPane) return false;
    report::ReportPage& page = context_.Page();
    page.SetPanePaper(paper);
    page.SetYDirection(1);
    const OutputModeScope mode(document_, CVelquinDoc::kOutputResultPane);
    if (!page.SetupPrintMetrics(surface, document_.GetModel().GetPrintForm(), nullptr)) return false;
    CPrintFormInfo& format = page.Format();
    if (format.m_bOddEven != 0) page.ComputePageBox(k % 2 != 0);
    page.DrawPageFrame(surface, false);

    CPrintPageManageRoot& pages = context_.Pages();
    pages.SetPrintSetActive(false);
    page.SetDisplayPageNumber(k);
    const int item = context_.CurrentResultItem();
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
        format.Run().chapterName = GetChapterName(record.m_nChapterIndex, 1);
        page.DrawHeaderFooter(surface, nullptr, page.PageBox(), false);
        const ResultItem drawer = GetResultItem(item);
        if (report::ChapterWriter* writer = Chapter(drawer.chapter))
            writer->DrawDisplayPage(surface, record, item, drawer.kind);
    }
    page.ForgetBodyFont();
    return true;
}

}  // namespace pier

// The report driver on the fixture documents, with the tests' chapter in the chapter table: print
// runs (cover and contents pages, chapters in print order and their numbers, the checks before a
// run, pages that end a job, the output mode around every step), the result pane (items, numbering,
// pages beyond an item, a layout made anew after any change) and the PDF file.
//
// A4 printed to its edges at 600 dpi, the page format's 30 mm margins: the body is 5599 units high
// and a line pitch 100, so a page takes about 55 lines of the test chapter.

#include "pier/report/driver/test_chapter.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/driver/report_pdf.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace report_driver_test {

using graphics::RecordingSurface;
using report_fixtures::Fixture;
using report_test::ScopedTestChapter;
using Kind = RecordingSurface::CallKind;

class ReportDriverTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    }
    PrintOrder& Order() { return document.GetModel().GetPrintOrder(); }
    CPrintFormInfo& Format() { return document.GetModel().GetPrintForm(); }
    void SetOrder(std::initializer_list<int> chapters) {
        Order() = PrintOrder();
        for (int chapter : chapters) Order().Select(chapter);
    }
    bool Paginate(bool preview = true) {
        job = {};
        job.preview = preview;
        return driver.BeginPrinting(surface, device, job);
    }
    // The chapter index of every page record of the print set.
    std::vector<int> PageKinds() {
        driver.Context().Pages().SetPrintSetActive(true);
        std::vector<int> kinds;
        for (int n = 0; n < driver.Context().Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            driver.Context().Pages().GetPage(n, record);
            kinds.push_back(record.m_nChapterIndex);
        }
        return kinds;
    }
    std::vector<std::string> TextsOfPage(int page) {
        surface.Clear();
        job.currentPage = page;
        EXPECT_TRUE(driver.PrintPage(surface, job)) << "page " << page;
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& record : messages.Shown()) texts.push_back(record.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
};

TEST_F(ReportDriverTest, AnEmptyOrderWithTheCoverOnPrintsTheCoverAndContentsPagesOnly) {
    SetOrder({});
    Format().m_strHeaderOdd = "見出し";
    ASSERT_TRUE(driver.CheckPrintPrerequisites());
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(PageKinds(), (std::vector<int>{12, 13}));
    EXPECT_EQ(driver.PageCount(), 2);
    // The cover: its default layout with the cover title; no header text on either page.
    const auto cover = TextsOfPage(1);
    EXPECT_TRUE(Has(cover, "P1橋脚"));
    EXPECT_TRUE(Has(cover, "国土交通省"));
    EXPECT_FALSE(Has(cover, "見出し"));
    const auto contents = TextsOfPage(2);
    EXPECT_TRUE(Has(contents, "目　次"));
    EXPECT_TRUE(Has(contents, "PAGE 2"));
    EXPECT_FALSE(Has(contents, "見出し"));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Format().m_coverElements.m_bBuilt, 0) << "printing leaves the document's cover alone";
}

TEST_F(ReportDriverTest, ChaptersAreNumberedByTheirPlaceInThePrintOrder) {
    ScopedTestChapter forces(2, 2, 3);
    ScopedTestChapter input(0, 1, 2);
    SetOrder({2, 0});
    Format().m_nFirstChapterNumber = 1;
    Format().m_strHeaderOdd = Format().m_strHeaderEven = "第$n章 $S";
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(PageKinds(), (std::vector<int>{12, 13, 2, 0}));
    EXPECT_EQ(driver.FirstChapterNumber(), 1);

    const auto forcesPage = TextsOfPage(3);
    EXPECT_TRUE(Has(forcesPage, "§1.底版中心作用力"));
    EXPECT_TRUE(Has(forcesPage, "1-2 .テスト節2"));
    EXPECT_TRUE(Has(forcesPage, "第1章 底版中心作用力"));
    const auto inputPage = TextsOfPage(4);
    EXPECT_TRUE(Has(inputPage, "§2.入力データ"));
    EXPECT_TRUE(Has(inputPage, "第2章 入力データ"));

    // The contents list the chapters by those numbers, on their pages after the two first ones.
    const auto contents = TextsOfPage(2);
    EXPECT_TRUE(Has(contents, "§１. 底版中心作用力"));
    EXPECT_TRUE(Has(contents, "§２. 入力データ"));
    EXPECT_TRUE(Has(contents, "3"));
    EXPECT_TRUE(Has(contents, "4"));
}

TEST_F(ReportDriverTest, ARunIsRefusedWhenNothingIsListedOrAResultIsMissingWhateverPaneIsShown) {
    SetOrder({});
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    EXPECT_FALSE(driver.CheckPrintPrerequisites());
    // The fixture holds the cap beam's checks: take them back, so that chapter 3 misses its result.
    document.GetModel().ClearCalcDone(pier::CalcBit::Beam);
    SetOrder({0, 3});
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    EXPECT_FALSE(driver.CheckPrintPrerequisites()) << "the result pane shown checks too";
    EXPECT_EQ(Messages(), (std::vector<std::string>{"印刷項目が設定されていません",
                                                         "[梁の設計]は梁の設計を終了しないと印刷できません"}));
    EXPECT_EQ(document.GetOutputMode(), pier::CVelquinDoc::kOutputResultPane);
}

// A chapter that cannot be laid out stops the job with its name: a report printed without it, the
// chapters after it renumbered (§1 入力データ, §2 底版中心作用力), would look complete. The same in
// the abutment's report.
TEST_F(ReportDriverTest, AFailingChapterIsNamedAndStopsTheJobSoThatNoReportLooksCompleteWithoutIt) {
    ScopedTestChapter input(0, 1, 2);
    ScopedTestChapter failing(1, 1, 1, true);
    ScopedTestChapter forces(2, 1, 2);
    SetOrder({0, 1, 2});
    Format().m_nFirstChapterNumber = 1;
    EXPECT_FALSE(Paginate(false));
    EXPECT_FALSE(job.continuePrinting);
    EXPECT_TRUE(job.aborted);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"[設計条件]の印刷ﾍﾟｰｼﾞを作成できませんでした"}));
    EXPECT_EQ(driver.PageCount(), 0) << "pages of a report without its design conditions";
}

// A chapter whose values cannot be computed on the document (its calculation has told why) does not
// stop the job: the pages it laid out go, one page under its own number stands in its place with
// its heading and the line that names it, the contents list it there, and the chapters after it
// keep their numbers. Any other failure still stops the job (the tests above and below).
TEST_F(ReportDriverTest, AChapterThatCannotBeComputedIsNamedOnAPageInItsPlaceAndTheRestPrints) {
    ScopedTestChapter input(0, 1, 2);
    ScopedTestChapter uncomputable(1, 2, 80, true, true);  // two pages laid out before it fails
    ScopedTestChapter forces(2, 1, 2);
    SetOrder({0, 1, 2});
    Format().m_nFirstChapterNumber = 1;
    Format().m_strHeaderOdd = Format().m_strHeaderEven = "第$n章 $S";
    ASSERT_TRUE(Paginate(false)) << "the report was refused: " << (Messages().empty() ? "" : Messages().front());
    EXPECT_TRUE(job.continuePrinting);
    EXPECT_TRUE(Messages().empty()) << "the driver told more than the calculation: " << Messages().front();
    ASSERT_EQ(PageKinds(), (std::vector<int>{12, 13, 0, 1, 2}))
        << "the design conditions' pages laid out before the failure were kept, or no page stands in their place";
    EXPECT_FALSE(driver.Run().IsUncomputedChapterPage(3));
    EXPECT_TRUE(driver.Run().IsUncomputedChapterPage(4));

    const auto inPlace = TextsOfPage(4);
    EXPECT_TRUE(Has(inPlace, "§2.設計条件")) << "the page in its place carries the chapter's heading and number";
    EXPECT_TRUE(Has(inPlace, "第2章 設計条件")) << "and its header";
    EXPECT_TRUE(Has(inPlace, "[設計条件]の印刷ﾍﾟｰｼﾞを作成できませんでした")) << "the page does not name the chapter";
    EXPECT_FALSE(Has(inPlace, "行1-1")) << "a line of the chapter that failed was printed";
    const auto after = TextsOfPage(5);
    EXPECT_TRUE(Has(after, "§3.底版中心作用力")) << "the chapter after it was renumbered";
    const auto contents = TextsOfPage(2);
    EXPECT_TRUE(Has(contents, "§２. 設計条件")) << "the contents leave the chapter out";
    // Its entries: the chapter's alone, on page 4 (the headings it laid out before it failed go).
    std::vector<std::string> entries;
    for (int n = 0; n < driver.Context().Pages().GetContentsCount(); ++n) {
        CContentsInfo entry;
        ASSERT_TRUE(driver.Context().Pages().GetContents(n, entry));
        if (entry.m_nNumbers[0] == 2)
            entries.push_back(std::to_string(entry.m_nLevel) + " " + entry.m_strTitle + " p" +
                              std::to_string(entry.m_nPageNumber));
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"0 設計条件 p4"}))
        << "the contents of the chapter in place are not its one entry on its page";
}

TEST_F(ReportDriverTest, ARunWhoseEveryChapterFailsStopsAtTheFirstAndNamesIt) {
    ScopedTestChapter input(0, 1, 1, true);
    ScopedTestChapter failing(1, 1, 1, true);
    SetOrder({0, 1});
    EXPECT_FALSE(Paginate(false));
    EXPECT_FALSE(job.continuePrinting);
    EXPECT_TRUE(job.aborted);
    EXPECT_EQ(driver.PageCount(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"[入力ﾃﾞｰﾀ]の印刷ﾍﾟｰｼﾞを作成できませんでした"}));
}

// A footing chapter prints each shear result with the bars of the bending position it names. A
// shear result whose bending position is gone from the list cannot be paginated: the print check
// refuses the chapter before printing and names it; the shear checks run again (as the footing
// forms run them after their sheet), the chapters print whole.
TEST_F(ReportDriverTest, AFootingChapterWhoseShearResultNamesAMissingBendingPositionIsRefusedBeforePrinting) {
    struct Case {
        int chapter;
        int level1;
        const char* message;
    };
    for (const Case c : {Case{6, 1, "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)]はﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)を終了しないと印刷できません"},
                         Case{7, 0, "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)]はﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)を終了しないと印刷できません"}}) {
        SCOPED_TRACE(c.chapter);
        ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, document));
        pier::CTarvoPCalc& model = document.GetModel();
        CRcPosition* shear = pier::calc::GetFootingCheckPosition(model, 1, 2, 0, 0, c.level1);
        ASSERT_NE(shear, nullptr);
        ASSERT_GT(shear->GetResultCount(), 0u);
        const std::int32_t listed = shear->GetBarPositionIndex();
        shear->SetBarPositionIndex(listed + 5);
        SetOrder({0, c.chapter});
        messages.Clear();
        EXPECT_FALSE(driver.CheckPrintPrerequisites());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // Printed anyway, the chapter could not be laid out: the job stops with its name.
        messages.Clear();
        EXPECT_FALSE(Paginate(false));
        EXPECT_EQ(Messages().size(), 1u);

        // A shear result that is not printed holds nothing up.
        shear->m_nPrintMode = 0;
        messages.Clear();
        EXPECT_TRUE(driver.CheckPrintPrerequisites());
        shear->m_nPrintMode = 2;

        // The shear checks run again: the reference is the list's again and the chapter prints.
        ASSERT_EQ(c.level1 != 0 ? pier::calc::RunAllShearChecks(model) : pier::calc::RunAllEqShearChecks(model), 1);
        EXPECT_EQ(shear->GetBarPositionIndex(), listed);
        messages.Clear();
        EXPECT_TRUE(driver.CheckPrintPrerequisites());
        ASSERT_TRUE(Paginate(false));
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        const std::vector<int> kinds = PageKinds();
        EXPECT_GT(std::count(kinds.begin(), kinds.end(), c.chapter), 0);
    }
}

TEST_F(ReportDriverTest, APrintOrderThatRunsInACircleOrOutOfTheChaptersStopsTheRun) {
    struct Case {
        const char* what;
        int next;
    };
    for (const Case c : {Case{"back to the head", 0}, Case{"past the last chapter", 11}}) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        SetOrder({0, 1});
        Order().GetRecord(1)->m_nNext = c.next;
        EXPECT_FALSE(Paginate());
        EXPECT_EQ(Messages(), (std::vector<std::string>{"印刷順の設定が正しくありません"}));
    }
}

TEST_F(ReportDriverTest, AChapterWithoutAnEntryPrintsNoPage) {
    // Chapters 0 and 1 with their entries taken out for the test.
    const pier::ScopedChapterFactory none0(0, {}), none1(1, {});
    SetOrder({0, 1});
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(PageKinds(), (std::vector<int>{12, 13}));
    driver.Context().Pages().SetPrintSetActive(true);
    EXPECT_EQ(driver.Context().Pages().GetContentsCount(), 0);
}

TEST_F(ReportDriverTest, APageOfAnUnknownKindOrMissingEndsTheJobAfterIt) {
    SetOrder({});
    ASSERT_TRUE(Paginate(false));
    CPrintPageManageInfo unknown;
    unknown.m_nChapterIndex = 11;
    driver.Context().Pages().InsertPage(1, unknown);
    job.currentPage = 1;
    EXPECT_TRUE(driver.PrintPage(surface, job));
    job.currentPage = 2;
    EXPECT_FALSE(driver.PrintPage(surface, job));
    EXPECT_FALSE(job.continuePrinting);
    job = {};
    job.currentPage = 9;
    EXPECT_FALSE(driver.PrintPage(surface, job));
    EXPECT_FALSE(job.continuePrinting);
}

// A chapter whose print function fails on every page after its first.
class FailingPageChapter : public report_test::TestChapter {
public:
    explicit FailingPageChapter(pier::PierReportContext& context) : TestChapter(context, 2, 2, 60, false) {}
    bool PrintPage(graphics::DrawingSurface& s, const CPrintPageManageInfo& r) override {
        return r.m_nStartSection > 0 ? false : TestChapter::PrintPage(s, r);
    }
};

TEST_F(ReportDriverTest, AChapterWhosePageCannotBeDrawnEndsTheJobThereAndIsNamed) {
    pier::ScopedChapterFactory chapter(2, [](pier::PierReportContext& c) {
        return std::make_unique<FailingPageChapter>(c);
    });
    ScopedTestChapter input(0, 1, 2);
    SetOrder({2, 0});
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    document.SetOutputMode(2);
    ASSERT_TRUE(Paginate(false));
    ASSERT_GE(driver.PageCount(), 3);
    int printed = 0;
    for (job.currentPage = 1; job.currentPage <= driver.PageCount() && job.continuePrinting; ++job.currentPage)
        printed += driver.PrintPage(surface, job) ? 1 : 0;
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(job.currentPage, 3) << "the job ends after the page that failed";
    EXPECT_TRUE(job.aborted);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"[底版中心作用力]の印刷ﾍﾟｰｼﾞを出力できませんでした"}));
    EXPECT_EQ(document.GetOutputMode(), 2);

    // The PDF of such a report is not written.
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "zw_report_failing_page.pdf";
    std::filesystem::remove(path);
    EXPECT_FALSE(pier::WriteReportPdf(document, path, {210.0, 297.0, 600, 0.0}, {}).written);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A chapter that notes the output mode each of its calls sees.
class ModeChapter : public report_test::TestChapter {
public:
    ModeChapter(pier::PierReportContext& context, std::vector<int>& seen)
        : TestChapter(context, 2, 1, 1, false), seen_(seen) {}
    bool Paginate(graphics::DrawingSurface* s) override {
        seen_.push_back(Context().OutputMode());
        return TestChapter::Paginate(s);
    }
    bool PrintPage(graphics::DrawingSurface& s, const CPrintPageManageInfo& r) override {
        seen_.push_back(Context().OutputMode());
        return TestChapter::PrintPage(s, r);
    }

private:
    std::vector<int>& seen_;
};

TEST_F(ReportDriverTest, EveryStepSetsItsOutputModeAndPutsThePreviousOneBack) {
    std::vector<int> seen;
    pier::ScopedChapterFactory chapter(2, [&seen](pier::PierReportContext& c) {
        return std::make_unique<ModeChapter>(c, seen);
    });
    SetOrder({2});
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    for (const int before : {0, 2}) {
        SCOPED_TRACE(before);
        document.SetOutputMode(before);
        seen.clear();
        ASSERT_TRUE(Paginate(false));
        EXPECT_EQ(document.GetOutputMode(), before);
        TextsOfPage(1);
        EXPECT_EQ(document.GetOutputMode(), before);
        ASSERT_TRUE(Paginate(true));
        TextsOfPage(1);
        EXPECT_EQ(document.GetOutputMode(), before);
        EXPECT_EQ(seen, (std::vector<int>{1, 1, 0, 0}));
    }

    document.DisplayItems()[2].m_nAvailable = 1;
    driver.SetCurrentResultItem(2);
    seen.clear();
    pier::DisplayItemPages pages;
    ASSERT_TRUE(driver.LayoutDisplayItem(surface, {}, pages));
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(document.GetOutputMode(), 2);
}

TEST_F(ReportDriverTest, APreviewAndAPdfOfTheSamePaperAndResolutionHaveTheSamePages) {
    ScopedTestChapter input(0, 3, 40);
    ScopedTestChapter forces(2, 2, 60);
    SetOrder({0, 2});
    ASSERT_TRUE(Paginate(true));
    pier::PierReportDriver pdfDriver(document);
    pdfDriver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚 詳細設計"});
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "zw_report_driver.pdf";
    const pier::ReportPdfResult written = pier::WriteReportPdf(pdfDriver, path, {210.0, 297.0, 600, 0.0});
    ASSERT_TRUE(written.written) << written.error;
    ASSERT_GT(driver.PageCount(), 6);
    EXPECT_EQ(written.pages, driver.PageCount());

    CPrintPageManageRoot& preview = driver.Context().Pages();
    CPrintPageManageRoot& pdf = pdfDriver.Context().Pages();
    preview.SetPrintSetActive(true);
    pdf.SetPrintSetActive(true);
    ASSERT_EQ(pdf.GetPageCount(), preview.GetPageCount());
    for (int n = 0; n < preview.GetPageCount(); ++n) {
        CPrintPageManageInfo a, b;
        preview.GetPage(n, a);
        pdf.GetPage(n, b);
        EXPECT_EQ(a, b) << "page " << n + 1;
    }
    ASSERT_EQ(pdf.GetContentsCount(), preview.GetContentsCount());
    for (int n = 0; n < preview.GetContentsCount(); ++n) {
        CContentsInfo a, b;
        preview.GetContents(n, a);
        pdf.GetContents(n, b);
        EXPECT_EQ(a, b) << "entry " << n;
    }
}

TEST_F(ReportDriverTest, APdfThatCannotBeWrittenLeavesTheFileThereAlone) {
    SetOrder({});
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_report_pdf_refused";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "report.pdf";
    std::ofstream(path) << "the report of yesterday";

    EXPECT_FALSE(pier::WriteReportPdf(document, folder / "missing" / "report.pdf", {}, {}).written);
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    const pier::ReportPdfResult refused = pier::WriteReportPdf(document, path, {}, {});
    EXPECT_FALSE(refused.written);
    EXPECT_TRUE(refused.error.empty());
    std::ifstream file(path);
    std::string kept;
    std::getline(file, kept);
    EXPECT_EQ(kept, "the report of yesterday");
    EXPECT_FALSE(std::filesystem::exists(folder / "report.pdf.part"));
    std::filesystem::remove_all(folder);
}

// ---- the result pane ----

class ResultPaneTest : public ReportDriverTest {
protected:
    void SetUp() override {
        ReportDriverTest::SetUp();
        document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    }
    pier::DisplayItemPages Layout(int item) {
        driver.SetCurrentResultItem(item);
        pier::DisplayItemPages pages;
        EXPECT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        return pages;
    }
    std::vector<std::string> TextsOfPaneScreen(int page) {
        surface.Clear();
        EXPECT_TRUE(driver.DrawDisplayPage(surface, paper, page));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    report::PanePaper paper;  // A4 without margins
};

TEST_F(ResultPaneTest, OnlyAvailableItemsHavePagesNumberedFromOneInChaptersNumberedByTheirIndex) {
    ScopedTestChapter forces(2, 3, 70);
    SetOrder({2});
    Format().m_strHeaderOdd = Format().m_strHeaderEven = "第$n章";
    driver.SetFirstChapterNumber(5);
    for (int item : {2, 11, 13}) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;

    const pier::DisplayItemPages node = Layout(2);
    EXPECT_EQ(node.hasPages, 1);
    EXPECT_GE(node.pageCount, 4);  // three sections of 70 lines
    const auto first = TextsOfPaneScreen(1);
    EXPECT_TRUE(Has(first, "§3.底版中心作用力")) << "chapter 2 is number 3 whatever the order";
    EXPECT_TRUE(Has(first, "PAGE 1"));
    EXPECT_TRUE(Has(first, "第5章")) << "the header's number is the last print run's";

    // Part 3-1 (item 11) has the first section alone, on pages of its own from 1.
    const pier::DisplayItemPages part = Layout(11);
    EXPECT_EQ(part.hasPages, 1);
    EXPECT_EQ(part.pageCount, 2);
    const auto partPage = TextsOfPaneScreen(1);
    EXPECT_TRUE(Has(partPage, "3-1 .テスト節1"));
    EXPECT_TRUE(Has(partPage, "PAGE 1"));
    EXPECT_FALSE(Has(partPage, "3-2 .テスト節2"));
    // A page past the item's is none of its own, though the next item's pages follow in the list.
    surface.Clear();
    EXPECT_FALSE(driver.DrawDisplayPage(surface, paper, 3));

    // Item 12 is not available: no pages.
    const pier::DisplayItemPages missing = Layout(12);
    EXPECT_EQ(missing.hasPages, 0);
    EXPECT_EQ(missing.pageCount, 1);
    EXPECT_FALSE(driver.DrawDisplayPage(surface, paper, 1));

    // Outside the result pane both answer false.
    document.SetOutputMode(pier::CVelquinDoc::kOutputNormal);
    pier::DisplayItemPages pages;
    EXPECT_FALSE(driver.LayoutDisplayItem(surface, paper, pages));
    EXPECT_FALSE(driver.DrawDisplayPage(surface, paper, 1));
}

TEST_F(ResultPaneTest, AnyChangeOfTheDocumentLaysThePaneOutAnew) {
    int paginations = 0;
    pier::ScopedChapterFactory chapter(2, [&paginations](pier::PierReportContext& c) {
        struct Counting : report_test::TestChapter {
            Counting(pier::PierReportContext& c, int& n) : TestChapter(c, 2, 1, 5, false), n_(n) {}
            bool Paginate(graphics::DrawingSurface* s) override {
                ++n_;
                return TestChapter::Paginate(s);
            }
            int& n_;
        };
        return std::make_unique<Counting>(c, paginations);
    });
    document.DisplayItems()[2].m_nAvailable = 1;
    Layout(2);
    EXPECT_EQ(paginations, 1);
    Layout(2);
    EXPECT_EQ(paginations, 1) << "nothing changed: the records stand";

    // The data title changes no result, but the pages are made for the document as it is now.
    document.GetHeader().SetText("P2橋脚");
    Layout(2);
    EXPECT_EQ(paginations, 2);
    Layout(2);
    EXPECT_EQ(paginations, 2);
    // The page format changed: the tab frame asks for the layout anew.
    driver.MarkLayoutStale();
    Layout(2);
    EXPECT_EQ(paginations, 3);
}

// The pages of every fixture's whole report (each chapter the driver has, in detail), as a digest of
// every page record: the row runs of long lists are fitted by a search, which must lay out the
// pages the scan from a list's end laid out.
TEST(ReportDriverFixtures, EveryFixturesWholeReportKeepsItsPages) {
    struct Expected {
        Fixture fixture;
        int pages;
        std::uint64_t digest;
    };
    const Expected expected[] = {
        // First taken from the scan from each list's end, before the search replaced it; taken again
        // when the fixtures' column and footing results and the tables kept inside the page body
        // changed what the pages hold (their counts stayed), and again when the gravitational direct
        // pier's weights came to tf/m3 (its count stayed). RowRunRule compares the search with the
        // scan on lists of uneven rows.
        {Fixture::DirectSi4, 421, 16742866676599744894ull},
        {Fixture::DirectGravity2, 348, 6890401455030784402ull},
        // The pile piers' whole reports lost the stability chapter's page when the print check
        // came to read the direct foundation's stability for it, and took it back (its title and
        // the pile-foundation note) when the check came to read the pier's own stability.
        {Fixture::PileSi4, 436, 9779081412827333029ull},
        {Fixture::PileGravity4, 405, 10126578307683726140ull},
    };
    for (const Expected& e : expected) {
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        // On the heap: the document and the driver are too large for the test's stack.
        auto owned = std::make_unique<pier::CVelquinDoc>();
        pier::CVelquinDoc& document = *owned;
        ASSERT_TRUE(report_fixtures::Open(e.fixture, document));
        ASSERT_TRUE(report_fixtures::SelectWholeReport(document));
        auto ownedDriver = std::make_unique<pier::PierReportDriver>(document);
        pier::PierReportDriver& driver = *ownedDriver;
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        auto ownedSurface = std::make_unique<RecordingSurface>(graphics::MapMode::Text, 600);
        RecordingSurface& surface = *ownedSurface;
        const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
        report::PrintJob job;
        ASSERT_TRUE(driver.BeginPrinting(surface, device, job));
        driver.Context().Pages().SetPrintSetActive(true);
        std::uint64_t digest = 14695981039346656037ull;
        const auto mix = [&digest](int value) {
            for (int b = 0; b < 4; ++b) {
                digest ^= static_cast<std::uint8_t>(static_cast<unsigned>(value) >> (8 * b));
                digest *= 1099511628211ull;
            }
        };
        const int count = driver.Context().Pages().GetPageCount();
        for (int n = 0; n < count; ++n) {
            CPrintPageManageInfo r;
            driver.Context().Pages().GetPage(n, r);
            for (int v : {r.m_nChapterIndex, r.m_nStartSection, r.m_nChapterNumber, r.m_nSectionCounter}) mix(v);
            for (int v : r.m_nPositions) mix(v);
            for (int v : r.m_nExtras) mix(v);
            for (int v : r.m_nCounters) mix(v);
        }
        EXPECT_EQ(count, e.pages) << static_cast<int>(e.fixture);
        EXPECT_EQ(digest, e.digest) << static_cast<int>(e.fixture);
    }
}

}  // namespace report_driver_test

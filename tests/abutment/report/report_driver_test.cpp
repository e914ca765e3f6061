// The abutment's report driver on the direct one-step fixture (fixtures/abutment_report_fixtures.h),
// with the tests' chapter (fixtures/driver_test_chapter.h) under the indices a case needs: the
// walk of the print order (ten chapters, cover page 11, contents pages 12), the printed page
// numbers, the checks before a run, the stops and the output mode around them, the result pane
// (items, numbering, mirroring, stale layouts) and the report as a PDF.
//
// A4 printed to its edges at 600 dpi with the page format's margins: a page takes about 50 lines of
// the test chapter, so 120 lines make three pages.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/order/print_order.h"
#include "common/report/pdf/report_pdf.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/driver_test_chapter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace abutment_report_driver_test {
namespace {

using abutment::AbutmentReportDriver;
using abutment::CTamsoloDoc;
using abutment_driver_chapter::Behaviour;
using abutment_driver_chapter::DriverTestChapter;
using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

// Shared base of the print and the pane tests. The usual sequence in a print test is Install,
// SetOrder and Format to shape the report, Paginate to lay it out, then PageKinds for the page
// records and TextsOfPage for what a page draws. Messages go to a recorder, so a refusal can be
// compared by its text.
class AbutmentReportDriverTest : public testing::Test {
protected:
    // Runs after the members below are built, so the document and the driver bound to it exist
    // when the fixture fills the model. The check is an EXPECT because GoogleTest's fatal
    // assertions cannot be used in a constructor.
    AbutmentReportDriverTest() {
        g_AbutmentProgram = 1;
        EXPECT_TRUE(abutment_report_fixtures::Build(abutment_report_fixtures::Fixture::DirectOneStep, document));
        // The third string is the one the empty-chain test looks for on the cover.
        driver.Run().SetDocumentNames({"/home/sekkei/A1.zwd", "A1.zwd", "A1橋台"});
        // Odd and even pages get the same header, so a test can look for it on page 3 and on page
        // 12 alike.
        Format().m_strHeaderOdd = Format().m_strHeaderEven = "見出し";
        Format().m_strFooterOdd = Format().m_strFooterEven = "";
    }
    // Returns a reference into the document's model: assigning through it changes what the driver
    // prints.
    PrintOrder& Order() { return document.GetModel().GetPrintOrder(); }
    CPrintFormInfo& Format() { return document.GetModel().GetPrintForm(); }
    // Starts from a fresh PrintOrder, so a second call in a test replaces the chain instead of
    // adding to it. The sequence of the list is the sequence of printing: {8, 7, 9} prints 8, then
    // 7, then 9.
    void SetOrder(std::initializer_list<int> chapters) {
        Order() = PrintOrder(abutment::kReportChapterCount, 8, 9);
        for (int chapter : chapters) Order().Select(chapter);
    }
    // Replaces one chapter by the test chapter; chapters not installed print with their real
    // writers. The factory captures by value because the driver calls it after Install has
    // returned and its parameters are gone.
    void Install(int chapter, Behaviour behaviour = {}) {
        driver.SetChapterFactory(chapter, [chapter, behaviour](abutment::AbutmentReportContext& c) {
            return std::make_unique<DriverTestChapter>(c, chapter, behaviour);
        });
    }
    // Resets the job first, so the current page and the stop flag of an earlier run cannot leak
    // into this one. The result tells whether the run was accepted; pages are drawn later, by
    // PrintPage.
    bool Paginate(bool preview = false) {
        job = {};
        job.preview = preview;
        return driver.Run().BeginPrinting(surface, device, job);
    }
    // Lists the chapter index of each laid-out page in page order, with 11 for the cover and 12
    // for contents. The records count from 0, while PrintPage counts from 1: kinds[2] belongs to
    // page 3.
    std::vector<int> PageKinds() {
        CPrintPageManageRoot& pages = driver.Context().Pages();
        // Selects the records of the print run before they are read, and leaves them selected on
        // return.
        pages.SetPrintSetActive(true);
        std::vector<int> kinds;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            kinds.push_back(record.m_nChapterIndex);
        }
        return kinds;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Prints one page, counted from 1, of the run that Paginate laid out. The surface is cleared
    // first so that texts of an earlier page cannot satisfy a check on this one. It moves
    // job.currentPage, which a test looping over the job must set again.
    std::vector<std::string> TextsOfPage(int page) {
        surface.Clear();
        job.currentPage = page;
        EXPECT_TRUE(driver.Run().PrintPage(surface, job)) << "page " << page;
        return Texts();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& record : messages.Shown()) texts.push_back(record.text);
        return texts;
    }
    // Compares whole texts, not parts of them: "PAGE 1" is not found in "PAGE 16", nor "行1" in
    // "行10".
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Declared first, so it is built before the constructor writes g_AbutmentProgram and destroyed
    // after the other members.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface{graphics::MapMode::Text, 600};
    CTamsoloDoc document;
    // Holds on to the document, so it has to be declared after it.
    AbutmentReportDriver driver{document};
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
};

TEST_F(AbutmentReportDriverTest, TheTenChaptersPrintInTheOrderOfTheChainBetweenCoverContentsAndNumbers) {
    // Three lines keep a chapter to one page, so ten chapters plus cover and contents make the 12
    // pages expected below.
    for (int chapter = 0; chapter < 10; ++chapter) Install(chapter, {.lines = 3});
    // Chapter 9 comes first so that a run sorting by chapter index would fail here.
    SetOrder({9, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    Format().m_bCoverPage = 1;
    Format().m_bContentsPages = 1;
    // Chapter and page numbers start at different values, so one taken for the other shows up in
    // the texts.
    Format().m_nFirstChapterNumber = 3;
    Format().m_nFirstPageNumber = 5;
    Format().m_bPageNumbering = 1;
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(PageKinds(), (std::vector<int>{11, 12, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(driver.Run().PageCount(), 12);

    // Cover and contents: their page numbers (5 and 6), no header text.
    const auto cover = TextsOfPage(1);
    EXPECT_TRUE(Has(cover, "PAGE 5"));
    EXPECT_FALSE(Has(cover, "見出し"));
    const auto contents = TextsOfPage(2);
    EXPECT_TRUE(Has(contents, "PAGE 6"));
    EXPECT_FALSE(Has(contents, "見出し"));
    // The chain's first chapter (9 概算工費) is number 3 on page 3, printed as 5 + 3 - 1 = 7.
    const auto first = TextsOfPage(3);
    EXPECT_TRUE(Has(first, std::string("§3.") + abutment::GetReportChapterName(9, 1)));
    EXPECT_TRUE(Has(first, "PAGE 7"));
    EXPECT_TRUE(Has(first, "見出し"));
    // The last (8 数量計算) is number 3 + 9 = 12 on page 12, printed 16.
    const auto last = TextsOfPage(12);
    EXPECT_TRUE(Has(last, std::string("§12.") + abutment::GetReportChapterName(8, 1)));
    EXPECT_TRUE(Has(last, "PAGE 16"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AbutmentReportDriverTest, AnEmptyChainPrintsTheCoverAloneAndWithoutCoverAndContentsIsRefused) {
    SetOrder({});
    Format().m_bCoverPage = 1;
    Format().m_bContentsPages = 0;
    // The cover alone is enough to print: the same empty chain is refused below once the cover is
    // switched off.
    ASSERT_TRUE(driver.CheckPrintPrerequisites());
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(PageKinds(), (std::vector<int>{11}));
    const auto cover = TextsOfPage(1);
    EXPECT_TRUE(Has(cover, "A1橋台")) << "the cover's default title";

    Format().m_bCoverPage = 0;
    EXPECT_FALSE(driver.CheckPrintPrerequisites());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"印刷項目が設定されていません"}));
}

TEST_F(AbutmentReportDriverTest, AChapterWithoutItsResultsIsRefusedAlsoWhileThePaneShowsAResult) {
    // The fixture has no stability results: chapter 7 cannot print.
    SetOrder({8, 7});
    for (const int mode : {CTamsoloDoc::kOutputNormal, CTamsoloDoc::kOutputPreview}) {
        SCOPED_TRACE(mode);
        // Drops the message of the previous pass, so the count below is this pass's own.
        messages.Clear();
        document.SetOutputMode(mode);
        EXPECT_FALSE(driver.CheckPrintPrerequisites());
        // Fatal, because the next line reads the first message.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].text.find("印刷できません"), std::string::npos) << messages.Shown()[0].text;
        EXPECT_EQ(document.GetOutputMode(), mode);
    }
    // The same document passes once 9 takes the place of 7, so the refusals above came from
    // chapter 7.
    SetOrder({8, 9});
    EXPECT_TRUE(driver.CheckPrintPrerequisites());
}

// A chapter whose values cannot be computed stops no run of the abutment either: its pages give way
// to one page under its number naming it, and the chapter after it prints numbered on.
TEST_F(AbutmentReportDriverTest, AChapterThatCannotBeComputedIsOnePageInItsPlaceNamingIt) {
    Install(8, {.lines = 3});
    // The uncomputable flag makes the difference: failsToPaginate without it refuses the whole
    // run, as the "paginate fails" case of the next test shows.
    Install(7, {.lines = 120, .failsToPaginate = true, .uncomputable = true});  // three pages laid out
    Install(9, {.lines = 3});
    SetOrder({8, 7, 9});
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    Format().m_nFirstChapterNumber = 1;
    ASSERT_TRUE(Paginate()) << "the run was refused: " << (Messages().empty() ? "" : Messages().front());
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(PageKinds(), (std::vector<int>{8, 7, 9})) << "not one page in the place of the chapter";
    // The second argument picks the form of the name: 0 gives the one used in messages, 1 the one
    // printed in headings.
    const std::string stability = abutment::GetReportChapterName(7, 0);
    const auto inPlace = TextsOfPage(2);
    EXPECT_TRUE(Has(inPlace, std::string("§2.") + abutment::GetReportChapterName(7, 1))) << "the page lacks the chapter's heading";
    EXPECT_TRUE(Has(inPlace, "[" + stability + "]の印刷ﾍﾟｰｼﾞを作成できませんでした")) << "the page does not name it";
    EXPECT_FALSE(Has(inPlace, "行1")) << "a line of the chapter that failed was printed";
    EXPECT_TRUE(Has(TextsOfPage(3), std::string("§3.") + abutment::GetReportChapterName(9, 1))) << "the chapter after it";
}

// Every way a print run stops: the job ends, the message says why, and the document's output mode
// is the one it had before, whatever that was.
TEST_F(AbutmentReportDriverTest, EveryStopOfARunSaysWhyAndRestoresTheOutputMode) {
    // One way to stop a run. The paginates flag separates stops that BeginPrinting reports from
    // those that appear only when a page is printed.
    struct Case {
        const char* name;
        Behaviour behaviour;
        double margin;       // mm on every side
        bool paginates;      // BeginPrinting succeeds
        std::string message;
    };
    const std::string stability = abutment::GetReportChapterName(7, 0);  // messages name the short form
    // On A4, margins of 20 mm leave a body of 170 by 257 mm; margins of 80 mm leave 50 by 137 mm,
    // which is refused as too small.
    const Case cases[] = {
        {"paginate fails", {.failsToPaginate = true}, 20.0, false, "[" + stability + "]の印刷ﾍﾟｰｼﾞを作成できませんでした"},
        {"paper too small", {}, 80.0, false,
         "印刷範囲が小さすぎます。ﾏｰｼﾞﾝを小さくするか大きな用紙を使用してください。"},
        {"second page fails", {.lines = 120, .failsAfterFirstPage = true}, 20.0, true,
         "[" + stability + "]の印刷ﾍﾟｰｼﾞを出力できませんでした"},
    };
    for (const Case& c : cases) {
        // Two starting modes, so that code resetting to one fixed mode would fail in the other
        // pass.
        for (const int before : {CTamsoloDoc::kOutputNormal, CTamsoloDoc::kOutputPreview}) {
            SCOPED_TRACE(std::string(c.name) + " from mode " + std::to_string(before));
            Install(7, c.behaviour);
            SetOrder({8, 7, 9});
            Format().m_bCoverPage = 0;
            Format().m_bContentsPages = 0;
            Format().m_dLeftMargin = Format().m_dRightMargin = c.margin;
            Format().m_dTopMargin = Format().m_dBottomMargin = c.margin;
            document.SetOutputMode(before);
            messages.Clear();
            ASSERT_EQ(Paginate(), c.paginates);
            EXPECT_EQ(document.GetOutputMode(), before);
            if (c.paginates) {
                // Chapter 8, then chapter 7's three pages: its second ends the job after it.
                ASSERT_EQ(PageKinds(), (std::vector<int>{8, 7, 7, 7, 9}));
                // Trace: page 1 is chapter 8, page 2 the first of chapter 7, and page 3 fails and
                // clears continuePrinting. The increment still runs before the condition is
                // tested, so the loop leaves with currentPage at 4.
                for (job.currentPage = 1; job.currentPage <= driver.Run().PageCount() && job.continuePrinting;
                     ++job.currentPage)
                    driver.Run().PrintPage(surface, job);
                EXPECT_EQ(job.currentPage, 4) << "pages 1 and 2 went out, none after";
                EXPECT_EQ(document.GetOutputMode(), before);
            }
            // Holds for refused runs too: BeginPrinting clears the flag itself when it returns
            // false.
            EXPECT_FALSE(job.continuePrinting);
            EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
        }
    }
}

// The shared PDF writer leaves no file for a job that stopped on a page.
TEST_F(AbutmentReportDriverTest, APdfWhosePageFailsIsNotWritten) {
    Install(7, {.lines = 120, .failsAfterFirstPage = true});
    SetOrder({7});
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "zw_abutment_failing.pdf";
    // Removes a file left by an earlier run, which would make the exists check below fail for the
    // wrong reason.
    std::filesystem::remove(path);
    Format().m_bCoverPage = 0;
    Format().m_bContentsPages = 0;
    // The print check of chapter 7 passes on the stability marked done.
    document.GetModel().SetCalcDone(0x600, 1);
    // Makes sure the run gets past the print check, so that what stops the PDF is the failing
    // second page.
    ASSERT_TRUE(driver.CheckPrintPrerequisites());
    const report::ReportPdfResult result = report::WriteReportPdf(driver.Run(), path, {210.0, 297.0, 600, 0.0});
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Has(Messages(), "[" + std::string(abutment::GetReportChapterName(7, 0)) + "]の印刷ﾍﾟｰｼﾞを出力できませんでした"));
}

// The quantity and cost chapters of the fixture with cover and contents, as the print command
// writes them; a PDF to be looked at (pdftoppm -png -r 80) goes to ZW_REPORT_PDF when it is set.
TEST_F(AbutmentReportDriverTest, TheFixturesReportAsAPdfHasTheCoverContentsAndChapterPages) {
    SetOrder({8, 9});
    Format().m_bCoverPage = 1;
    Format().m_bContentsPages = 1;
    Format().m_bPageNumbering = 1;
    const char* folder = std::getenv("ZW_REPORT_PDF");
    const std::filesystem::path path =
        std::filesystem::path(folder != nullptr ? folder : testing::TempDir()) / "abutment_report_driver.pdf";
    const report::ReportPdfResult result = report::WriteReportPdf(driver.Run(), path, {210.0, 297.0, 300, 5.0});
    ASSERT_TRUE(result.written) << result.error;
    // Cover, contents and one page each for chapters 8 and 9, which are the real writers here.
    EXPECT_EQ(result.pages, 4);
    EXPECT_EQ(PageKinds(), (std::vector<int>{11, 12, 8, 9}));
    EXPECT_TRUE(messages.Shown().empty());
    if (folder == nullptr) std::filesystem::remove(path);
}

// ---- the result pane ----

class AbutmentResultPaneTest : public AbutmentReportDriverTest {
protected:
    // The pane works in preview mode only: in normal mode laying out and drawing both return
    // false, as the end of the second pane test checks.
    AbutmentResultPaneTest() { document.SetOutputMode(CTamsoloDoc::kOutputPreview); }
    // The array starts with every item false and is handed over whole, so items left out of the
    // list count as not calculated. An item must lie within the array, since the index is not
    // checked.
    void MakeAvailable(std::initializer_list<int> items) {
        AbutmentReportDriver::Availability available{};
        for (int item : items) available[static_cast<std::size_t>(item)] = true;
        driver.SetResultAvailability(available);
    }
    // Makes the item current and lays it out; a following Draw shows pages of this item. The call
    // returns true even for an item that failed or has no pages, so the outcome has to be read
    // from the returned record.
    report::DisplayItemPages Layout(int item) {
        driver.Run().SetCurrentResultItem(item);
        report::DisplayItemPages pages;
        EXPECT_TRUE(driver.Run().LayoutDisplayItem(surface, paper, pages));
        return pages;
    }
    // Page numbers count from 1 within the current item; the result is false for a page the item
    // does not have.
    bool Draw(int page) {
        surface.Clear();
        return driver.Run().DrawDisplayPage(surface, paper, page);
    }
    report::PanePaper paper;  // A4 without unprintable edges
};

TEST_F(AbutmentResultPaneTest, AnItemsPagesAreNumberedFromOneAndItsSecondPageIsEvenWhenMirrored) {
    Install(7, {.lines = 120});
    MakeAvailable({7, 46});
    // A value the pane must ignore: the item's first page is expected as "PAGE 1", not "PAGE 9".
    Format().m_nFirstPageNumber = 9;
    Format().m_bPageNumbering = 1;
    Format().m_bOddEven = 1;
    // Left and right differ so that the exchange is visible: page 1 starts at 30 mm, page 2 at 15
    // mm.
    Format().m_dLeftMargin = 30.0;
    Format().m_dRightMargin = 15.0;
    const report::DisplayItemPages pages = Layout(7);
    EXPECT_EQ(pages.hasPages, 1);
    EXPECT_EQ(pages.pageCount, 3);

    ASSERT_TRUE(Draw(1));
    EXPECT_TRUE(Has(Texts(), "PAGE 1")) << "the pane numbers the item's pages, not the report's";
    EXPECT_TRUE(Has(Texts(), "§8." + std::string(abutment::GetReportChapterName(7, 1))))
        << "chapter index 7 is number 8 in the pane";
    // Kept as a reference, so after Draw(2) it shows the box of the second page.
    const report::ReportPage& page = driver.Context().Page();
    EXPECT_EQ(page.PageBox().left, page.MmToLogical(30.0));
    ASSERT_TRUE(Draw(2));
    EXPECT_TRUE(Has(Texts(), "PAGE 2"));
    EXPECT_EQ(page.PageBox().left, page.MmToLogical(15.0)) << "the second page is an even page: margins exchanged";
    EXPECT_FALSE(Draw(4)) << "past the item's pages";
}

TEST_F(AbutmentResultPaneTest, OnlyAvailableItemsAreLaidOutAndOneFailingItemStopsNoOther) {
    // One chapter object serves three items with different outcomes: 7 has pages, 46 fails and 47
    // has none.
    Install(7, {.lines = 5, .itemsWithoutPages = {47}, .failingItems = {46}});
    MakeAvailable({7, 46, 47});
    const report::DisplayItemPages seven = Layout(7);
    EXPECT_EQ(seven.hasPages, 1) << "item 46 failed before it; item 7 still has its pages";
    EXPECT_EQ(seven.nothingToPrint, 0);
    const report::DisplayItemPages failed = Layout(46);
    EXPECT_EQ(failed.hasPages, 0);
    EXPECT_EQ(failed.nothingToPrint, 0) << "a failed item has no pages, yet not for want of anything to print";
    const report::DisplayItemPages none = Layout(47);
    EXPECT_EQ(none.hasPages, 0);
    // The count is 1 even without pages, so hasPages is what tells whether there is something to
    // show.
    EXPECT_EQ(none.pageCount, 1);
    EXPECT_EQ(none.nothingToPrint, 1) << "an item with its results and no pages has nothing to print";
    EXPECT_FALSE(Draw(1)) << "an item without pages shows none";
    // Item 48 was not available: never laid out.
    const report::DisplayItemPages unavailable = Layout(48);
    EXPECT_EQ(unavailable.hasPages, 0);
    EXPECT_EQ(unavailable.nothingToPrint, 0) << "an item not calculated says nothing";
    EXPECT_FALSE(Draw(1));
    EXPECT_EQ(document.GetOutputMode(), CTamsoloDoc::kOutputPreview);

    document.SetOutputMode(CTamsoloDoc::kOutputNormal);
    report::DisplayItemPages pages;
    // Called directly, because Layout expects success and would report a failure here.
    EXPECT_FALSE(driver.Run().LayoutDisplayItem(surface, paper, pages)) << "outside the pane";
    EXPECT_FALSE(driver.Run().DrawDisplayPage(surface, paper, 1));
}

TEST_F(AbutmentResultPaneTest, APageFormatChangeOrAnyOtherChangeOfTheDocumentMakesThePaneStale) {
    // Lives outside the chapter, so the count carries on when the factory builds a new chapter
    // object.
    int paginations = 0;
    driver.SetChapterFactory(7, [&paginations](abutment::AbutmentReportContext& c) {
        struct Counting : DriverTestChapter {
            Counting(abutment::AbutmentReportContext& c, int& n) : DriverTestChapter(c, 7, {.lines = 5}), n_(n) {}
            // Counts the call and then lays out as the test chapter does, so the pane still gets
            // its pages.
            bool Paginate(graphics::DrawingSurface* s) override {
                ++n_;
                return DriverTestChapter::Paginate(s);
            }
            int& n_;
        };
        return std::make_unique<Counting>(c, paginations);
    });
    MakeAvailable({7});
    Layout(7);
    EXPECT_EQ(paginations, 1);
    Layout(7);
    EXPECT_EQ(paginations, 1) << "nothing changed: the records stand";
    Format().m_dLeftMargin += 5.0;
    Layout(7);
    EXPECT_EQ(paginations, 2) << "the page format changed";
    document.GetHeader().SetText("A2橋台");
    Layout(7);
    EXPECT_EQ(paginations, 3) << "the data title changed";
    // Nothing in the document changed since the last layout; the explicit mark alone has to force
    // the fourth one.
    driver.Run().MarkLayoutStale();
    Layout(7);
    EXPECT_EQ(paginations, 4);
}

}  // namespace
}  // namespace abutment_report_driver_test

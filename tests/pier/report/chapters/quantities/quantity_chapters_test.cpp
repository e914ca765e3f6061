// Chapters 9 "数量計算" and 10 "概算工費" through the report driver on the fixtures: one page and one
// level-0 contents entry each whatever the table's size, the printed chapter number of the print
// order, the result pane's page range, a block taller than the page drawn clipped on its one page,
// and both chapters written as PDF (zw_quantity_chapters/<fixture>.pdf under the test folder, to be
// turned into pictures with pdftoppm -png -r 80 and looked at).

#include "pier/report/chapters/quantities/quantity_chapters.h"

#include "common/model/text/name_tables.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/chapter_pdf.h"
#include "pier/report/support/report_bench.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

// Drives the real report driver against an in-memory recording surface. A test calls Open to load
// a fixture and choose chapters, then Paginate to lay them out, and only then asks for page
// records, contents entries or the texts of a page. All of these share one document, driver,
// surface and print job.
class QuantityChaptersTest : public testing::Test {
protected:
    // A failed ASSERT_TRUE in here returns from Open only; the calling test carries on to its next
    // statement.
    void Open(Fixture fixture, std::initializer_list<int> chapters) {
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        PrintOrder& order = Model().GetPrintOrder();
        // Starting from a fresh PrintOrder drops whatever selection the fixture brought along, so
        // the page counts and chapter numbers depend on the given chapters alone.
        order = PrintOrder();
        for (int chapter : chapters) order.Select(chapter);
        // Chapter 2 of a pile foundation waits for the footing's bending check.
        Model().SetCalcDone(0x20, 1);
        // Without cover and contents pages the page count is that of the chapters themselves,
        // which lets the tests address pages by counting from the first or the last.
        Model().GetPrintForm().m_bCoverPage = 0;
        Model().GetPrintForm().m_bContentsPages = 0;
    }
    pier::CTarvoPCalc& Model() { return document.GetModel(); }
    bool Paginate() {
        // TextsOfPage leaves its page number in the job, so each pagination begins with a new one.
        job = {};
        job.preview = true;
        return driver.BeginPrinting(surface, device, job);
    }
    CPrintPageManageRoot& Pages() { return driver.Context().Pages(); }
    // Gives an empty vector for a chapter without pages, so check the size before indexing the
    // result.
    std::vector<CPrintPageManageInfo> RecordsOf(int chapter) {
        std::vector<CPrintPageManageInfo> records;
        for (int n = 0; n < Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            Pages().GetPage(n, record);
            if (record.m_nChapterIndex == chapter) records.push_back(record);
        }
        return records;
    }
    std::vector<CContentsInfo> Contents() {
        std::vector<CContentsInfo> entries;
        for (int n = 0; n < Pages().GetContentsCount(); ++n) {
            CContentsInfo entry;
            Pages().GetContents(n, entry);
            entries.push_back(entry);
        }
        return entries;
    }
    // Page numbers start at 1. The surface is cleared first because the search must see this
    // page's calls only. The check is EXPECT_TRUE since ASSERT_TRUE cannot be used in a function
    // that returns a value.
    std::vector<std::string> TextsOfPage(int page) {
        surface.Clear();
        job.currentPage = page;
        EXPECT_TRUE(driver.PrintPage(surface, job)) << "page " << page;
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Matches a whole DrawText call, not a part of one: a heading drawn in two pieces would not be
    // found by its full text.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the globals scope encloses everything else, the message service exists before it
    // is installed, and the document outlives the driver that was built on it.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    // A4 upright in millimetres, at the same resolution of 600 as the recording surface.
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
};

TEST_F(QuantityChaptersTest, EachChapterIsOnePageWithOneEntryUnderItsPrintedNumber) {
    // Chapter 2 is selected as well so that the printed numbers differ from the chapter indexes: 9
    // prints as 2 and 10 as 3.
    Open(Fixture::PileSi4, {2, 9, 10});
    ASSERT_TRUE(Paginate());
    EXPECT_TRUE(messages.Shown().empty());
    Pages().SetPrintSetActive(true);
    for (int chapter : {9, 10}) {
        SCOPED_TRACE(chapter);
        const auto records = RecordsOf(chapter);
        // Ends the test unless there is exactly one record, because the checks after the loop
        // index element 0.
        ASSERT_EQ(records.size(), 1u);
        const auto contents = Contents();
        const auto entries = std::count_if(contents.begin(), contents.end(), [&](const CContentsInfo& e) {
            return e.m_nLevel == 0 && e.m_strTitle == GetChapterName(chapter, 1);
        });
        EXPECT_EQ(entries, 1);
    }
    // The print order puts chapter 9 second and chapter 10 third.
    EXPECT_EQ(RecordsOf(9)[0].m_nChapterNumber, 2);
    EXPECT_EQ(RecordsOf(10)[0].m_nChapterNumber, 3);
    // Chapters 9 and 10 close the print order with one page each, so they are the last two pages
    // however many chapter 2 takes.
    const int last = driver.PageCount();
    const auto quantities = TextsOfPage(last - 1);
    EXPECT_TRUE(Has(quantities, "§2.数量計算")) << ::testing::PrintToString(quantities);
    EXPECT_TRUE(Has(quantities, "杭(φ1000)"));  // the fixture's piles are 1.0 m across
    const auto cost = TextsOfPage(last);
    EXPECT_TRUE(Has(cost, "§3.概算工費"));
    EXPECT_TRUE(Has(cost, "合　計"));
    // Printing stamps no result item.
    CContentsInfo entry;
    int first = 0;
    EXPECT_FALSE(Pages().FindItemFirstPage(10, entry, first));
}

TEST_F(QuantityChaptersTest, ABlockTallerThanThePageIsDrawnClippedOnItsOnePage) {
    Open(Fixture::DirectSi4, {9, 10});
    // The size is in tenths of a point. Even the 17 rows of the shorter table need 17 × 1.2 × 60 =
    // 1224 pt, against about 842 pt for the height of A4.
    Model().GetPrintForm().m_bodyFont.m_nSize = 600;  // 60 pt: 20 rows of 1.2 T pass any page
    ASSERT_TRUE(Paginate());
    // Two pages for two chapters shows that the overflowing rows open no continuation page.
    ASSERT_EQ(driver.PageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        const auto texts = TextsOfPage(page);
        EXPECT_TRUE(Has(texts, page == 1 ? "コンクリート" : "合　計")) << page;
        EXPECT_FALSE(surface.CallsOf(Kind::SetClipRect).empty()) << page;
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(QuantityChaptersTest, TheResultPaneStampsTheItemsPages) {
    Open(Fixture::DirectGravity2, {9, 10});
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    // Every item is switched off before 9 and 10 are switched on, so the fixture's own
    // availability flags have no influence.
    for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    for (int item : {9, 10}) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;
    report::PanePaper paper;
    for (int item : {9, 10}) {
        SCOPED_TRACE(item);
        // The driver lays out the item set here, and the page drawn below belongs to that layout,
        // so the three calls keep this order for each item.
        driver.SetCurrentResultItem(item);
        pier::DisplayItemPages pages;
        ASSERT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        EXPECT_EQ(pages.hasPages, 1);
        EXPECT_EQ(pages.pageCount, 1);
        // Removes what the layout and the previous item may have recorded before the texts are
        // collected.
        surface.Clear();
        ASSERT_TRUE(driver.DrawDisplayPage(surface, paper, 1));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        // The pane's heading number is the item index plus one, 9 giving §10, and not the place in
        // the print order, which would be 1 and 2 here.
        EXPECT_TRUE(Has(texts, item == 9 ? "§10.数量計算" : "§11.概算工費")) << ::testing::PrintToString(texts);
    }
}

// The blocks measure what they draw, heading and table: 2 lines of heading room and the table.
class QuantityBlocks : public testing::TestWithParam<Fixture> {};

TEST_P(QuantityBlocks, EachBlockDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::QuantityChapter quantities(bench.context);
    pier::CostChapter cost(bench.context);
    // Pile foundations have one more row in both tables: 18 instead of 17 for the quantities, 20
    // instead of 19 for the cost.
    const bool piles = bench.document.GetModel().GetVolume().m_bPile != 0;
    const report::ReportPage& page = bench.context.Page();
    // A null surface measures the title without drawing it.
    const int heading = page.PrintChapterTitle(nullptr, 0, 1, "数量計算");
    // Multiplying before dividing keeps the factor 1.2 in integer arithmetic: a font height of 83
    // gives 996 / 10 = 99. The row is rounded once and then multiplied, so 18 rows are 1782, not
    // 1792.
    const int row = page.Metrics().bodyFontHeight * 12 / 10;
    EXPECT_EQ(ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) { return quantities.PrintBlock(s, y, 1); },
                                    "quantities"),
              heading + bench.Pitch() + (piles ? 18 : 17) * row);
    EXPECT_EQ(ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) { return cost.PrintBlock(s, y, 1); },
                                    "cost"),
              heading + bench.Pitch() + (piles ? 20 : 19) * row);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QuantityBlocks, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             // GoogleTest builds the test name from this text, so fixture names
                             // must be unique and made of letters, digits and underscores.
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

class QuantityChaptersPdf : public testing::TestWithParam<Fixture> {};

TEST_P(QuantityChaptersPdf, BothChaptersAreWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam(), document));
    const std::string name = report_fixtures::FixtureName(GetParam());
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {9, 10}, "zw_quantity_chapters", name);
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_EQ(written.pages, 2);
    EXPECT_TRUE(messages.Shown().empty());
    // A body font of 40 pt: the tables pass the page's foot and are cut at the body's edge.
    document.GetModel().GetPrintForm().m_bodyFont.m_nSize = 400;
    // The suffix gives the second PDF its own file name, so the normal one stays available for
    // viewing.
    const pier::ReportPdfResult tall =
        report_test::WriteChapterPdf(document, {9, 10}, "zw_quantity_chapters", name + "_tall", std::nullopt, name);
    ASSERT_TRUE(tall.written) << tall.error;
    // At 40 pt a row is 48 pt high, so 17 rows take 816 pt before any heading, and still each
    // chapter counts one page.
    EXPECT_EQ(tall.pages, 2);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QuantityChaptersPdf, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test

// Chapter 8 "安定計算" on the fixtures through the report driver: pages and contents in detailed and
// summary print, print states 0/1/2, the result pane's items 59 to 62, the split of the result list
// by hand, the eccentricity e = |M| / V by hand, a pile foundation, and a page too small for a unit.
// The chapter is written as PDF (zw_stability_chapter/<fixture>.pdf under the test folder).

#include "pier/report/chapters/stability/stability_chapter.h"

#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_case_sections.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/chapters/stability/stability_test_support.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/chapter_pdf.h"
#include "pier/report/support/report_bench.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stability_chapter_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;
using report_test::ReportBench;

// Drives the real report driver over a loaded document and reads the outcome back through a
// recording surface. A test calls Open, changes the model or its print settings, and then calls
// Paginate, since the layout is taken from the model at that moment. Records and Contents read
// what pagination stored, while TextsOfPage and AllTexts print the pages again and collect the
// strings drawn. The surface and the job are shared by all these steps, so each page print clears
// the surface first.
class StabilityChapterTest : public testing::Test {
protected:
    // Loads the document and leaves chapter 8 as the one chapter selected, with no cover or
    // contents pages, so that page counts cover this chapter alone. The ASSERT returns from this
    // helper only: after a failed load the test body still runs on. Tests that need contents pages
    // or the summary print set them after this call, because it resets the print order.
    void Open(Fixture fixture) {
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        PrintOrder& order = Model().GetPrintOrder();
        // Assigning a default order first drops whatever selection the loaded document brought, so
        // Select(8) starts from a known state.
        order = PrintOrder();
        order.Select(8);
        Model().GetPrintForm().m_bCoverPage = 0;
        Model().GetPrintForm().m_bContentsPages = 0;
    }
    pier::CTarvoPCalc& Model() { return document.GetModel(); }
    void SetDetail(int detail) { Model().GetPrintOrder().GetRecord(8)->m_bDetail = detail; }
    // Direction 0 is the bridge axis and 1 the direction across it; index counts from 0 within
    // that direction's results. State 0 leaves the case out of the detailed pages, and state 1
    // prints it in short form. Takes effect at the next Paginate.
    void SetPrintState(int direction, int index, int state) {
        Model().GetSafetyResult(direction, index)->m_caseRecord.m_nPrintSetting = state;
    }
    // Starts from a fresh job, so the page number of an earlier print does not carry over. The
    // driver's result is returned unasserted, because one test expects pagination to fail.
    bool Paginate() {
        job = {};
        job.preview = true;
        return driver.BeginPrinting(surface, device, job);
    }
    CPrintPageManageRoot& Pages() { return driver.Context().Pages(); }
    // Copies the page records that belong to chapter 8 in page order; records of other chapters
    // are skipped. Records are counted from 0 here, while pages are printed from 1.
    std::vector<CPrintPageManageInfo> Records() {
        std::vector<CPrintPageManageInfo> records;
        for (int n = 0; n < Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            Pages().GetPage(n, record);
            if (record.m_nChapterIndex == 8) records.push_back(record);
        }
        return records;
    }
    // Copies the contents entries in order. In the checks below, level 0 is the chapter, level 1 a
    // section and level 2 a single load case.
    std::vector<CContentsInfo> Contents() {
        std::vector<CContentsInfo> entries;
        for (int n = 0; n < Pages().GetContentsCount(); ++n) {
            CContentsInfo entry;
            Pages().GetContents(n, entry);
            entries.push_back(entry);
        }
        return entries;
    }
    // Needs a successful Paginate first. The page number starts at 1. Clearing the surface keeps
    // strings of earlier pages or measurements out of the result. A failed print is reported but
    // does not stop the loop over the remaining pages.
    std::vector<std::string> TextsOfPage(int page) {
        surface.Clear();
        job.currentPage = page;
        EXPECT_TRUE(driver.PrintPage(surface, job)) << "page " << page;
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    std::vector<std::string> AllTexts() {
        std::vector<std::string> all;
        for (int page = 1; page <= driver.PageCount(); ++page) {
            const auto texts = TextsOfPage(page);
            all.insert(all.end(), texts.begin(), texts.end());
        }
        return all;
    }
    // Matches whole draw calls only: a title drawn with further text in the same call is not
    // counted. HasPrefix serves those cases.
    static int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test that does not scan the rest of the string.
    static bool HasPrefix(const std::vector<std::string>& texts, const std::string& head) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
    }
    // Counts the page records that start at the forces part of a case in the given direction. A
    // case that began further down another case's page would have no such record, so a count equal
    // to the number of printed cases also shows that each one opens a page.
    int CaseRecords(int direction) {
        const auto records = Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const CPrintPageManageInfo& r) {
            return r.m_nStartSection == pier::StabilityChapter::kDirections && r.Position(1) == direction &&
                   r.Position(3) == pier::StabilityChapter::kForcesPart;
        }));
    }
    // The chapter number is 1, not 8: the heading numbers the chapter by its place in this print,
    // where it is the only one.
    std::string SectionTitle(int section, const std::string& title) {
        return driver.Context().Page().SectionTitleText(1, section, title);
    }

    // The order of these members matters, as they are destroyed in reverse: the message service
    // outlives its installation, and the document outlives the driver that refers to it.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
};

TEST_F(StabilityChapterTest, DetailedPrintStartsEveryCaseOnAPageAndRecordsTheContents) {
    Open(Fixture::DirectSi4);
    // More than one case per direction is required; with a single one, numbering that restarts
    // across the axis and page starts for each case would hardly be tested.
    const int counts[2] = {Model().GetSafetyResultCount(0), Model().GetSafetyResultCount(1)};
    ASSERT_GT(counts[0], 1);
    ASSERT_GT(counts[1], 1);
    ASSERT_TRUE(Paginate());
    EXPECT_TRUE(messages.Shown().empty());
    Pages().SetPrintSetActive(true);
    for (int d = 0; d < 2; ++d) EXPECT_EQ(CaseRecords(d), counts[d]) << d;

    const auto contents = Contents();
    std::vector<std::pair<int, std::string>> heads;
    std::vector<int> caseNumbers;
    for (const CContentsInfo& e : contents) {
        // Chapter and section entries are compared as one ordered list, while the case entries are
        // checked by number alone; their third number is the one shown in "(n)".
        if (e.m_nLevel <= 1) heads.emplace_back(e.m_nLevel, e.m_strTitle);
        if (e.m_nLevel == 2) caseNumbers.push_back(e.m_nNumbers[2]);
    }
    // The last section is listed as "計算結果集計" in the contents but headed "安定計算結果一覧表" on its page,
    // so the two titles are checked separately.
    const std::vector<std::pair<int, std::string>> expected{
        {0, "安定計算"}, {1, "設計条件"}, {1, "橋軸方向の安定計算"}, {1, "橋軸直角方向の安定計算"}, {1, "計算結果集計"}};
    EXPECT_EQ(heads, expected);
    // Level 2: each case by the number its page heads it with, "(n)" for the n-th of its direction's
    // list: 1 … 5 along the bridge axis, then again 1 … 5 across it (not 6 … 10).
    ASSERT_EQ(static_cast<int>(caseNumbers.size()), counts[0] + counts[1]);
    for (std::size_t k = 0; k < caseNumbers.size(); ++k) {
        // With 5 cases along the axis, k = 4 gives 5, and k = 5 gives 5 − 5 + 1 = 1, the first
        // case across it.
        const int expectedNumber = k < static_cast<std::size_t>(counts[0]) ? static_cast<int>(k) + 1 : static_cast<int>(k) - counts[0] + 1;
        EXPECT_EQ(caseNumbers[k], expectedNumber) << "contents entry " << k << " numbers its case apart from its page";
    }

    const auto texts = AllTexts();
    // A count of 1 also shows that a direction's heading stands above its first case only and is
    // not repeated for the later ones.
    EXPECT_EQ(Count(texts, SectionTitle(1, "設計条件")), 1);
    EXPECT_EQ(Count(texts, SectionTitle(2, "橋軸方向の安定計算")), 1);
    EXPECT_EQ(Count(texts, SectionTitle(3, "橋軸直角方向の安定計算")), 1);
    EXPECT_EQ(Count(texts, SectionTitle(4, "安定計算結果一覧表")), 1);
    // These headings are drawn once per case, so each total is the sum over both directions; a
    // part lost from a single case would lower it.
    EXPECT_EQ(Count(texts, "1)転倒に対する安定"), counts[0] + counts[1]);
    EXPECT_EQ(Count(texts, "2)滑動に対する安定"), counts[0] + counts[1]);
    EXPECT_EQ(Count(texts, "滑動に対する安全率 f"), counts[0] + counts[1]);
    EXPECT_EQ(Count(texts, "3)地盤反力度"), counts[0] + counts[1]);
    EXPECT_EQ(Count(texts, "4)地盤の許容支持力"), counts[0] + counts[1]);
    // Across the step the correction is written out for every case.
    EXPECT_EQ(Count(texts, "■補正しない場合の地盤反力度の計算"), counts[1 - Model().GetStepDirection()]);
    EXPECT_TRUE(HasPrefix(texts, "(1)" + pier::stability::FormatCaseTitle(Model(), 0, 0)));
}

TEST_F(StabilityChapterTest, PrintStatesChooseTheCasesAndADirectionWithoutPrintedCasesKeepsItsList) {
    Open(Fixture::DirectGravity2);
    const int across = Model().GetSafetyResultCount(1);
    ASSERT_GT(Model().GetSafetyResultCount(0), 2);
    // In direction 0 the first case is left out, the second is short and the rest keep their
    // state; direction 1 prints no case at all. The assertion above leaves at least one case
    // beyond the two that are changed.
    SetPrintState(0, 0, 0);
    SetPrintState(0, 1, 1);
    for (int i = 0; i < across; ++i) SetPrintState(1, i, 0);
    ASSERT_TRUE(Paginate());
    Pages().SetPrintSetActive(true);
    EXPECT_EQ(CaseRecords(0), Model().GetSafetyResultCount(0) - 1);
    EXPECT_EQ(CaseRecords(1), 0);
    const auto texts = AllTexts();
    EXPECT_FALSE(HasPrefix(texts, "(1)" + pier::stability::FormatCaseTitle(Model(), 0, 0)));
    // Leaving out the first case does not renumber the others: the second keeps "(2)", its place
    // in the full result list.
    EXPECT_TRUE(HasPrefix(texts, "(2)" + pier::stability::FormatCaseTitle(Model(), 0, 1)));
    // The contents list the first printed case as its page does, 2, whatever case is left out before it.
    std::vector<int> caseNumbers;
    for (const CContentsInfo& e : Contents())
        if (e.m_nLevel == 2) caseNumbers.push_back(e.m_nNumbers[2]);
    ASSERT_FALSE(caseNumbers.empty());
    EXPECT_EQ(caseNumbers.front(), 2) << "the contents number the case (2) apart from its page";
    // Print state 1: the sliding check is its safety factor alone, under the part's heading.
    const int full = Model().GetSafetyResultCount(0) - 2;
    // The short case has the heading but not the row label. With 5 results, full = 5 − 2 = 3, so
    // the heading is expected 4 times and the label 3 times.
    EXPECT_EQ(Count(texts, "2)滑動に対する安定"), full + 1);
    EXPECT_EQ(Count(texts, "滑動に対する安全率 f"), full);
    // The first printed case carries the direction's heading.
    EXPECT_EQ(Count(texts, SectionTitle(2, "橋軸方向の安定計算")), 1);
    EXPECT_FALSE(HasPrefix(texts, SectionTitle(3, "橋軸直角方向の安定計算")));
    // The lists: the bridge axis under the heading, the perpendicular direction still listed.
    const auto records = Records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const CPrintPageManageInfo& r) {
                                return r.m_nStartSection == pier::StabilityChapter::kSummary && r.Position(2) == 0 &&
                                       r.Position(3) == 0;
                            }),
              2);
    // The direction without printed cases uses up no section number, so the result list moves up
    // from section 4 to section 3.
    EXPECT_EQ(Count(texts, SectionTitle(3, "安定計算結果一覧表")), 1);
}

TEST_F(StabilityChapterTest, SummaryPrintIsTheChapterTitleAndTheListsAlone) {
    Open(Fixture::DirectSi4);
    SetDetail(0);
    ASSERT_TRUE(Paginate());
    Pages().SetPrintSetActive(true);
    // This loop would also pass on an empty list; the chapter title counted below proves that the
    // chapter was printed.
    for (const CPrintPageManageInfo& r : Records()) EXPECT_EQ(r.m_nStartSection, 0);
    for (const CContentsInfo& e : Contents()) EXPECT_EQ(e.m_nLevel, 0) << e.m_strTitle;
    const auto texts = AllTexts();
    EXPECT_EQ(Count(texts, driver.Context().Page().ChapterTitleText(1, "安定計算")), 1);
    EXPECT_EQ(Count(texts, "1)転倒に対する安定"), 0);
    EXPECT_FALSE(HasPrefix(texts, SectionTitle(1, "設計条件")));
}

// A writer's -1 (a result whose load case is gone) is not added as a height: the chapter fails.
TEST_F(StabilityChapterTest, AMissingLoadCaseFailsThePagination) {
    Open(Fixture::DirectSi4);
    // 999 stands for an index that no load case of the model has, so the result remains but its
    // load case cannot be found.
    Model().GetSafetyResult(1, 0)->m_caseRecord.m_nCaseIndex = 999;
    EXPECT_FALSE(Paginate());
    ASSERT_FALSE(messages.Shown().empty());
    // The last message shown must name the chapter, so that the user can tell which part of the
    // report failed.
    EXPECT_NE(messages.Shown().back().text.find("安定計算"), std::string::npos) << messages.Shown().back().text;
}

TEST_F(StabilityChapterTest, APileFoundationsResultsAreNotReadAsADirectFoundations) {
    Open(Fixture::PileSi4);
    ASSERT_GT(Model().GetSafetyResultCount(0), 0);
    // The pile document does hold safety results, so their number alone cannot tell the foundation
    // type; the count of direct-foundation results can, and it is 0 here.
    EXPECT_EQ(pier::stability::DirectResultCount(Model(), 0), 0);
    ASSERT_TRUE(Paginate());
    Pages().SetPrintSetActive(true);
    for (const CPrintPageManageInfo& r : Records()) EXPECT_EQ(r.m_nStartSection, 0);
}

TEST_F(StabilityChapterTest, APileFoundationPrintsItsTitleAndNoteWithoutDirectFoundationDataOrEmptySections) {
    for (Fixture fixture : {Fixture::PileSi4, Fixture::PileGravity4}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        for (int detail : {1, 0}) {
            // The same document is opened again for each detail setting, so the print settings of
            // the previous round do not reach the next one.
            Open(fixture);
            SetDetail(detail);
            // With contents pages on, a section entry with nothing under it would show up. They do
            // not disturb the count of one below, because Records keeps chapter 8 only.
            Model().GetPrintForm().m_bContentsPages = 1;
            ASSERT_TRUE(Paginate());
            Pages().SetPrintSetActive(true);
            EXPECT_EQ(Records().size(), 1u);
            const auto texts = AllTexts();
            EXPECT_EQ(Count(texts, pier::StabilityChapter::kPileFoundationNote), 1) << ::testing::PrintToString(texts);
            // Each title is looked for both with its section number and bare, since a heading and
            // a table caption are drawn differently.
            for (const char* direct : {"設計条件", "計算結果集計", "安定計算結果一覧表", "許容支持力度", "地盤データ"})
                EXPECT_FALSE(HasPrefix(texts, SectionTitle(1, direct)) || HasPrefix(texts, direct)) << direct;
            // The contents hold the chapter alone: no entry of a section with nothing under it.
            for (const CContentsInfo& entry : Contents()) EXPECT_EQ(entry.m_nLevel, 0) << entry.m_strTitle;
        }
    }
}

TEST_F(StabilityChapterTest, ADirectFoundationWithResultsKeepsItsSummarySectionAndEntry) {
    Open(Fixture::DirectSi4);
    Model().GetPrintForm().m_bContentsPages = 1;
    SetDetail(1);
    ASSERT_TRUE(Paginate());
    bool summaryListed = false;
    // The counterpart of the pile test: it guards against dropping the summary entry from a
    // foundation that has results.
    for (const CContentsInfo& entry : Contents()) summaryListed = summaryListed || entry.m_strTitle == "計算結果集計";
    EXPECT_TRUE(summaryListed) << "with results the summary keeps its entry";
}

TEST_F(StabilityChapterTest, TheResultPaneShowsEachItemUnderItsFixedNumber) {
    Open(Fixture::DirectSi4);
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    // Every item is switched off first, so the availability stored in the document cannot affect
    // the pane; then item 8 and the four items under test are switched on.
    for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
    for (int item : {8, 59, 60, 61, 62}) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;
    report::PanePaper paper;
    const struct {
        int item;
        int number;
        const char* title;
        // For the two direction items the lower bound is the number of cases, as each case starts
        // a page of its own; a long case may add more.
        int pages;  // at least
    } cases[] = {{59, 1, "設計条件", 1},
                 {60, 2, "橋軸方向の安定計算", Model().GetSafetyResultCount(0)},
                 {61, 3, "橋軸直角方向の安定計算", Model().GetSafetyResultCount(1)},
                 {62, 4, "安定計算結果一覧表", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The current item must be set before both layout and drawing: neither call is given the
        // item number.
        driver.SetCurrentResultItem(c.item);
        pier::DisplayItemPages pages;
        ASSERT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        EXPECT_EQ(pages.hasPages, 1);
        EXPECT_GE(pages.pageCount, c.pages);
        // Drops anything recorded during layout, so the count of 1 below refers to page 1 alone.
        surface.Clear();
        ASSERT_TRUE(driver.DrawDisplayPage(surface, paper, 1));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        // The pane heads its sections with chapter number 9, unlike the 1 of the printed report,
        // while the section number stays the same whichever item is shown.
        EXPECT_EQ(Count(texts, driver.Context().Page().SectionTitleText(9, c.number, c.title)), 1)
            << ::testing::PrintToString(texts);
    }
}

TEST_F(StabilityChapterTest, UnitsTallerThanThePageGetAPageEachAndThePassEnds) {
    Open(Fixture::DirectSi4);
    Model().GetPrintForm().m_bodyFont.m_nSize = 900;  // 90 pt: not one row group fits a page
    // A unit that does not fit even on an empty page must still be placed there; if it were put
    // off to the next page each time, this call would not return.
    ASSERT_TRUE(Paginate());
    EXPECT_GT(driver.PageCount(), Model().GetSafetyResultCount(0) + Model().GetSafetyResultCount(1));
    // Only the printing matters here: TextsOfPage reports any page that fails, and the strings are
    // dropped.
    for (int page = 1; page <= driver.PageCount(); ++page) TextsOfPage(page);
}

// The rows of the result list that fit: n = (R − r − 3) / 3, at least 1, with R whole lines below y
// and r the lines kept for the heading (worked by hand for each line of the table).
TEST(StabilitySummarySplit, RowsFitByTheLinesLeft) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::StabilityChapter chapter(bench.context);
    // Four results are enough for the largest split in the table: starting at row 1 with 3 rows
    // needs rows 1 to 3, so the available results do not cut a worked value short.
    ASSERT_GE(bench.document.GetModel().GetSafetyResultCount(0), 4);
    ASSERT_GE(bench.document.GetModel().GetSafetyResultCount(1), 4);
    const report::ReportPage& page = bench.context.Page();
    const struct {
        int direction, kind, first, lines;
        bool firstOnPage;
        int rows;
    } cases[] = {
        {0, 0, 0, 12, true, 2},   // (12 − 2 − 3) / 3 = 2: the heading keeps 2 lines
        {0, 0, 1, 12, false, 3},  // (12 − 0 − 3) / 3 = 3
        {1, 0, 0, 12, true, 3},   // the heading stands above the bridge axis' list only
        {0, 1, 0, 12, false, 2},  // (12 − 1 − 3) / 3 = 2: a blank line above the table
        {0, 1, 0, 12, true, 3},
        {0, 0, 0, 3, true, 1},    // not one row fits: one row all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction << "/" << c.kind << "/" << c.first << "/" << c.lines);
        // Places y so that 12 lines leave 12.5 pitches to the bottom of the page. The extra half
        // line is lost when whole lines are counted, and it keeps rounding from turning 12 into
        // 11.
        const int y = page.GetPageHeight() - c.lines * bench.Pitch() - bench.Pitch() / 2;
        int last = -1;
        const int available = bench.document.GetModel().GetSafetyResultCount(c.direction) - c.first;
        const bool more = chapter.SplitSummaryRows(c.direction, y, c.first, last, c.kind, c.firstOnPage);
        // A list that ends early limits the rows, and then nothing is left over. The last index is
        // inclusive: first = 1 with 3 rows gives last = 3.
        const int rows = std::min(c.rows, available);
        EXPECT_EQ(last, c.first + rows - 1);
        EXPECT_EQ(more, rows < available);
    }
}

// e = |M| / V: M = −150, V = 600 give e = 0.250 m (a negative moment, a positive e); B / 6 with
// B = 1.2 m is 0.200 m, which e exceeds.
TEST(StabilityCaseSectionsTest, TheEccentricityRowDividesTheAbsoluteMoment) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    // The cast to a reference throws if the result is not of the direct-foundation type, so the
    // test cannot go on with a wrong record.
    auto& result = dynamic_cast<CTarvoSafetyFoundResult&>(*bench.document.GetModel().GetSafetyResult(0, 0));
    result.m_caseRecord.m_dM = -150.0;
    result.m_caseRecord.m_dV = 600.0;
    // No calculation runs after M and V are changed, so the allowable value and the verdict are
    // set by hand to agree with them: 0.25 exceeds 0.2, hence not OK.
    result.m_checkRecord.m_bEccentricityOrdinary = 1;
    result.m_checkRecord.m_dEAllow = 0.2;
    result.m_checkRecord.m_bEccentricityOK = 0;
    pier::StabilityCaseSections sections(bench.context);
    const int height = report_test::ExpectSectionContract(
        bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintEccentricityRow(s, y, 0, result, 0); },
        "eccentricity");
    EXPECT_EQ(height, 2 * bench.Pitch());
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    for (const char* text : {"0.250", "150.0", "600.0", "＞", "0.200", "OUT"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << ::testing::PrintToString(texts);
    // Checks the formula apart from the row, so a failure shows whether the value or its printing
    // is wrong.
    EXPECT_DOUBLE_EQ(pier::stability::Eccentricity(-150.0, 600.0), 0.25);
}

// The stepped rock face: every sub-part, with its figures, draws what it measures; the heading is
// "5)" after the bearing capacity and "4)" without it; sub-part 0 is 39 mm and 3 lines high (one line
// more below another unit).
TEST(StabilityRockFace, SubPartsFiguresAndTheHeadingNumber) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    const int step = model.GetStepDirection();
    // The loops below need a model with this check in its step direction; the assertion stops the
    // test if the document no longer provides one.
    ASSERT_TRUE(pier::stability::HasRockFaceCheck(model, step));
    pier::StabilityCaseSections sections(bench.context);
    for (int bearing : {1, 0}) {
        model.GetSafetyDirectInfo().m_bBearingCapacityCheck = bearing;
        for (int sub = 0; sub < pier::StabilityCaseSections::kRockFaceSubParts; ++sub)
            for (bool first : {true, false}) {
                // The contract helper returns the height and leaves the drawn strings on the
                // bench's surface, where the heading is looked up afterwards.
                const int h = report_test::ExpectSectionContract(
                    bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintRockFacePart(s, y, step, 0, sub, first); },
                    "rock face " + std::to_string(sub));
                EXPECT_GT(h, 0) << sub;
                if (sub == 0) {
                    EXPECT_EQ(h, bench.Mm(39.0) + (first ? 3 : 4) * bench.Pitch());
                    std::vector<std::string> texts;
                    for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
                    EXPECT_NE(std::find(texts.begin(), texts.end(),
                                        bearing ? "5)段切りされた岩盤面の安全度" : "4)段切りされた岩盤面の安全度"),
                              texts.end());
                }
            }
    }
}

// Every writer of a case measures what it draws, on each fixture with direct-foundation results.
class StabilityWriters : public testing::TestWithParam<Fixture> {};

TEST_P(StabilityWriters, EachPartDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::StabilityChapter chapter(bench.context);
    pier::StabilityCaseSections sections(bench.context);
    // The condition blocks are checked before the return below, so they are covered for pile
    // foundations too.
    for (int block = 0; block < 3; ++block)
        report_test::ExpectSectionContract(
            bench, [&](graphics::DrawingSurface* s, int y) { return chapter.PrintConditionBlock(s, y, 1, 1, block, false); },
            "block " + std::to_string(block));
    // Without direct-foundation results there is no case 0 for the case writers, so a pile
    // document ends here and counts as passed.
    if (pier::stability::DirectResultCount(bench.document.GetModel(), 0) == 0) return;
    for (int d = 0; d < 2; ++d)
        for (bool first : {true, false}) {
            SCOPED_TRACE(d);
            EXPECT_GT(report_test::ExpectSectionContract(
                          bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintCaseForces(s, y, 1, 2, d, 0, first); },
                          "forces"),
                      0);
            EXPECT_GT(report_test::ExpectSectionContract(
                          bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintOverturningCheck(s, y, d, 0, first); },
                          "overturning"),
                      0);
            // Measured and drawn heights must agree here as well, but unlike for the two writers
            // above, a height of zero is not rejected.
            report_test::ExpectSectionContract(
                bench, [&](graphics::DrawingSurface* s, int y) { return chapter.PrintSummaryBlock(s, y, 1, 4, d, 0, 1); },
                "summary");
        }
}

// The document's name becomes part of the test name, so a failure shows which one it was.
// GoogleTest requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fixtures, StabilityWriters, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

// Written without the shared test class, so it sets up its own globals and message recorder. The
// recorder is not cleared between the three exports, so each message check covers everything shown
// up to that point.
TEST(StabilityChapterPdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(Fixture::DirectSi4, document));
    const pier::ReportPdfResult written =
        report_test::WriteChapterPdf(document, {8}, "zw_stability_chapter", "direct_si_ed4", std::nullopt, "P1");
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, 4);
    EXPECT_TRUE(messages.Shown().empty());
    // A pile pier whose own stability calculation was run (as the fixture's was): the chapter prints
    // its title and note on one page, with no message.
    pier::CVelquinDoc pile;
    ASSERT_TRUE(report_fixtures::Open(Fixture::PileSi4, pile));
    pier::CTarvoPCalc& model = pile.GetModel();
    // Shows that the calculation counts as done beforehand, so that the refusal further down can
    // be put down to clearing it.
    ASSERT_NE(model.IsCalcDone(pier::CalcBit::Stability, 0), 0);
    const pier::ReportPdfResult piles =
        report_test::WriteChapterPdf(pile, {8}, "zw_stability_chapter", "pile_si_ed4", std::nullopt, "P2");
    ASSERT_TRUE(piles.written) << piles.error;
    EXPECT_EQ(piles.pages, 1);
    EXPECT_TRUE(messages.Shown().empty());
    // Its stability calculation undone: refused, with the message naming it.
    model.ClearCalcDone(pier::CalcBit::Stability);
    // The same file name was written successfully just before, so a file on disk proves nothing
    // here; the returned flag and the message are checked instead.
    const pier::ReportPdfResult refused =
        report_test::WriteChapterPdf(pile, {8}, "zw_stability_chapter", "pile_si_ed4", std::nullopt, "P2");
    EXPECT_FALSE(refused.written);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "[安定計算]は安定計算を終了しないと印刷できません");
}

}  // namespace
}  // namespace stability_chapter_test

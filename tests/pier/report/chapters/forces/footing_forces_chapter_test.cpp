// Chapter 2 "底版中心作用力" through the report driver on the fixtures: its sections in order and
// numbered without gaps when printed, by their fixed numbers in the result pane; the pages its groups
// start; its contents entries by the contents depth; the summary print; a direction without cases.
//
// A4 at 600 dpi printed to its edges, the page format's margins.

#include "pier/report/chapters/forces/chapter_test.h"

#include "pier/report/driver/pier_report_driver.h"
#include "pier/model/document/velquin_doc.h"

#include <algorithm>
#include <map>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;
using Chapter = pier::FootingForcesChapter;

// Runs the chapter through the real driver: Open loads a fixture and selects what to print,
// Paginate fills the page records and contents entries, and TextsOfPage then draws one page on the
// recording surface to read its texts. Anything read from Pages belongs to the last Paginate, so a
// test that changes the model has to recalculate and paginate again before it looks.
class FootingForcesChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture) {
        // A fatal assertion in a helper leaves only the helper. The test that called it runs on,
        // with the failure recorded.
        ASSERT_TRUE(report_fixtures::Open(fixture, document));
        driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
        PrintOrder& order = Model().GetPrintOrder();
        // The order is replaced before chapter 2 is selected, so no selection of the fixture's
        // carries over. With this chapter alone in print its headings count from 1: "§1." and "1-1
        // .", although its index is 2.
        order = PrintOrder();
        order.Select(2);
        // Without cover and contents pages the chapter begins on page 1, and the record at index n
        // describes page n + 1. The tests rely on this when they look up records by page number.
        Model().GetPrintForm().m_bCoverPage = 0;
        Model().GetPrintForm().m_bContentsPages = 0;
    }
    pier::CTarvoPCalc& Model() { return document.GetModel(); }
    void Recalculate() { ASSERT_NE(Model().CalcStability(), 0); }
    void SetDetail(bool detailed) { Model().GetPrintOrder().GetRecord(2)->m_bDetail = detailed ? 1 : 0; }
    bool Paginate() {
        // A fresh job for each pagination, since TextsOfPage leaves the page it last drew in
        // currentPage.
        job = {};
        job.preview = true;
        return driver.BeginPrinting(surface, device, job);
    }
    CPrintPageManageRoot& Pages() {
        // The print set is switched on at each access, so the readers below do not depend on what
        // was active before.
        driver.Context().Pages().SetPrintSetActive(true);
        return driver.Context().Pages();
    }
    // Returns copies, which a test may keep across a later Paginate to compare the layouts before
    // and after a change.
    std::vector<CPrintPageManageInfo> Records() {
        std::vector<CPrintPageManageInfo> records;
        for (int n = 0; n < Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            Pages().GetPage(n, record);
            records.push_back(record);
        }
        return records;
    }
    // The level-1 contents entries: number → title.
    std::map<int, std::string> Sections() {
        std::map<int, std::string> sections;
        for (int n = 0; n < Pages().GetContentsCount(); ++n) {
            CContentsInfo entry;
            Pages().GetContents(n, entry);
            // The map is keyed by the section number, so a number given twice keeps only the later
            // title. Two sections both numbered 3 would leave one entry too few, and the
            // comparison with the expected map fails.
            if (entry.m_nLevel == 1) sections[entry.m_nNumbers[1]] = entry.m_strTitle;
        }
        return sections;
    }
    std::vector<std::string> TextsOfPage(int page) {
        // The surface gathers calls until it is cleared. Without this, headings of pages drawn
        // earlier would be found again and counted on this page too.
        surface.Clear();
        job.currentPage = page;
        EXPECT_TRUE(driver.PrintPage(surface, job)) << "page " << page;
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Compares whole texts, not parts: a heading is found only if number and title were drawn in
    // one call, exactly as spelled.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Removes what makes the optional sections of the fixture: arbitrary loads, buoyancy.
    void DropOptionalSections() {
        Model().RemoveAllAnyloads();
        // Taking index 0 until the call returns false empties a case's assignments without asking
        // for their count.
        for (int d = 0; d < 2; ++d)
            for (std::size_t i = 0; i < Model().GetCalcCaseCount(d); ++i)
                while (Model().GetCalcCase(d, static_cast<std::ptrdiff_t>(i))->RemoveAssignedAnyload(0)) {
                }
        CWaterLevelInfo water;
        // The level is read first and written back, so only its buoyancy setting changes.
        Model().GetWaterLevel(water, 1);
        water.m_nBuoyancy = 0;
        Model().SetWaterLevel(water, 1);
        // The removals alter only the input. The stability calculation has to run again before the
        // chapter is laid out from its results.
        Recalculate();
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    // Declared after the recorder it refers to, and so destroyed before it. The document and the
    // driver built on it follow in the same way: members are constructed in this order and
    // destroyed in reverse.
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    pier::CVelquinDoc document;
    pier::PierReportDriver driver{document};
    // The resolution is that of the recording surface above, 600; the two have to be changed
    // together.
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
};

TEST_F(FootingForcesChapterTest, TheSectionsPrintedAreNumberedWithoutGaps) {
    Open(Fixture::DirectSi4);
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(Sections(), (std::map<int, std::string>{{1, "躯体自重による作用力"},
                                                      {2, "浮力による作用力"},
                                                      {3, "段差背面土圧による作用力"},
                                                      {4, "上部工反力による作用力"},
                                                      {5, "任意荷重による作用力"},
                                                      {6, "作用力の集計"}}));
    // Every page prints; each section's heading stands once, on the page its section begins.
    const auto records = Records();
    std::map<std::string, int> headings;
    for (int page = 1; page <= driver.PageCount(); ++page) {
        const auto texts = TextsOfPage(page);
        // Pages count from 1, records from 0: page 1 is described by records[0].
        const CPrintPageManageInfo& record = records[static_cast<std::size_t>(page - 1)];
        for (int section = 0; section < Chapter::kSectionCount; ++section) {
            // The number comes from the page's record and the title from the section tried. With a
            // counter of 3 the step earth pressure is looked for as "1-3 .段差背面土圧による作用力". A heading
            // drawn under another number is not found, and the count of six below fails.
            const std::string heading = "1-" + std::to_string(record.m_nSectionCounter) + " ." + Chapter::SectionTitle(section);
            if (Has(texts, heading)) {
                ++headings[heading];
                EXPECT_EQ(record.m_nStartSection, section) << heading;
            }
        }
    }
    EXPECT_EQ(headings.size(), 6u);
    for (const auto& [heading, count] : headings) EXPECT_EQ(count, 1) << heading;
    EXPECT_TRUE(Has(TextsOfPage(1), "§1.底版中心作用力"));
    EXPECT_TRUE(messages.Shown().empty());

    // Without arbitrary loads and buoyancy the rest closes up: 1, 2, 3, 4.
    DropOptionalSections();
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(Sections(), (std::map<int, std::string>{{1, "躯体自重による作用力"},
                                                      {2, "段差背面土圧による作用力"},
                                                      {3, "上部工反力による作用力"},
                                                      {4, "作用力の集計"}}));
    bool totalsSeen = false;
    // The |= does not short-circuit, so the pages after the match are still drawn and checked by
    // TextsOfPage.
    for (int page = 1; page <= driver.PageCount(); ++page) totalsSeen |= Has(TextsOfPage(page), "1-4 .作用力の集計");
    EXPECT_TRUE(totalsSeen);
}

TEST_F(FootingForcesChapterTest, SectionsGetContentsEntriesOnlyWithAContentsDepth) {
    Open(Fixture::DirectSi4);
    CContentsLevelInfo depth;
    Model().GetPrintForm().GetContentsLevel(2, depth);
    ASSERT_GE(depth.m_nDisplayLevel, 1);
    ASSERT_TRUE(Paginate());
    EXPECT_EQ(Sections().size(), 6u);
    // Each entry's page is the page its section begins on.
    std::map<int, int> firstPage;
    const auto records = Records();
    // Walks backwards so that the lowest index is written last and stays. Records with the
    // counters 1, 1, 2 give section 2 index 2, and section 1 first index 1, then index 0.
    for (int n = static_cast<int>(records.size()) - 1; n >= 0; --n)
        firstPage[records[static_cast<std::size_t>(n)].m_nSectionCounter] = n;
    for (int n = 0; n < Pages().GetContentsCount(); ++n) {
        CContentsInfo entry;
        Pages().GetContents(n, entry);
        if (entry.m_nLevel == 1) {
            EXPECT_EQ(entry.m_nPageNumber, Model().GetPrintForm().GetPageNumberForContents(firstPage[entry.m_nNumbers[1]]))
                << entry.m_strTitle;
        }
    }
    // A copy taken before the levels are removed. All are added back in their old order, so the
    // changed one stays at index 2, the chapter's index.
    std::vector<CContentsLevelInfo> levels = Model().GetPrintForm().GetContentsLevels();
    levels[2].m_nDisplayLevel = 0;
    Model().GetPrintForm().RemoveAllContentsLevels();
    for (const CContentsLevelInfo& level : levels) Model().GetPrintForm().AddContentsLevel(level);
    ASSERT_TRUE(Paginate());
    EXPECT_TRUE(Sections().empty());
    EXPECT_EQ(Pages().GetContentsCount(), 1);  // the chapter's own entry
}

TEST_F(FootingForcesChapterTest, EveryGroupStartsAPageAndTheCasesOfTheLoadsRunOn) {
    Open(Fixture::DirectSi4);
    ASSERT_TRUE(Paginate());
    const auto records = Records();
    // key[0] is the section and key[k] is compared with Position(k + 2), so {kBuoyancy, 1, 1, 0}
    // asks for positions 3, 4 and 5 to be 1, 1 and 0. Positions beyond the key are not looked at,
    // and the key must not be empty.
    const auto startsAt = [&](std::vector<int> key) {
        return std::ranges::any_of(records, [&](const CPrintPageManageInfo& r) {
            if (r.m_nStartSection != key[0]) return false;
            for (std::size_t k = 1; k < key.size(); ++k)
                if (r.Position(static_cast<int>(k) + 2) != key[k]) return false;
            return true;
        });
    };
    EXPECT_TRUE(startsAt({Chapter::kSelfWeight, 0, 0}));
    EXPECT_TRUE(startsAt({Chapter::kSelfWeight, 1, 0}));           // direction 1's first item
    EXPECT_TRUE(startsAt({Chapter::kBuoyancy, 0, 1, 0}));          // the seismic block of each direction
    EXPECT_TRUE(startsAt({Chapter::kBuoyancy, 1, 1, 0}));
    EXPECT_TRUE(startsAt({Chapter::kStepEarthPressure, 0, 0}));    // the general part
    EXPECT_TRUE(startsAt({Chapter::kStepEarthPressure, 1, 0, 0, 0, 0}));  // each combination
    EXPECT_TRUE(startsAt({Chapter::kStepEarthPressure, 1, 0, 1, 1, 0}));
    EXPECT_TRUE(startsAt({Chapter::kSuperstructure, 0, 0}));
    EXPECT_TRUE(startsAt({Chapter::kSuperstructure, 1, 0}));
    EXPECT_TRUE(startsAt({Chapter::kAnyload, 0, 0, 0}));           // each load of direction 0
    EXPECT_FALSE(startsAt({Chapter::kAnyload, 0, 1, 0, 0}));       // the cases run on below them
    EXPECT_TRUE(startsAt({Chapter::kTotals, 0, 0}));
    EXPECT_TRUE(startsAt({Chapter::kTotals, 1, 0}));
    // Positions 1 and 2 are not used; the records carry the chapter's index and number.
    for (const CPrintPageManageInfo& r : records) {
        EXPECT_EQ(r.m_nChapterIndex, 2);
        EXPECT_EQ(r.Position(1), -1);
        EXPECT_EQ(r.Position(2), -1);
    }
}

TEST_F(FootingForcesChapterTest, ADirectionWithoutCasesAddsNothing) {
    Open(Fixture::DirectSi4);
    ASSERT_TRUE(Paginate());
    std::vector<CPrintPageManageInfo> before;
    for (const auto& r : Records())
        if (r.m_nStartSection == Chapter::kSelfWeight && r.Position(3) == 0) before.push_back(r);
    // Only the bridge axis keeps its cases.
    std::vector<std::unique_ptr<CTarvoCalcCaseBase>> kept;
    // The clones belong to this list and outlast the removal of the model's cases. Both directions
    // are emptied, and only direction 0 is filled again.
    for (std::size_t i = 0; i < Model().GetCalcCaseCount(0); ++i)
        kept.push_back(Model().GetCalcCase(0, static_cast<std::ptrdiff_t>(i))->Clone());
    Model().RemoveAllCalcCases();
    for (auto& c : kept) Model().AddCalcCase(0, std::move(c));
    Recalculate();
    ASSERT_TRUE(Paginate());
    std::vector<CPrintPageManageInfo> after;
    for (const auto& r : Records()) {
        // Position 3 is the direction but in the earth pressure behind the step, which has none.
        if (r.m_nStartSection != Chapter::kStepEarthPressure) { EXPECT_NE(r.Position(3), 1) << "section " << r.m_nStartSection; }
        if (r.m_nStartSection == Chapter::kSelfWeight && r.Position(3) == 0) after.push_back(r);
    }
    // Whole records are compared in order, so direction 0 must keep its number of pages as well as
    // their positions.
    EXPECT_EQ(after, before);
}

TEST_F(FootingForcesChapterTest, TheSummaryIsTheTotalsUnderTheChapterTitle) {
    Open(Fixture::DirectSi4);
    // Must follow Open, which replaces the print order and with it this setting.
    SetDetail(false);
    ASSERT_TRUE(Paginate());
    for (const auto& r : Records()) {
        // The summary has no numbered sections, so its records all keep section 0 and counter 1,
        // also on the pages of direction 1.
        EXPECT_EQ(r.m_nStartSection, 0);
        EXPECT_EQ(r.m_nSectionCounter, 1);
    }
    EXPECT_TRUE(Sections().empty());
    const auto first = TextsOfPage(1);
    EXPECT_TRUE(Has(first, "§1.底版中心作用力"));
    EXPECT_TRUE(Has(first, "※モーメントは反時計回りを＋とする。"));
    EXPECT_FALSE(Has(first, "1-1 .作用力の集計"));
    EXPECT_FALSE(Has(first, "1-1 .躯体自重による作用力"));
    // Direction 1 starts its own page.
    const auto records = Records();
    EXPECT_TRUE(std::ranges::any_of(records, [](const auto& r) { return r.Position(3) == 1 && r.Position(4) == 0; }));
}

// ---- the result pane ----

class FootingForcesPane : public FootingForcesChapterTest {
protected:
    void OpenPane(Fixture fixture) {
        Open(fixture);
        document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        // Everything is switched off first, then the chapter node 2 and the section items 11 to 17
        // are made available. An item that still has no pages therefore lacks its section, not its
        // availability.
        for (auto& item : document.DisplayItems()) item.m_nAvailable = 0;
        for (int item : {2, 11, 12, 13, 14, 15, 16, 17}) document.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = 1;
    }
    pier::DisplayItemPages Layout(int item) {
        // The layout call takes no item, so the current one must be set first. PaneTexts names
        // only a page and relies on the item laid out last.
        driver.SetCurrentResultItem(item);
        pier::DisplayItemPages pages;
        EXPECT_TRUE(driver.LayoutDisplayItem(surface, paper, pages));
        return pages;
    }
    std::vector<std::string> PaneTexts(int page) {
        // The layout was given this same surface, so it is emptied before the page is drawn and
        // read.
        surface.Clear();
        EXPECT_TRUE(driver.DrawDisplayPage(surface, paper, page));
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    report::PanePaper paper;
};

TEST_F(FootingForcesPane, EachItemShowsItsSectionUnderItsFixedNumber) {
    OpenPane(Fixture::DirectSi4);
    DropOptionalSections();
    // Item 10 + n carries the fixed number 3-n: item 14 shows "3-4" even with the buoyancy section
    // gone, where the printed report closes up to "1-2".
    const std::map<int, std::string> shown = {{11, "3-1 .躯体自重による作用力"},
                                              {14, "3-4 .段差背面土圧による作用力"},
                                              {15, "3-5 .上部工反力による作用力"},
                                              {17, "3-7 .作用力の集計"}};
    for (const auto& [item, heading] : shown) {
        SCOPED_TRACE(item);
        const pier::DisplayItemPages pages = Layout(item);
        ASSERT_EQ(pages.hasPages, 1);
        const auto texts = PaneTexts(1);
        EXPECT_TRUE(Has(texts, heading));
        EXPECT_TRUE(Has(texts, "PAGE 1"));
        // Its pages hold its own section only.
        for (int page = 1; page <= pages.pageCount; ++page)
            for (const auto& [other, otherHeading] : shown)
                if (other != item) { EXPECT_FALSE(Has(PaneTexts(page), otherHeading)); }
    }
    // The chapter node shows the self weight, with the chapter's title.
    ASSERT_EQ(Layout(2).hasPages, 1);
    EXPECT_TRUE(Has(PaneTexts(1), "§3.底版中心作用力"));
    // Items of sections that are absent have no pages.
    for (int item : {12, 13, 16}) EXPECT_EQ(Layout(item).hasPages, 0) << item;
}

}  // namespace
}  // namespace report_test

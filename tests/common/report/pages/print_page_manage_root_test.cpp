/*
 * Checks CPrintPageManageRoot and CContentsInfo through their public calls, with no printer or
 * file. PageOf and Entry build pages and contents lines whose fields tell them apart, and Sections
 * reads the page list back as start sections, so one comparison proves order and length. The root
 * holds two sets of pages and contents, and SetPrintSetActive chooses which one later calls act
 * on. The column tests measure on a recording surface, whose fixed character widths make the
 * expected sums exact.
 */
#include "common/graphics/surface/recording_surface.h"
#include "common/report/pages/print_page_manage_root.h"

#include <gtest/gtest.h>

namespace {

CPrintPageManageInfo PageOf(int section) {
    CPrintPageManageInfo page;
    page.m_nStartSection = section;
    return page;
}

std::vector<int> Sections(const CPrintPageManageRoot& root) {
    std::vector<int> sections;
    CPrintPageManageInfo page;
    // GetPage returning false past the last page is what ends this loop.
    for (int i = 0; root.GetPage(i, page); ++i) sections.push_back(page.m_nStartSection);
    return sections;
}

CContentsInfo Entry(int level, int page, std::string title = "見出し", int item = -1) {
    CContentsInfo entry;
    entry.m_nLevel = level;
    entry.m_nNumbers = {1, 2, 3, 4};
    entry.m_nPageNumber = page;
    entry.m_nResultItem = item;
    entry.m_strTitle = std::move(title);
    return entry;
}

TEST(PrintPageManageRoot, InsertPageAtTheHeadTheTailAndBetween) {
    CPrintPageManageRoot root;
    root.AddPage(PageOf(1));
    root.AddPage(PageOf(2));
    root.InsertPage(0, PageOf(10));
    EXPECT_EQ(Sections(root), (std::vector<int>{10, 1, 2}));
    root.InsertPage(root.GetPageCount(), PageOf(20));
    EXPECT_EQ(Sections(root), (std::vector<int>{10, 1, 2, 20}));
    root.InsertPage(2, PageOf(30));
    EXPECT_EQ(Sections(root), (std::vector<int>{10, 1, 30, 2, 20}));
    // An index out of range is clamped, not refused: -5 goes to the head and 99 to the tail. The
    // list then holds seven pages, so 7 is the first index GetPage refuses.
    root.InsertPage(-5, PageOf(40));
    root.InsertPage(99, PageOf(50));
    EXPECT_EQ(Sections(root), (std::vector<int>{40, 10, 1, 30, 2, 20, 50}));
    CPrintPageManageInfo out;
    EXPECT_FALSE(root.GetPage(-1, out));
    EXPECT_FALSE(root.GetPage(7, out));
}

TEST(PrintPageManageRoot, TheTwoSetsAreIndependentAndStampedFromTheCounter) {
    CPrintPageManageRoot root;
    root.m_nChapterCounter = 3;
    CPrintPageManageInfo page;
    root.InitPageInfo(page);
    EXPECT_EQ(page.m_nChapterNumber, 3);
    root.AddPage(page);
    root.AddContents(Entry(0, 1));
    root.SetPrintSetActive(false);
    EXPECT_EQ(root.GetPageCount(), 0);
    EXPECT_EQ(root.GetContentsCount(), 0);
    // These two pages go into the other set and RemoveAllPages clears only that one, so the first
    // set still has its single page and contents line.
    root.AddPage(page);
    root.AddPage(page);
    root.RemoveAllPages();
    root.SetPrintSetActive(true);
    EXPECT_EQ(root.GetPageCount(), 1);
    EXPECT_EQ(root.GetContentsCount(), 1);
}

TEST(PrintPageManageRoot, ShiftingByNothingOrLessChangesNothing) {
    CPrintPageManageRoot root;
    root.AddContents(Entry(1, 3));
    root.AddContents(Entry(1, CContentsInfo::kNoPageNumber));
    for (int shift : {0, -2}) {
        root.ShiftContentsPages(shift);
        CContentsInfo entry;
        root.GetContents(0, entry);
        EXPECT_EQ(entry.m_nPageNumber, 3);
        EXPECT_EQ(entry.m_nFirstPage, 0);
    }
    root.ShiftContentsPages(2);
    CContentsInfo entry;
    root.GetContents(0, entry);
    EXPECT_EQ(entry.m_nPageNumber, 5);
    // The shift also moves m_nFirstPage, from 0 to 2, along with the page number, from 3 to 5.
    EXPECT_EQ(entry.m_nFirstPage, 2);
    root.GetContents(1, entry);
    EXPECT_EQ(entry.m_nPageNumber, CContentsInfo::kNoPageNumber + 2);  // still no page number (below 1)
}

TEST(PrintPageManageRoot, ItemPageRangesLiveInTheDisplaySetOnly) {
    CPrintPageManageRoot root;
    root.AddContents(Entry(0, 1, "章", 4));
    root.AddPage(PageOf(0));
    root.SetItemPageRange(4, 0);
    CContentsInfo entry;
    root.GetContents(0, entry);
    EXPECT_EQ(entry.m_nPageCount, 0);
    // Preset to -1 to show that a failed lookup still writes 0 to the first page.
    int first = -1;
    EXPECT_FALSE(root.FindItemFirstPage(4, entry, first));
    EXPECT_EQ(first, 0);

    root.SetPrintSetActive(false);
    for (int i = 0; i < 3; ++i) root.AddPage(PageOf(i));
    root.AddContents(Entry(1, 1, "a", 7));
    root.AddContents(Entry(1, 1, "b", 8));
    root.AddContents(Entry(2, 1, "c", 8));
    // With three pages, item 8 starting at page index 1 covers indexes 1 and 2, so its count is 3
    // - 1 = 2. Both entries of item 8 receive it, while the lookup answers with the earlier one,
    // "b".
    root.SetItemPageRange(8, 1);
    EXPECT_TRUE(root.FindItemFirstPage(8, entry, first));
    EXPECT_EQ(entry.m_strTitle, "b");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(entry.m_nPageCount, 2);
    root.GetContents(2, entry);
    EXPECT_EQ(entry.m_nPageCount, 2);
    EXPECT_FALSE(root.FindItemFirstPage(9, entry, first));
}

TEST(ContentsInfo, FormatsEachLevel) {
    EXPECT_EQ(Entry(1, 1, "設計条件").Format("§?.", true), "   1-2. 設計条件");
    EXPECT_EQ(Entry(2, 1, "a").Format("§?.", true), "       1-2-3. a");
    EXPECT_EQ(Entry(3, 1, "a").Format("§?.", true), "         1-2-3-4. a");
    // Level 0 puts its number, as a full-width digit, in place of the pattern's "?". Deeper levels
    // ignore the pattern and join their numbers with dashes. Two blanks stand in when numbering is
    // off or the number is 0.
    EXPECT_EQ(Entry(0, 1, "入力データ").Format("§?.", true), "§１. 入力データ");
    EXPECT_EQ(Entry(0, 1, "入力データ").Format("§?.", false), "§  . 入力データ");
    CContentsInfo zero = Entry(0, 1, "t");
    zero.m_nNumbers[0] = 0;
    EXPECT_EQ(zero.Format("第?章", true), "第  章 t");
}

// Recorder: half-width characters 7 units, others 14.
TEST(PrintPageManageRoot, ContentsColumnsWithoutPageNumbersWidenTheTotalOnly) {
    graphics::RecordingSurface surface;
    CPrintPageManageRoot root;
    root.AddContents(Entry(1, CContentsInfo::kNoPageNumber, "ab"));  // "   1-2. ab": 10 half-width = 70
    // The second run must give the same columns: measuring starts afresh and does not add to the
    // last result.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(root.MeasureContentsColumns(surface, 2000, 1200, 20, 50, "§?.", true));
        EXPECT_EQ(root.m_nContentsTitleColumn, 20 + 70);
        EXPECT_EQ(root.m_nContentsLeader, 0);
        EXPECT_EQ(root.m_nContentsNumberColumn, 0);
        EXPECT_EQ(root.m_nContentsWidth, 1200);
    }
}

TEST(PrintPageManageRoot, ContentsColumnsWithPageNumbers) {
    graphics::RecordingSurface surface;
    CPrintPageManageRoot root;
    root.AddContents(Entry(1, 12, "ab"));  // text 70, number "12" 14
    // Leader fills to the preferred width: 1200 − 90 − 34.
    root.MeasureContentsColumns(surface, 2000, 1200, 20, 50, "§?.", true);
    // The number column is the margin of 20 plus 14 for "12".
    EXPECT_EQ(root.m_nContentsNumberColumn, 34);
    EXPECT_EQ(root.m_nContentsLeader, 1200 - 90 - 34);
    EXPECT_EQ(root.m_nContentsWidth, 1200);
    // Wider than the greatest width: the least leader, then cut to the greatest width.
    root.MeasureContentsColumns(surface, 150, 100, 20, 50, "§?.", true);
    // The least leader would give 90 + 50 + 34 = 174, over the limit of 150, so the leader shrinks
    // to 26.
    EXPECT_EQ(root.m_nContentsLeader, 150 - 90 - 34);
    EXPECT_EQ(root.m_nContentsWidth, 150);
    root.MeasureContentsColumns(surface, 200, 100, 20, 50, "§?.", true);
    // Here 174 passes the preferred 100 but stays within 200, so the least leader of 50 is kept
    // whole.
    EXPECT_EQ(root.m_nContentsLeader, 50);
    EXPECT_EQ(root.m_nContentsWidth, 174);
}

}  // namespace

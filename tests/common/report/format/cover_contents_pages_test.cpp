// The cover page and the contents pages of a print run, worked by hand for A4 paper (210 × 297 mm)
// printed to its edges at 600 dpi (23.622 units a millimetre) with the page format's 30 mm margins:
// the page body is 708..6307 high (5599 units), the 10 pt body font 83 units, so a contents row is
// 83 × 3 / 2 = 124 units. A table 20 mm below the top (472 units) leaves room for 5127 / 124 = 41
// rows, one 2 mm below (47 units) for 5552 / 124 = 44. A first page spends two rows on its title.

#include "common/graphics/surface/recording_surface.h"
#include "common/report/cover/text_element.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace cover_contents_pages_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

class CoverContentsPages : public testing::Test {
protected:
    CoverContentsPages() : surface(graphics::MapMode::Text, 600) {
        page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 0));
    }
    CPrintFormInfo& Start() {
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
        return page.Format();
    }
    // n chapter entries on pages 1, 2, ...
    void AddEntries(int n) {
        for (int i = 0; i < n; ++i) {
            CContentsInfo entry;
            entry.m_nLevel = 0;
            entry.m_nNumbers = {i + 1, -1, -1, -1};
            entry.m_strTitle = "章" + std::to_string(i + 1);
            entry.m_nPageNumber = page.Format().GetPageNumberForContents(i);
            root.AddContents(entry);
        }
    }
    struct ContentsPage {
        int first, last, choice;
        bool operator==(const ContentsPage&) const = default;
    };
    std::vector<ContentsPage> ContentsPages() const {
        std::vector<ContentsPage> pages;
        for (int n = 0; n < root.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            root.GetPage(n, record);
            if (record.m_nChapterIndex == CPrintPageManageInfo::kContentsPage)
                pages.push_back({record.Position(1), record.Position(2), record.Position(3)});
        }
        return pages;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
    CPrintFormInfo format;
    CPrintPageManageRoot root;
};

TEST_F(CoverContentsPages, WithoutEntriesOnePageCarriesTheTitleTwoMillimetresBelowTheTop) {
    format.m_bCoverPage = 0;
    CPrintFormInfo& run = Start();
    ASSERT_EQ(run.PaginateContents(surface, root), 1);
    ASSERT_EQ(root.GetPageCount(), 1);
    EXPECT_EQ(ContentsPages(), (std::vector<ContentsPage>{{0, -1, -1}}));

    CPrintPageManageInfo record;
    root.GetPage(0, record);
    ASSERT_EQ(run.DrawContentsPageRecord(surface, root, record), 1);
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "目　次");
    // Its row runs from 708 + 47 to 755 + 124.
    EXPECT_GE(texts[0].points[0].y, 755);
    EXPECT_LT(texts[0].points[0].y, 755 + 124);
}

TEST_F(CoverContentsPages, EntriesFillPagesTwentyMillimetresDownAndOnlyTheLastMayStartAtTwo) {
    struct Case {
        int entries;
        std::vector<ContentsPage> pages;
    };
    const Case cases[] = {
        {39, {{0, 38, 0}}},              // 41 rows at 20 mm
        {41, {{0, 40, 1}}},              // 43 rows: only 2 mm below the top
        {42, {{0, 41, 1}}},              // 44 rows
        {43, {{0, 38, 0}, {39, 42, 0}}},  // 45 rows fit nowhere: 39 entries, then the rest at 20 mm
        {81, {{0, 38, 0}, {39, 80, 1}}},  // the last page's 42 rows need the 2 mm
        {121, {{0, 38, 0}, {39, 79, 0}, {80, 120, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        root.RemoveAllPages();
        root.RemoveAllContents();
        CPrintFormInfo& run = Start();
        AddEntries(c.entries);
        run.PaginateContents(surface, root);
        EXPECT_EQ(ContentsPages(), c.pages);
    }
}

TEST_F(CoverContentsPages, ContentsPagesFollowTheCoverPageAndPushEveryEntrysNumberOn) {
    CPrintFormInfo& run = Start();
    ASSERT_EQ(run.AddCoverPage(root), 1);
    CPrintPageManageInfo chapter;
    chapter.m_nChapterIndex = 0;
    root.AddPage(chapter);
    AddEntries(43);  // two contents pages
    CContentsInfo first;
    root.GetContents(0, first);
    EXPECT_EQ(first.m_nPageNumber, 1);
    run.PaginateContents(surface, root);

    std::vector<int> kinds;
    for (int n = 0; n < root.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        root.GetPage(n, record);
        kinds.push_back(record.m_nChapterIndex);
    }
    EXPECT_EQ(kinds, (std::vector<int>{12, 13, 13, 0}));
    root.GetContents(0, first);
    EXPECT_EQ(first.m_nPageNumber, 3);

    // Without a cover page the contents come first.
    root.RemoveAllPages();
    root.RemoveAllContents();
    format.m_bCoverPage = 0;
    CPrintFormInfo& bare = Start();
    root.AddPage(chapter);
    AddEntries(1);
    bare.PaginateContents(surface, root);
    CPrintPageManageInfo record;
    root.GetPage(0, record);
    EXPECT_EQ(record.m_nChapterIndex, CPrintPageManageInfo::kContentsPage);
}

TEST_F(CoverContentsPages, NumberedEntriesGetALeaderAndTheirNumberUnnumberedOnesNeither) {
    for (const int numbering : {1, 0}) {
        SCOPED_TRACE(numbering);
        root.RemoveAllPages();
        root.RemoveAllContents();
        surface.Clear();
        format.m_bPageNumbering = numbering;
        format.m_bCoverPage = 0;
        CPrintFormInfo& run = Start();
        EXPECT_EQ(run.GetPageNumberForContents(4), numbering ? 5 : CContentsInfo::kNoPageNumber);
        AddEntries(2);
        run.PaginateContents(surface, root);
        CPrintPageManageInfo record;
        root.GetPage(0, record);
        surface.Clear();
        run.DrawContentsPageRecord(surface, root, record);
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        int leaders = 0;
        for (const auto& call : surface.CallsOf(Kind::DrawLine)) leaders += call.pen.style == graphics::LineStyle::Dot;
        if (numbering) {
            // Pages 1 and 2, each pushed on by the one contents page.
            EXPECT_EQ(texts, (std::vector<std::string>{"目　次", "§１. 章1", "2", "§２. 章2", "3"}));
            EXPECT_EQ(leaders, 2);
        } else {
            EXPECT_EQ(texts, (std::vector<std::string>{"目　次", "§１. 章1", "§２. 章2"}));
            EXPECT_EQ(leaders, 0);
        }
    }
}

// A body font so large that not even one entry fits under the title: every page still takes one.
TEST_F(CoverContentsPages, EveryContentsPageTakesAtLeastOneEntry) {
    format.m_bCoverPage = 0;
    format.m_bodyFont.m_nSize = 20000;  // 2000 pt: a row of 2.5 m
    CPrintFormInfo& run = Start();
    AddEntries(3);
    int last = -1, choice = -1;
    EXPECT_EQ(run.FitContentsEntries(root, 1, last, choice), 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(run.FitContentsEntries(root, 3, last, choice), 0);
    run.PaginateContents(surface, root);
    EXPECT_EQ(ContentsPages(), (std::vector<ContentsPage>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}));
    // Such a page is drawn as far as it goes; only a missing entry fails one.
    CPrintPageManageInfo record;
    root.GetPage(1, record);
    EXPECT_EQ(run.DrawContentsPageRecord(surface, root, record), 1);
    record.Position(2) = 7;
    EXPECT_EQ(run.DrawContentsPageRecord(surface, root, record), 0);
    EXPECT_EQ(run.DrawContentsPage(&surface, root, 5, 5, 0), -1);
}

// The default cover page on A4 with 30 mm margins (title 89.3, date 148.5 mm down, as the cover's
// own tests work it), drawn from the paper's corner: one margin outside the page box, at 0.
TEST_F(CoverContentsPages, WithoutAPrinterTheDefaultCoverIsLaidOutOnA4) {
    format.m_coverElements.m_strTitleText = "橋脚設計計算書";
    CPrintFormInfo& run = Start();
    CPrintPageManageInfo record;
    ASSERT_EQ(run.DrawCoverPage(surface, record, std::nullopt), 1);
    EXPECT_EQ(run.m_coverElements.m_bBuilt, 1);
    EXPECT_EQ(format.m_coverElements.m_bBuilt, 0) << "the document's own cover stays as it was";
    const auto& title = dynamic_cast<const CTextElement&>(*run.m_coverElements.Elements().back());
    EXPECT_DOUBLE_EQ(title.m_dY, 89.3);
    std::optional<graphics::Point> drawn;
    for (const auto& call : surface.CallsOf(Kind::DrawText))
        if (call.text == "橋脚設計計算書") drawn = call.points[0];
    ASSERT_TRUE(drawn);
    // 708 - trunc(30 × 23.622) = 0, then trunc(89.3 × 23.622) = 2109.
    EXPECT_EQ(drawn->y, 2109);

    // On the printer's A3 paper: 30 + (420 - 60) / 4 = 120 mm. A layout once built stays.
    CPrintFormInfo& a3 = Start();
    a3.DrawCoverPage(surface, record, CPrintFormInfo::PaperSize{297.0, 420.0});
    EXPECT_DOUBLE_EQ(dynamic_cast<const CTextElement&>(*a3.m_coverElements.Elements().back()).m_dY, 120.0);
    a3.DrawCoverPage(surface, record, std::nullopt);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CTextElement&>(*a3.m_coverElements.Elements().back()).m_dY, 120.0);
}

TEST_F(CoverContentsPages, TheHeaderCountsAsALineWithThePageNumberOnItsSide) {
    struct Case {
        int position;
        int header;
        int footer;
    };
    for (const Case& c : {Case{2, 1, 0}, Case{3, 0, 1}, Case{0, 1, 0}, Case{5, 0, 1}}) {
        SCOPED_TRACE(c.position);
        format.m_nPageNumberPosition = c.position;
        EXPECT_EQ(format.HasHeaderOrFooterLine(0), c.header);
        EXPECT_EQ(format.HasHeaderOrFooterLine(1), c.footer);
    }
    format.m_bPageNumbering = 0;
    format.m_strFooterEven = "$D";
    EXPECT_EQ(format.HasHeaderOrFooterLine(0), 0);
    EXPECT_EQ(format.HasHeaderOrFooterLine(1), 1);
}

}  // namespace cover_contents_pages_test

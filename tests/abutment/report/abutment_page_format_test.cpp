// The abutment's page format: its stored form (version 1: no header and footer fonts nor
// distances), the header and footer lines it derives from the body font, the cover and contents
// pages under its chapter indices 11 and 12, and the contents levels of a new document.
//
// Page geometry worked by hand as in the common report tests: A4 at 600 dpi, 23.622 units a
// millimetre (1 mm = 23 units truncated). With 5 mm edges and 30 mm margins the page box is
// (590, 590)-(4133, 6188). A 10 pt body font is trunc(100 × 23.622 × 0.0352778) = 83 units high,
// a 10.4 pt one trunc(104 × 0.83333) = 86; an 8 pt line font trunc(600 × 8 / 72) = 66 units.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/format/print_form_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/report_bytes.h"
#include "platform/core/message_service.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace abutment_page_format_test {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
using report_bytes::Font;
using test_support::LeBytes;

// The abutment program for the test's duration.
class AbutmentProgram : public testing::Test {
protected:
    AbutmentProgram() : saved_(g_AbutmentProgram) { g_AbutmentProgram = 1; }
    ~AbutmentProgram() override { g_AbutmentProgram = saved_; }

private:
    std::int32_t saved_;
};

// Fields 1 to 24 with their defaults: ints 1-5, string, 2 ints, string, 4 doubles, 2 ints, 4 strings,
// 2 ints, double, 2 ints.
LeBytes& Head(LeBytes& b, std::int32_t version) {
    b.I32(version).I32(0).I32(1).I32(1).I32(4).ShortString("PAGE ?").I32(1).I32(1).ShortString("\x81\x98?.");
    b.F64(30.0).F64(30.0).F64(30.0).F64(30.0).I32(0).I32(0);
    b.U8(0).U8(0).U8(0).U8(0);
    return b.I32(0).I32(0).F64(12.0).I32(1).I32(1);
}

LeBytes& EmptyCoverRoot(LeBytes& b) { return b.I32(0).I32(0).U16(0); }

using PageFormat = AbutmentProgram;

TEST_F(PageFormat, ANewDocumentStoresVersionOneWithTenContentsLevelsAndReadsBackByteForByte) {
    abutment::CTarvoACalc model;
    CPrintFormInfo& format = model.GetPrintForm();
    EXPECT_EQ(format.m_nVersion, 1);

    LeBytes expected;
    Head(expected, 1);
    Font(expected);  // body font straight after the contents switch: no header fonts, no distances
    EmptyCoverRoot(expected);
    Font(Font(Font(expected)));
    // chapter 2 → 1, 3..7 → 2, the others 0; each record: reserved, display level, deepest level
    const std::int32_t levels[] = {0, 0, 1, 2, 2, 2, 2, 2, 0, 0};
    expected.U16(10);
    for (std::int32_t level : levels) expected.I32(0).I32(level).I32(level);
    EXPECT_EQ(test_support::StoreRecord(format), expected.bytes());

    CPrintFormInfo read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes()) << "save, load, save";
    test_support::ExpectEveryTruncationRefused<CPrintFormInfo>(expected);

    // The pier's program writes its version 2 from the same record: the same fields with the
    // header and footer fonts (8.5 pt) and distances (1 mm) before the body font.
    g_AbutmentProgram = 0;
    LeBytes pier;
    Head(pier, 2);
    Font(Font(pier, {.size = 85}), {.size = 85});
    pier.F64(1.0).F64(1.0);
    Font(pier);
    EmptyCoverRoot(pier);
    Font(Font(Font(pier)));
    pier.U16(10);
    for (std::int32_t level : levels) pier.I32(0).I32(level).I32(level);
    EXPECT_EQ(test_support::StoreRecord(read), pier.bytes());
}

TEST_F(PageFormat, AVersionZeroFormatTakesTheBodyFontForItsHeadingsAndIsWrittenBackAsVersionOne) {
    LeBytes stored;
    Head(stored, 0);
    Font(stored, {report_bytes::kGothicCp932, 120, 700});
    EmptyCoverRoot(stored);

    CPrintFormInfo read;
    read.AddContentsLevel({1, 1});
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_nVersion, 1);
    for (const CUseFontInfo& heading : read.m_headingFonts) EXPECT_EQ(heading, read.m_bodyFont);
    EXPECT_TRUE(read.GetContentsLevels().empty());

    LeBytes written;
    Head(written, 1);
    for (int font = 0; font < 4; ++font) {
        Font(written, {report_bytes::kGothicCp932, 120, 700});
        if (font == 0) EmptyCoverRoot(written);
    }
    written.U16(0);
    EXPECT_EQ(test_support::StoreRecord(read), written.bytes());
}

TEST_F(PageFormat, ResetAndOldFilesGiveTheDefaultLevelsAndTheLevelsAreNamedForTheirHeadings) {
    abutment::CTarvoACalc model;
    model.GetPrintForm().RemoveAllContentsLevels();
    model.ResetContentsLevels();
    const std::int32_t expected[] = {0, 0, 1, 2, 2, 2, 2, 2, 0, 0};
    ASSERT_EQ(model.GetPrintForm().GetContentsLevels().size(), 10u);
    for (int chapter = 0; chapter < 10; ++chapter) {
        CContentsLevelInfo level;
        ASSERT_EQ(model.GetPrintForm().GetContentsLevel(chapter, level), 1);
        EXPECT_EQ(level, CContentsLevelInfo(expected[chapter], expected[chapter])) << chapter;
    }
    CContentsLevelInfo untouched(3, 3);
    EXPECT_EQ(model.GetPrintForm().GetContentsLevel(10, untouched), 0);
    EXPECT_EQ(untouched, CContentsLevelInfo(3, 3));
    EXPECT_STREQ(GetContentsLevelName(0), "ﾚﾍﾞﾙ1 (§１.)");
    EXPECT_STREQ(GetContentsLevelName(3), "ﾚﾍﾞﾙ4 (1-2-3-4.)");
}

class HeaderFooterLines : public AbutmentProgram {
protected:
    HeaderFooterLines() : surface(graphics::MapMode::Text, 600) {
        page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    std::vector<RecordingSurface::Call> DrawPage(int pageNumber) {
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
        report::PrintJob job;
        job.currentPage = pageNumber;
        page.ComputePageBox(page.GetPrintedPageNumber(job) % 2 != 0);
        surface.Clear();
        page.DrawHeaderFooter(surface, &job, page.PageBox(), false);
        return surface.CallsOf(Kind::DrawText);
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
    CPrintFormInfo format;
};

TEST_F(HeaderFooterLines, TheLineFontIsTheBodyFaceInWholePointsOneMillimetreAndABodyLineAboveTheBox) {
    struct Case {
        std::int32_t bodySize;
        int bodyHeight;
    };
    for (const Case c : {Case{100, 83}, Case{104, 86}}) {
        SCOPED_TRACE(c.bodySize);
        format.m_bodyFont = CUseFontInfo("ＭＳ ゴシック", c.bodySize);
        // A stored header font (read from a pier-made file) is not the abutment's.
        format.m_headerFont = CUseFontInfo("ＭＳ 明朝", 200);
        format.m_dHeaderDistance = 9.0;
        format.m_strHeaderOdd = "HEAD";
        format.m_strFooterOdd = "FOOT";
        format.m_bPageNumbering = 0;
        const auto texts = DrawPage(1);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "HEAD");
        EXPECT_EQ(texts[0].font.face, "ＭＳ ゴシック");
        EXPECT_EQ(texts[0].font.height, 66) << "8 pt";
        EXPECT_EQ(texts[0].points[0].y, 590 - 23 - c.bodyHeight);
        EXPECT_EQ(texts[1].font.height, 66);
        EXPECT_EQ(texts[1].points[0].y, 6188 + 23);
    }
}

TEST_F(HeaderFooterLines, MirroredPagesPutBottomRightNumbersBottomLeftOnEvenPages) {
    format.m_bOddEven = 1;
    format.m_nPageNumberPosition = 5;
    format.SetPageNumberFormat("?");
    const auto odd = DrawPage(1);
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].text, "1");
    const auto even = DrawPage(2);
    ASSERT_EQ(even.size(), 1u);
    EXPECT_EQ(even[0].text, "2");
    // Mirrored margins are equal here, so the box keeps its edges: left on even, right-aligned on odd.
    EXPECT_EQ(even[0].points[0].x, 590);
    EXPECT_EQ(odd[0].points[0].x, 4133 - 7);
    EXPECT_EQ(even[0].points[0].y, 6188 + 23);
}

class CoverContents : public AbutmentProgram {
protected:
    CoverContents() : surface(graphics::MapMode::Text, 600) {
        page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 0));
    }
    CPrintFormInfo& Start() {
        EXPECT_TRUE(page.SetupPrintMetrics(surface, format, nullptr));
        return page.Format();
    }
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (int n = 0; n < root.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            root.GetPage(n, record);
            kinds.push_back(record.m_nChapterIndex);
        }
        return kinds;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
    CPrintFormInfo format;
    CPrintPageManageRoot root;
};

TEST_F(CoverContents, TheCoverIsChapterElevenAndContentsPagesChapterTwelveWhoseCountShiftsTheEntries) {
    // No entries: the cover and one contents page with the title only.
    CPrintFormInfo& run = Start();
    ASSERT_EQ(run.AddCoverPage(root), 1);
    ASSERT_EQ(run.PaginateContents(surface, root), 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{11, 12}));
    CPrintPageManageInfo contents;
    root.GetPage(1, contents);
    ASSERT_EQ(run.DrawContentsPageRecord(surface, root, contents), 1);
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "目　次");

    // 43 chapter entries: 39 fit 20 mm down (41 rows, two spent on the title), the other four go on
    // a second page, also 20 mm down (the common tests work the rows); every number grows by 2.
    root.RemoveAllPages();
    root.RemoveAllContents();
    run.AddCoverPage(root);
    CPrintPageManageInfo chapter;
    chapter.m_nChapterIndex = 0;
    root.AddPage(chapter);
    for (int i = 0; i < 43; ++i) {
        CContentsInfo entry;
        entry.m_nLevel = 0;
        entry.m_nNumbers = {i + 1, -1, -1, -1};
        entry.m_strTitle = "章";
        entry.m_nPageNumber = run.GetPageNumberForContents(1);
        root.AddContents(entry);
    }
    run.PaginateContents(surface, root);
    EXPECT_EQ(Kinds(), (std::vector<int>{11, 12, 12, 0}));
    CPrintPageManageInfo second;
    root.GetPage(2, second);
    EXPECT_EQ(second.Position(1), 39);
    EXPECT_EQ(second.Position(2), 42);
    EXPECT_EQ(second.Position(3), 0);
    CContentsInfo entry;
    root.GetContents(0, entry);
    EXPECT_EQ(entry.m_nPageNumber, 2 + 2);
}

}  // namespace abutment_page_format_test

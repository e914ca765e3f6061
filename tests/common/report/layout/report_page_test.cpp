/*
 * Checks a report page on which no print setup has been run, so that its built-in metrics apply:
 * one unit per millimetre and headings 200 high. The heading texts are checked first as plain
 * strings, then as drawn on a recorder, where the level decides the x. The last two tests cut text
 * by the recorder's character widths, once into a head and a rest and once into two lines.
 */
#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

TEST(ReportPage, MetricsBeforeAnyRun) {
    const report::ReportPage page;
    EXPECT_EQ(page.Metrics().linePitch, 200);
    EXPECT_EQ(page.Metrics().bodyFontHeight, 200);
    EXPECT_EQ(page.Metrics().chapterHeadingHeight, 200);
    EXPECT_EQ(page.Metrics().headerHeight, 170);
    EXPECT_EQ(page.Metrics().footerHeight, 170);
    EXPECT_EQ(page.Metrics().blankWidth, 10);
    EXPECT_EQ(page.UnitsPerMm(), 1.0);
    // Converting to units truncates: 2.7 mm at one unit per millimetre gives 2, not 3.
    EXPECT_EQ(page.MmToLogical(2.7), 2);
}

// A chapter number of zero or below counts as no number. The chapter title then keeps its sign
// with two blanks in place of the number, while the lower levels drop the leading part: 3-2-1
// becomes 2-1.
TEST(ReportPage, HeadingTextsFollowTheChapterNumbering) {
    report::ReportPage page;
    EXPECT_EQ(page.ChapterTitleText(3, "梁の設計"), "§3.梁の設計");
    EXPECT_EQ(page.ChapterTitleText(0, "梁の設計"), "§  .梁の設計");
    EXPECT_EQ(page.SectionTitleText(3, 2, "設計条件"), "3-2 .設計条件");
    EXPECT_EQ(page.SectionTitleText(0, 2, "設計条件"), "2 .設計条件");
    EXPECT_EQ(page.SubsectionTitleText(3, 2, 1, "a"), "3-2-1 .a");
    EXPECT_EQ(page.SubsectionTitleText(-1, 2, 1, "a"), "2-1 .a");
    EXPECT_EQ(page.SubsubsectionTitleText(3, 2, 1, 4, "a"), "3-2-1-4 .a");
    EXPECT_EQ(page.SubsubsectionTitleText(0, 2, 1, 4, "a"), "2-1-4 .a");
    // With numbering switched off, a valid chapter number 3 gives the same texts as chapter 0
    // above.
    page.Format().m_bChapterNumbering = 0;
    EXPECT_EQ(page.ChapterTitleText(3, "梁の設計"), "§  .梁の設計");
    EXPECT_EQ(page.SectionTitleText(3, 2, "設計条件"), "2 .設計条件");
}

TEST(ReportPage, HeadingsDrawAtTheirLevelsXAndReturnTheirHeight) {
    report::ReportPage page;
    RecordingSurface surface;
    // A null surface only measures: the height comes back but nothing is drawn, which is why four
    // texts are expected below from six calls.
    EXPECT_EQ(page.PrintChapterTitle(nullptr, 40, 1, "t"), 200);
    EXPECT_EQ(page.PrintSubsubsectionTitle(nullptr, 40, 1, 1, 1, 1, "t"), 200);
    EXPECT_EQ(page.PrintSectionTitle(&surface, 40, 1, 2, "t"), 200);
    EXPECT_EQ(page.PrintSubsectionTitle(&surface, 40, 1, 2, 3, "t"), 200);
    EXPECT_EQ(page.PrintSubsubsectionTitle(&surface, 40, 1, 2, 3, 4, "t"), 200);
    EXPECT_EQ(page.PrintChapterTitle(&surface, 40, 1, "t"), 200);
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 4u);
    // One unit per millimetre before a run: x = 5, 8, 10 and 2.
    EXPECT_EQ(texts[0].points[0], (graphics::Point{5, 40}));
    EXPECT_EQ(texts[1].points[0], (graphics::Point{8, 40}));
    EXPECT_EQ(texts[2].points[0], (graphics::Point{10, 40}));
    EXPECT_EQ(texts[3].points[0], (graphics::Point{2, 40}));
    EXPECT_EQ(texts[3].text, "§1.t");
}

// Recorder widths: 7 a half-width character, 14 a full-width one.
TEST(ReportPage, CutTextToWidthKeepsCharactersWhole) {
    report::ReportPage page;
    RecordingSurface surface;
    struct Case {
        std::string text;
        int width;
        std::string head;
        std::string rest;
    };
    // A width that is met exactly still fits: "ab日" is 7 + 7 + 14 = 28 and stays whole at 28.
    const Case cases[] = {
        {"ab日本", 20, "ab", "日本"},  // "ab日" would be 28
        {"ab日本", 28, "ab日", "本"},
        {"ab日本", 100, "ab日本", ""},
        {"ab", 5, "a", "b"},           // the first character alone is too wide: it goes anyway
        {"日本", 10, "日", "本"},      // ... whole
        {"", 10, "", ""},
    };
    for (const Case& c : cases) {
        // The call shortens the text in place to what is left over, so each case works on a copy.
        std::string text = c.text;
        // Starts with old content to show that the head is replaced, not appended to, even when
        // the text is empty.
        std::string head = "old";
        page.CutTextToWidth(head, surface, text, c.width);
        EXPECT_EQ(head, c.head) << c.text << " " << c.width;
        EXPECT_EQ(text, c.rest) << c.text << " " << c.width;
    }
}

TEST(ReportPage, SplitTextToWidthFillsTwoLinesAndDropsTheRest) {
    report::ReportPage page;
    RecordingSurface surface;
    std::string first = "x", second = "y";
    // Three characters of 7 fill each line of 21, and the "g" left after both lines is lost.
    page.SplitTextToWidth(surface, "abcdefg", first, second, 21);
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "def");
    page.SplitTextToWidth(surface, "荷重状態ab", first, second, 28);
    EXPECT_EQ(first, "荷重");
    EXPECT_EQ(second, "状態");
    // An empty text clears both lines, which still hold the previous result here.
    page.SplitTextToWidth(surface, "", first, second, 28);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    // A character wider than the width goes to the second line untested.
    page.SplitTextToWidth(surface, "a日", first, second, 7);
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, "日");
}

}  // namespace
